#pragma once

#include "buildfile/mbdbuild.h"

namespace zarno {

class Build;
class BuildSlotEntry;
class Selection;

/**
 * One position as a power entry: its power's full name, its level and whether it counts for totals,
 * then one slot entry per slot in the position's order, the own slot written at the position's level,
 * each enhancement with its level, booster level and grade. A slot whose boost has an empty label is
 * written empty (null).
 */
[[nodiscard]] MbdPowerEntry createMbdPowerEntry(const BuildSlotEntry &position);

/**
 * Refills @p object from @p selection and @p build: "Class", "Origin", "Alignment", the eight
 * "PowerSets" texts and a power entry per build position, then per inherent position, then per
 * incarnate slot holding a power (in slot order) and per accolade. The other members keep what they hold.
 */
void fillMbdBuild(MbdBuild &object, const Selection &selection, const Build &build);

} // namespace zarno
