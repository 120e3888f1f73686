#pragma once

namespace zarno {

class AttributeSums;
struct ArchetypeTables;
struct BuildTotals;

/// Adds the status protection and resistance and the debuff resistances that @p sums give to @p totals,
/// held to the archetype's caps at @p level.
void addStatusTotals(BuildTotals &totals, const AttributeSums &sums, const ArchetypeTables &tables, int level);

} // namespace zarno
