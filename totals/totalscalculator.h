#pragma once

#include "totals/buildtotals.h"

namespace zarno {

class Archetype;
class Build;
class Catalogue;

/// The level builds are computed at until files carry one of their own.
inline constexpr int totalsLevel = 50;

/**
 * The totals of @p build for @p archetype at character level @p level, and each placed power's figures,
 * from the effects the catalogue read: powers, enhancements, set bonuses, incarnates and accolades.
 * Pure: it reads the build and the catalogue and changes nothing. Without an archetype every figure is 0.
 */
[[nodiscard]] BuildTotals computeBuildTotals(const Build &build, const Archetype *archetype, const Catalogue &catalogue, int level = totalsLevel);

} // namespace zarno
