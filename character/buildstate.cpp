/*
 * Copies the build and the selection into a BuildState and writes one back. Both directions share
 * one order: build positions before inherent ones, and pool slots before own slots. Restoring
 * first tests that the state fits the skeleton, then sets the selection, the positions, the slots'
 * contents, the powers' assigned flags, the incarnates and the accolades. The flags are worked out
 * from the powers held before and after the positions change.
 */
#include "character/buildstate.h"

#include "character/build.h"
#include "character/selection.h"

#include <QSet>

namespace zarno {

namespace {

SlotState stateOf(EnhancementSlot *slot)
{
    return {slot, slot->boost(), slot->enhancementLevel(), slot->assigned()};
}

/// The powers the build's positions hold; the blank power and the placeholders are no powers.
QSet<Power *> heldPowers(const Build &build)
{
    QSet<Power *> held;
    for (const RecordList<BuildSlotEntry> *positions : {&build.buildSlots, &build.inherentSlots}) {
        for (const BuildSlotEntry *position : *positions) {
            if (!position->power()->label().isEmpty())
                held.insert(position->power());
        }
    }
    return held;
}

BuildSlotEntry *positionAt(const Build &build, qsizetype index)
{
    // With 24 picks, index 23 is the last pick and index 24 the first inherent position. The
    // caller keeps the index in range.
    const qsizetype picks = build.buildSlots.size();
    return index < picks ? build.buildSlots.at(index) : build.inherentSlots.at(index - picks);
}

bool fitsSkeleton(const Build &build, const BuildState &state)
{
    if (state.positions.size() != build.buildSlots.size() + build.inherentSlots.size())
        return false;
    // A state may hold more slots than the pool, because the own slots follow it; only the pool's
    // part is compared, slot by slot and by pointer.
    if (state.slots.size() < build.enhancementSlots.size())
        return false;
    for (qsizetype i = 0; i < build.enhancementSlots.size(); ++i) {
        if (state.slots.at(i).slot != build.enhancementSlots.at(i))
            return false;
    }
    return true;
}

void restoreSelection(Selection &selection, const BuildState &state)
{
    selection.setArchetypeModel(state.archetype);
    selection.setPrimaryModel(state.powersets.at(0));
    selection.setSecondaryModel(state.powersets.at(1));
    selection.setEpicModel(state.powersets.at(2));
    // Entries 0 to 2 are primary, secondary and epic, so pool 0 is entry 3 and pool 3 is entry 6.
    for (qsizetype pool = 0; pool < 4; ++pool)
        selection.setPool(pool, state.powersets.at(3 + pool));
    selection.setOriginModel(state.origin);
    selection.setAlignmentModel(state.alignment);
}

} // namespace

BuildState captureBuildState(const Build &build, const Selection &selection)
{
    BuildState state;
    state.archetype = selection.archetypeModel();
    const QList<Powerset *> powersets = selection.powersets();
    // The copy is not bounded by the array: the selection must give no more than seven powersets.
    std::copy(powersets.cbegin(), powersets.cend(), state.powersets.begin());
    state.origin = selection.originModel();
    state.alignment = selection.alignmentModel();

    state.positions.reserve(build.buildSlots.size() + build.inherentSlots.size());
    // Room for the pool and one own slot per position; capacity() is used because positions is
    // still empty here.
    state.slots.reserve(build.enhancementSlots.size() + state.positions.capacity());
    for (EnhancementSlot *slot : build.enhancementSlots)
        state.slots.append(stateOf(slot));
    for (const RecordList<BuildSlotEntry> *positions : {&build.buildSlots, &build.inherentSlots}) {
        for (const BuildSlotEntry *position : *positions) {
            const RecordList<EnhancementSlot> &slots = *position->enhancementSlots();
            state.positions.append({position->power(), position->statInclude(), slots.toList()});
            // A head outside the pool is the position's own slot. A position with an empty list
            // adds no slot state.
            if (!slots.isEmpty() && !build.enhancementSlots.contains(slots.first()))
                state.slots.append(stateOf(slots.first()));
        }
    }

    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot) {
        Power *power = build.incarnate(slot);
        // An empty incarnate slot is stored as nullptr, the value setIncarnate() takes for
        // emptying, while an empty position keeps the blank power.
        state.incarnates.at(slot) = power == blankPower() ? nullptr : power;
    }
    state.accolades = build.accolades.toList();
    return state;
}

bool restoreBuildState(Build &build, Selection &selection, const BuildState &state)
{
    if (!fitsSkeleton(build, state))
        return false;
    restoreSelection(selection, state);

    // Must be taken before the loop replaces the powers, or those leaving the build could no
    // longer be found.
    const QSet<Power *> heldBefore = heldPowers(build);
    for (qsizetype index = 0; index < state.positions.size(); ++index) {
        const PositionState &wanted = state.positions.at(index);
        BuildSlotEntry *position = positionAt(build, index);
        position->setPower(wanted.power);
        position->setStatInclude(wanted.statInclude);
        RecordList<EnhancementSlot> &slots = *position->enhancementSlots();
        // The comparison spares views a list change when the slots are the same and in the same
        // order.
        if (slots.toList() != wanted.slots)
            slots.assign(wanted.slots);
    }
    for (const SlotState &slot : state.slots) {
        slot.slot->setBoost(slot.boost);
        slot.slot->setEnhancementLevel(slot.level);
        slot.slot->setAssigned(slot.assigned);
    }
    const QSet<Power *> heldAfter = heldPowers(build);
    // Only powers that left every position are cleared; one that merely moved is in both sets and
    // stays assigned.
    for (Power *power : heldBefore) {
        if (!heldAfter.contains(power))
            power->setAssigned(false);
    }
    for (Power *power : heldAfter)
        power->setAssigned(true);

    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot)
        build.setIncarnate(slot, state.incarnates.at(slot));
    if (build.accolades.toList() != state.accolades)
        build.accolades.assign(state.accolades);
    return true;
}

} // namespace zarno
