/*
 * Decides where a power may go, puts it there and takes it out again. Adding checks the power
 * first, then tries the chosen target or scans the positions in order; both ways use the same fit
 * test and the same placement. Placement marks the power assigned, and removal leaves clearing
 * that mark to the emptying of the position.
 */
#include "character/powerassignment.h"

#include "character/build.h"
#include "character/enhancementslotrules.h"
#include "character/totalsinclusion.h"

namespace zarno {

namespace {

// An empty position holds "no power": matching by value must not find the blank power's empty value there.
bool holdsPower(const BuildSlotEntry *position, const Power *power)
{
    const Power *held = position->power();
    if (isEmptyPosition(position))
        return false;
    return held == power || held->value() == power->value();
}

BuildSlotEntry *positionHolding(const Build &build, const Power *power)
{
    for (BuildSlotEntry *position : build.buildSlots) {
        if (holdsPower(position, power))
            return position;
    }
    return nullptr;
}

} // namespace

bool isEmptyPosition(const BuildSlotEntry *position)
{
    return position->isEmpty();
}

bool canPowerBeAssignedToBuildSlot(const Power *power, const BuildSlotEntry *position)
{
    if (!power || !position || power->level() < 0)
        return false;
    // Tested apart from emptiness below: a held power marked assigned blocks the position even if
    // its label is empty.
    const Power *held = position->power();
    if (held && held->assigned())
        return false;
    // A power of level 0 fits from position level 1 on, one of level 5 from position level 6 on.
    if (position->level() < power->level() + 1)
        return false;
    if (!isEmptyPosition(position))
        return false;
    return position->powersetType() == PowersetType::ANY || position->powersetType() == power->powersetType();
}

void assignPowerToBuildSlot(Power *power, BuildSlotEntry *position)
{
    if (!power || !position)
        return;
    position->setPower(power);
    position->setStatInclude(includedInTotalsByDefault(*power));
    power->setAssigned(true);
    position->setSelected(false);
    // Placing another power later keeps the slots already there and adds no second own slot. The
    // position is the new slot's parent and so owns it.
    if (position->enhancementSlots()->isEmpty())
        position->enhancementSlots()->append(new EnhancementSlot(-1, position));
}

BuildSlotEntry *addPowerToBuild(Build &build, Power *power)
{
    if (!power || power->assigned() || power->level() < 0)
        return nullptr;
    if (positionHolding(build, power))
        return nullptr;

    BuildSlotEntry *target = build.uiSelectedBuildSlot();
    // The build keeps its target pointer after the choice is toggled off, so the position's
    // selected flag decides whether the target still counts. A chosen target that does not fit
    // ends the attempt without a scan.
    if (target && target->selected()) {
        if (!canPowerBeAssignedToBuildSlot(power, target))
            return nullptr;
        assignPowerToBuildSlot(power, target);
        return target;
    }
    for (BuildSlotEntry *position : build.buildSlots) {
        if (canPowerBeAssignedToBuildSlot(power, position)) {
            assignPowerToBuildSlot(power, position);
            return position;
        }
    }
    return nullptr;
}

void removePowerFromBuild(Build &build, const Power *power)
{
    if (!power)
        return;
    if (BuildSlotEntry *position = positionHolding(build, power))
        emptyBuildSlot(position, true);
}

void assignUIBuildSlot(Build &build, BuildSlotEntry *position)
{
    if (!position)
        return;
    if (position->selected()) {
        position->setSelected(false);
        return;
    }
    for (BuildSlotEntry *other : build.buildSlots)
        other->setSelected(false);
    position->setSelected(true);
    build.setUiSelectedBuildSlot(position);
}

BuildSlotEntry *getBuildSlotByLevel(const Build &build, int level, bool onlyEmpty)
{
    for (BuildSlotEntry *position : build.buildSlots) {
        // Relies on positions in ascending level order: the first higher one proves that no match
        // can follow.
        if (position->level() > level)
            return nullptr;
        if (position->level() == level && (!onlyEmpty || isEmptyPosition(position)))
            return position;
    }
    return nullptr;
}

} // namespace zarno
