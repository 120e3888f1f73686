#pragma once

namespace zarno {

class AttributeSums;
struct ArchetypeTables;
struct BuildTotals;

/// Adds perception and stealth (feet), the threat level, absorb, and the global endurance discount,
/// range and healing strengths that @p sums give to @p totals, held to the archetype's caps. Absorb is
/// held to the build's max hit points, so the hit points go first.
void addOtherTotals(BuildTotals &totals, const AttributeSums &sums, const ArchetypeTables &tables, int level);

} // namespace zarno
