#pragma once

namespace zarno {

class AttributeSums;
struct ArchetypeTables;
struct BuildTotals;

/// Adds the run, jump and fly speeds (feet per second) and the jump height (feet) that @p sums give
/// to @p totals, each held to the archetype's cap as the build's Maximum effects raise it.
void addMovementTotals(BuildTotals &totals, const AttributeSums &sums, const ArchetypeTables &tables, int level);

} // namespace zarno
