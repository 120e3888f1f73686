#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zarno {

/** @brief One attribute change of an effect group, as the power file's template gives it. */
struct EffectTemplate {
    /// e.g. "Smashing_Dmg", "Melee", "Base_Defense", "RechargeTime"
    QStringList attribs;
    /// "Current", "Strength", "Resistance", "Maximum", "Absolute"
    QString aspect;
    /// "Self", "AnyAffected", "SelfAndPets", ...
    QString target;
    /// The archetype's named table, lower-cased: "melee_buff_def".
    QString table;
    double scale = 0.0;
    double magnitude = 1.0;
    /// "Magnitude", "Duration", "Expression", "Constant"
    QString type;
    /// Never enhanced.
    bool ignoresStrength = false;
    /// An enhancement's strength (rather than a buff on the character).
    bool boosts = false;
    /// Added after Enhancement Diversification (the Alpha slot).
    bool ignoresDiminishing = false;
    /// The powers a Grant_Power template gives.
    QStringList grantedPowers;
    /// Seconds; a template that lasts until its target is defeated holds `untilKilled` instead.
    double duration = 0.0;
    bool untilKilled = false;
    /// Seconds between ticks of an effect over time; 0 for one application.
    double applicationPeriod = 0.0;
    /// "OnTick", "OnActivate", "OnEnable", ...
    QString applicationType;
    /// The chance of each tick to land.
    double tickChance = 1.0;
    /// Where `type` is "Expression": the magnitude as the game computes it ("@StdResult * 2").
    QString magnitudeExpression;
    /// How a second application stacks: "Stack", "Replace", "Refresh", ...
    QString stack;
    /// Templates of one key do not add up, across powers: the strongest counts ("StealthToggle").
    QString stackKey;
    /// The entity a Create_Entity template makes ("Pets_LiquidNitrogen"); empty where it names none.
    QString entity;
    /// The powers an entity made without a definition carries ("Redirects.Assault_Rifle.Ignite").
    QStringList entityPowers;
    /// The entity made acts as part of the power that made it, not as a pet of its own.
    bool pseudoPet = false;

    friend bool operator==(const EffectTemplate &, const EffectTemplate &) = default;
};

/** @brief A group of templates that apply together, under the group's conditions. */
struct EffectGroup {
    bool pvpOnly = false;
    /// Applies only when the expression holds; the totals never guess it.
    QString requiresExpression;
    double chance = 1.0;
    /// Procs per minute: a proc's chance comes from the power it is slotted in; 0 where `chance` holds.
    double ppm = 0.0;
    QList<EffectTemplate> templates;
    QList<EffectGroup> children;

    /// Applies against critters at all: not player-versus-player only, and not a chance of nothing.
    [[nodiscard]] bool appliesInPve() const
    {
        return !pvpOnly && requiresExpression != againstPlayers && chance > 0.0;
    }
    /// Certain to apply against critters: no chance to fail, no requirement but the target being a critter.
    [[nodiscard]] bool certainInPve() const
    {
        return chance >= 1.0 && (requiresExpression.isEmpty() || requiresExpression == againstCritters);
    }

    /// The requirements that only tell the game's two sides apart.
    static constexpr QStringView againstCritters = u"target>enttype eq 'critter'";
    static constexpr QStringView againstPlayers = u"target>enttype eq 'player'";

    friend bool operator==(const EffectGroup &, const EffectGroup &) = default;
};

/** @brief A power that a power turns into when its condition holds (a snipe's quick form). */
struct PowerRedirect {
    QString power;
    /// "Always", or an expression on the caster ("Source.Mode?(kEngaged)").
    QString condition;

    friend bool operator==(const PowerRedirect &, const PowerRedirect &) = default;
};

/** @brief An entity that powers create: its name, its class and the powers it acts with. */
struct CarriedEntity {
    /// "Liquid Nitrogen"
    QString displayName;
    /// Its class, whose tables its powers read ("minion_pets").
    QString className;
    QStringList powers;
};

/** @brief What a power does and costs, read once from its power file; its kind is the Power's. */
struct PowerEffects {
    /// Seconds.
    double rechargeTime = 0.0;
    double enduranceCost = 0.0;
    /// A toggle's cost recurs every activatePeriod seconds.
    double activatePeriod = 0.0;
    /// Seconds the caster spends activating, as the file gives it.
    double activationTime = 0.0;
    /// The power's templates are never enhanced.
    bool ignoresStrength = false;
    /// The enhancement aspects the power never takes, its own or global ("RechargeTime").
    QStringList strengthsDisallowed;
    /// "SingleTarget", "AoE", "Cone", "Location", ...
    QString effectArea;
    /// Feet.
    double radius = 0.0;
    /// Radians; a cone's width.
    double arc = 0.0;
    int maxTargetsHit = 0;
    /// The powers that act in this one's place, the first whose condition holds.
    QList<PowerRedirect> redirects;
    /// Its templates that target "AnyAffected" reach the caster too (a self buff, not a foe's debuff).
    bool affectsSelf = false;
    /// An enhancement's type, the first of its power file's `boosts_allowed` ("Enhance Damage Resistance").
    QString enhancementType;
    QList<EffectGroup> groups;

    friend bool operator==(const PowerEffects &, const PowerEffects &) = default;
};

} // namespace zarno
