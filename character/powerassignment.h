#pragma once

namespace zarno {

class Build;
class BuildSlotEntry;
class Power;

/*
 * Placing powers into build positions. A power of level L fits positions of level L + 1 and higher;
 * a position of a kind other than ANY takes only powers of that kind. Every function accepts null
 * records and then does nothing (or answers false / nullptr): no action fails towards its caller.
 */

/**
 * True when @p position holds no power (empty label, not marked assigned), its level is at least the
 * power's level + 1 and its kind is ANY or the power's kind. A power of level -1 (granted, incarnate,
 * accolade) fits no position.
 */
[[nodiscard]] bool canPowerBeAssignedToBuildSlot(const Power *power, const BuildSlotEntry *position);

/**
 * Places @p power in @p position without testing the rules: marks it assigned, ends the position's
 * choice as target and gives the position its own slot when it has none yet. The position counts the
 * power for totals (`statInclude`) when it is a toggle or an auto, not when it is a click. A power the position held
 * before is not released (the import relies on this when a file names one level twice).
 */
void assignPowerToBuildSlot(Power *power, BuildSlotEntry *position);

/**
 * The user's addition: places @p power in the chosen target position when one is selected (and nowhere
 * else), otherwise in the first build position it fits. Refuses, silently, a null power, one that is
 * assigned, of level below 0, or already in a build position (the same record or one with the same value).
 * @return the position that received the power, or nullptr.
 */
BuildSlotEntry *addPowerToBuild(Build &build, Power *power);

/// Takes @p power (or a power of the same value) out of the first build position holding it, with its slots.
void removePowerFromBuild(Build &build, const Power *power);

/// Toggles @p position as the target for the next power; choosing one unselects every other build position.
void assignUIBuildSlot(Build &build, BuildSlotEntry *position);

/**
 * The first build position of exactly @p level; with @p onlyEmpty the first such position holding no power.
 * The scan stops at the first position above @p level.
 */
[[nodiscard]] BuildSlotEntry *getBuildSlotByLevel(const Build &build, int level, bool onlyEmpty);

/// True when the position holds no power: its power is absent or has an empty label.
[[nodiscard]] bool isEmptyPosition(const BuildSlotEntry *position);

} // namespace zarno
