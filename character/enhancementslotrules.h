#pragma once

#include "character/slotenhancementlevel.h"

namespace zarno {

class Boost;
class Build;
class BuildSlotEntry;
class EnhancementSlot;

/*
 * Handing pool slots to positions and taking them back, filling and emptying slots, and the reset of
 * the whole build. A position's list holds its own slot (level -1) first, then the pool slots it
 * received in that order. A pool slot is `assigned` exactly while it stands in one position's list.
 * A slot that is emptied also loses its enhancement's level, booster level and grade.
 * Every function accepts null records and then does nothing (or answers nullptr).
 */

/// Largest number of slots, the own slot included, that the user's additions give a position.
inline constexpr int maximumSlotsPerPosition = 6;

/**
 * The user's addition: hands @p position the first free pool slot whose level is not below the
 * position's, unless the position already holds 6 slots. A position without its own slot (one that
 * never held a power) gets nothing: a pool slot would otherwise take the own slot's place at the head.
 */
void addNextAvailableEnhancementSlotTo(Build &build, BuildSlotEntry *position);

/**
 * Marks @p slot assigned and appends it to @p position, testing neither the 6-slot limit nor the level
 * (the import places slots at the levels its file names). Only a free slot of the pool is handed out, and
 * only to a position that has its own slot; anything else would put one slot into two positions.
 */
void addEnhancementSlotTo(Build &build, EnhancementSlot *slot, BuildSlotEntry *position);

/// Puts @p boost, the catalogue's own record, into @p slot at @p level (by default level 50, no boosters, no grade).
void addEnhancementToSlot(EnhancementSlot *slot, Boost *boost, const SlotEnhancementLevel &level = {});

/// Empties @p slot when it belongs to @p position; the slot stays where it is.
void clearEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot);

/**
 * Frees and empties the pool slot @p slot of @p position and takes it out of the position's list. The own
 * slot, the only slot of a position and a slot that is not the position's are left alone.
 */
void removeEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot);

/**
 * Leaves @p position with its own slot only, emptied, returning its pool slots to the pool; with
 * @p dropPower the power is released as well and the position no longer counts for totals. A position
 * without slots is left as it is.
 */
void emptyBuildSlot(BuildSlotEntry *position, bool dropPower = true);

/// Empties every slot of @p position, the own slot included; all slots stay.
void clearAllBuildSlotEnhancements(BuildSlotEntry *position);

/**
 * The first pool slot of exactly @p level; the scan stops at the first slot above it. With @p onlyFree
 * assigned slots are passed over, also an empty one: handing it out again would put it into two positions.
 */
[[nodiscard]] EnhancementSlot *getEnhancementSlotByLevel(const Build &build, int level, bool onlyFree);

/**
 * The free pool slot nearest to @p level that @p position may hold (a slot of the position's level or
 * above): the first at @p level or later, else the last before it; nullptr when none is free.
 */
[[nodiscard]] EnhancementSlot *nearestFreeEnhancementSlot(const Build &build, int level, const BuildSlotEntry *position);

/**
 * "New Build": releases every build position's power, keeps the inherent powers, frees and empties every
 * slot, empties the incarnate slots and the accolades. Selections, the chosen target and the positions'
 * `selected` flags stay as they are.
 */
void emptyBuild(Build &build);

} // namespace zarno
