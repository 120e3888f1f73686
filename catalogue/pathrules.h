#pragma once

#include <QString>
#include <QStringView>

/// Absolute paths of the data set, built the way every loader builds them.
namespace zarno::paths {

inline constexpr QStringView archetypeList = u"/json/homecoming/archetypes/index.json";
inline constexpr QStringView epicCategoryIndex = u"/json/homecoming/powers/epic/index.json";
inline constexpr QStringView poolCategoryIndex = u"/json/homecoming/powers/pool/index.json";
inline constexpr QStringView inherentCategoryIndex = u"/json/homecoming/powers/inherent/index.json";
inline constexpr QStringView incarnateCategoryIndex = u"/json/homecoming/powers/incarnate/index.json";
inline constexpr QStringView boostsetGroups = u"/json/homecoming/boostset_groups.json";
inline constexpr QStringView setBonusTable = u"/json/homecoming/set_bonuses.json";
/// Every enhancement of the game as a powerset of its own ("boosts.hamidon_debuff_accuracy").
inline constexpr QStringView boostPowersetIndex = u"/json/homecoming/powers/boosts/index.json";
inline constexpr QStringView boostTable = u"/json/zarnoplanner/boosts.json";
inline constexpr QStringView levelingTable = u"/json/zarnoplanner/leveling.json";

/// The archetype file; the value is used as is (it is lower-case already).
[[nodiscard]] QString archetypeFile(const QString &archetypeValue);
/// A category index; the category names of archetype files carry capitals ("Blaster_RANGED").
[[nodiscard]] QString categoryIndex(const QString &category);
[[nodiscard]] QString powersetIndex(const QString &powersetFolder, const QString &powerFolder);
/// A power file: "." becomes "/" and ":" becomes "_", lower-cased.
[[nodiscard]] QString powerFile(const QString &powerValue);
/// The power file of an enhancement named in the boost powerset index ("hamidon_debuff_accuracy").
[[nodiscard]] QString boostPowerFile(const QString &boostName);
/// A set file; set names are lower-case and used unchanged.
[[nodiscard]] QString boostSetFile(const QString &setValue);

} // namespace zarno::paths
