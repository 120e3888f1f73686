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
    /// Effects of one attribute under the same key do not add up: the strongest counts ("StealthToggle").
    QString stackKey;

    friend bool operator==(const EffectTemplate &, const EffectTemplate &) = default;
};

/** @brief A group of templates that apply together, under the group's conditions. */
struct EffectGroup {
    bool pvpOnly = false;
    /// Applies only when the expression holds; the totals never guess it.
    QString requiresExpression;
    double chance = 1.0;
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

/** @brief What a power does and costs, read once from its power file; its kind is the Power's. */
struct PowerEffects {
    /// Seconds.
    double rechargeTime = 0.0;
    double enduranceCost = 0.0;
    /// A toggle's cost recurs every activatePeriod seconds.
    double activatePeriod = 0.0;
    /// The power's templates are never enhanced.
    bool ignoresStrength = false;
    /// Its templates that target "AnyAffected" reach the caster too (a self buff, not a foe's debuff).
    bool affectsSelf = false;
    /// An enhancement's type, the first of its power file's `boosts_allowed` ("Enhance Damage Resistance").
    QString enhancementType;
    QList<EffectGroup> groups;

    friend bool operator==(const PowerEffects &, const PowerEffects &) = default;
};

} // namespace zarno
