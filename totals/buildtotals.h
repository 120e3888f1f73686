#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringView>

#include <array>

namespace zarno {

/// The defense types in the order players read them.
enum class DefenseType { Smashing, Lethal, Fire, Cold, Energy, Negative, Psionic, Toxic, Melee, Ranged, AoE, Count };
/// The damage types that resistance and damage come in.
enum class DamageType { Smashing, Lethal, Fire, Cold, Energy, Negative, Psionic, Toxic, Count };

inline constexpr int defenseTypeCount = int(DefenseType::Count);
inline constexpr int damageTypeCount = int(DamageType::Count);

/// "smashing", ... "aoe": the keys of the JSON form.
[[nodiscard]] QString defenseTypeKey(int type);
/// "smashing", ... "toxic"
[[nodiscard]] QString damageTypeKey(int type);

/// The attribs that deal and buff each damage type, in the order of DamageType.
inline constexpr std::array<QStringView, damageTypeCount> damageAttribs
    = {u"Smashing_Dmg", u"Lethal_Dmg", u"Fire_Dmg", u"Cold_Dmg", u"Energy_Dmg", u"Negative_Energy_Dmg", u"Psionic_Dmg", u"Toxic_Dmg"};
/// The DamageType of @p attrib ("Fire_Dmg"), or -1 where it is none.
[[nodiscard]] int damageTypeOf(QStringView attrib);

/** @brief A proc slotted in a power: its chance per activation and the damage that chance is worth. */
struct ProcFigures {
    /// The piece's name ("Apocalypse: Chance of Damage(Negative)").
    QString name;
    double chance = 0.0;
    /// Expected per activation: the damage of one proc times its chance.
    double damage = 0.0;
};

/** @brief A pet a power summons that acts on its own: the damage of one activation of each of its powers. */
struct PetFigures {
    QString entity;
    double damage = 0.0;
};

/** @brief What one power of the build does, base and enhanced. */
struct PowerFigures {
    /// The full name, "Pool.Speed.Hasten".
    QString power;
    QString name;
    /// Counted in the totals: autos always, toggles and clicks as the build says.
    bool included = false;
    /// Seconds.
    double baseRecharge = 0.0;
    double recharge = 0.0;
    double baseEnduranceCost = 0.0;
    double enduranceCost = 0.0;
    /// Expected per activation against a critter that is no minion and no player, by damage type: over
    /// time by its ticks, critical hits by their chance; `damage` enhanced, with the build's damage
    /// buffs up to the archetype's cap, and the procs' expected damage.
    std::array<double, damageTypeCount> baseDamage{};
    std::array<double, damageTypeCount> damage{};
    /// The sum of `damage`.
    double damageTotal = 0.0;
    /// The procs' share of `damageTotal`.
    double procDamage = 0.0;
    QList<ProcFigures> procs;
    /// The chance of the critical hits counted in the damage; 0 for none.
    double critChance = 0.0;
    /// The longest damage over time: its ticks and its seconds; 0 for none.
    int damageTicks = 0;
    double damageOverTime = 0.0;
    /// The pets the power summons; their damage is not in `damage`.
    QList<PetFigures> pets;
    /// The power that acts in this one's place in combat ("Pets.Blaster_Energy_Snipe.Sniper_Blast_Quick").
    QString redirectedTo;
    /// Seconds the server spends on an activation (whole 0.132 s ticks and one more).
    double castTime = 0.0;
    /// Damage per second of casting: `damageTotal` / `castTime`.
    double dpa = 0.0;
    std::array<double, defenseTypeCount> baseDefense{};
    std::array<double, defenseTypeCount> defense{};
    std::array<double, damageTypeCount> baseResistance{};
    std::array<double, damageTypeCount> resistance{};
    /// Effects counted nowhere because they depend on a condition or a chance, as "power: attribs".
    QStringList conditional;
};

/**
 * @brief The totals a build reaches: fractions, not percents (0.1125 for 11.25 %), seconds for times.
 *
 * Each total is given capped; `uncapped` holds, by the key of the JSON form, the figure before its
 * cap wherever the cap cut it.
 */
struct BuildTotals {
    QString archetype;
    int level = 50;
    std::array<double, defenseTypeCount> defense{};
    std::array<double, damageTypeCount> resistance{};
    /// The bonus over the base: +0.7 recharge is 70 % faster.
    double recharge = 0.0;
    double damage = 0.0;
    double accuracy = 0.0;
    double toHit = 0.0;
    double maxHitPoints = 0.0;
    double maxHitPointsCap = 0.0;
    /// The bonus over the base rate: +40 % is 0.4.
    double regeneration = 0.0;
    double regenerationPerSecond = 0.0;
    double recovery = 0.0;
    double recoveryPerSecond = 0.0;
    double maxEndurance = 0.0;
    /// Endurance per second of the included toggles.
    double enduranceUse = 0.0;
    /// recoveryPerSecond - enduranceUse
    double netEndurance = 0.0;
    /// Every field of totalsFields() by its key, capped: the members above and the figures only kept here
    /// (status protection and resistance, debuff resistance, movement, perception, stealth, ...).
    QMap<QString, double> figures;
    QMap<QString, double> uncapped;
    /// The caps the totals were held to, by the same keys (resistance and defense once each).
    QMap<QString, double> caps;
    QList<PowerFigures> powers;
    /// Effects of counted powers that depend on a condition or a chance, as "source: attribs": not in the totals.
    QStringList conditional;

    /// Keeps @p value under @p key in figures, and returns it.
    double setFigure(const QString &key, double value);
    /// Keeps @p value held to @p cap under @p key, the cap in caps and, where the cap cut it, the raw
    /// figure in uncapped; returns the capped figure.
    double setCapped(const QString &key, double value, double cap);
};

} // namespace zarno
