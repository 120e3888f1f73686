#pragma once

#include "character/slotenhancementlevel.h"

#include <QHash>
#include <QString>

namespace zarno {

class Boost;
struct ArchetypeTables;
struct PowerEffects;

/// The Enhancement Diversification schedules; the boost tables name them by their single-origin strength.
enum class Schedule { A, B, C, D };

/// The schedule of a boost table: "melee_boosts_33" is A, "_20" B, "_40" C, "_60" D; A for any other.
[[nodiscard]] Schedule scheduleOfTable(const QString &lowerCaseTable);

/**
 * The strength that counts of @p strength summed over the pieces in one power: below the schedule's
 * first threshold in full, then 90 %, 70 % and, above the third, 15 %.
 */
[[nodiscard]] double diversified(double strength, Schedule schedule);

/** @brief How strong one slotted enhancement is, beyond what its power file says. */
struct SlottedEnhancement {
    const Boost *boost = nullptr;
    /// The enhancement's level, 1 to 53.
    int level = 50;
    /// Booster levels (+1 to +5) or an origin enhancement's levels above the character's.
    int relativeLevels = 0;
    EnhancementGrade grade = EnhancementGrade::None;
};

/** @brief The strength of the enhancements in one power, by the attribute they enhance. */
struct EnhancementStrengths {
    /// Summed before diversification, and the schedule of each attribute.
    QHash<QString, double> diversifiedPart;
    QHash<QString, Schedule> schedules;
    /// Added after diversification (the Alpha slot's part that ignores it).
    QHash<QString, double> undiversifiedPart;

    /// Adds what @p enhancement gives.
    void add(const SlottedEnhancement &enhancement, const ArchetypeTables &tables);
    /// Adds the strengths of an Alpha power's granted global enhancement, which carry their own flags.
    void addGlobal(const PowerEffects &globalEnhancement, const ArchetypeTables &tables, int level);

    /// The strength that counts for @p key after diversification.
    [[nodiscard]] double of(const QString &key) const;
};

/// The key an enhancement strength goes under: the attribute, but resistance strengths on damage types
/// ("Fire_Dmg") apart from damage strengths, as both name the same attributes.
[[nodiscard]] QString enhancementKey(const QString &attrib, bool resistance);

} // namespace zarno
