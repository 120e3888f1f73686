/*
 * Moves pool slots between the build's list and the positions' lists, and fills or empties the
 * slots themselves. Handing out sets the assigned flag and appends to the position; taking back
 * clears the flag, empties the slot and removes it, so flag and list change together. The searches
 * by level rely on the pool standing in ascending level order. Emptying the build combines these
 * steps with the reset of incarnates and accolades.
 */
#include "character/enhancementslotrules.h"

#include "character/build.h"
#include "character/incarnates.h"

namespace zarno {

namespace {

bool belongsTo(const BuildSlotEntry *position, const EnhancementSlot *slot)
{
    return position->enhancementSlots()->contains(slot);
}

void emptySlot(EnhancementSlot *slot)
{
    slot->setBoost(blankBoost());
    slot->setEnhancementLevel({});
}

} // namespace

void addNextAvailableEnhancementSlotTo(Build &build, BuildSlotEntry *position)
{
    if (!position || position->enhancementSlots()->size() >= maximumSlotsPerPosition)
        return;
    // The first match in pool order wins: for a position of level 10 and free slots at 7, 11 and
    // 13, the one at 11 is taken.
    for (EnhancementSlot *slot : build.enhancementSlots) {
        if (!slot->assigned() && slot->level() >= position->level()) {
            addEnhancementSlotTo(build, slot, position);
            return;
        }
    }
}

void addEnhancementSlotTo(Build &build, EnhancementSlot *slot, BuildSlotEntry *position)
{
    if (!slot || !position || slot->assigned() || position->enhancementSlots()->isEmpty())
        return;
    // A position's own slot is not marked assigned either, so membership in the pool is what keeps
    // it from being handed out.
    if (!build.enhancementSlots.contains(slot))
        return;
    slot->setAssigned(true);
    position->enhancementSlots()->append(slot);
}

void addEnhancementToSlot(EnhancementSlot *slot, Boost *boost, const SlotEnhancementLevel &level)
{
    if (!slot || !boost)
        return;
    slot->setBoost(boost);
    slot->setEnhancementLevel(level);
}

void clearEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot)
{
    if (!position || !slot || !belongsTo(position, slot))
        return;
    emptySlot(slot);
}

void removeEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot)
{
    if (!position || !slot || slot->level() == -1)
        return;
    RecordList<EnhancementSlot> *slots = position->enhancementSlots();
    if (slots->size() < 2 || !belongsTo(position, slot))
        return;
    slot->setAssigned(false);
    emptySlot(slot);
    slots->removeOne(slot);
}

void emptyBuildSlot(BuildSlotEntry *position, bool dropPower)
{
    if (!position)
        return;
    RecordList<EnhancementSlot> *slots = position->enhancementSlots();
    if (slots->isEmpty())
        return;
    if (dropPower) {
        Power *power = position->power();
        // An empty label means no power, so only a real power gets its flag cleared, and this
        // happens before the position lets go of it.
        if (power && !power->label().isEmpty())
            power->setAssigned(false);
        position->setPower(blankPower());
        position->setStatInclude(false);
    }
    emptySlot(slots->first());
    // Each removal shortens the list, so walking from the end keeps the remaining indexes valid:
    // of four slots, 3, 2 and 1 go and the own slot at 0 stays.
    for (qsizetype i = slots->size() - 1; i >= 1; --i)
        removeEnhancementSlotFrom(position, slots->at(i));
}

void clearAllBuildSlotEnhancements(BuildSlotEntry *position)
{
    if (!position)
        return;
    for (EnhancementSlot *slot : *position->enhancementSlots())
        emptySlot(slot);
}

EnhancementSlot *getEnhancementSlotByLevel(const Build &build, int level, bool onlyFree)
{
    for (EnhancementSlot *slot : build.enhancementSlots) {
        if (slot->level() > level)
            return nullptr;
        if (slot->level() == level && (!onlyFree || !slot->assigned()))
            return slot;
    }
    return nullptr;
}

EnhancementSlot *nearestFreeEnhancementSlot(const Build &build, int level, const BuildSlotEntry *position)
{
    if (!position)
        return nullptr;
    EnhancementSlot *earlier = nullptr;
    for (EnhancementSlot *slot : build.enhancementSlots) {
        if (slot->assigned() || slot->level() < position->level())
            continue;
        // With free slots at 12, 15 and 20 and a wanted level of 18, the scan remembers 12, then
        // 15, and returns 20; without the 20 it falls back to 15.
        if (slot->level() >= level)
            return slot;
        earlier = slot;
    }
    return earlier;
}

void emptyBuild(Build &build)
{
    for (BuildSlotEntry *position : build.buildSlots)
        emptyBuildSlot(position, true);
    for (BuildSlotEntry *position : build.inherentSlots)
        emptyBuildSlot(position, false);
    // Reaches pool slots that stand in no position's list as well, whatever their flag says.
    for (EnhancementSlot *slot : build.enhancementSlots) {
        slot->setAssigned(false);
        emptySlot(slot);
    }
    clearIncarnatesAndAccolades(build);
}

} // namespace zarno
