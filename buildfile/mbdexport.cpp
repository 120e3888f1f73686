/*
 * Copies the current selection and build into the records of an MBD file. fillMbdBuild clears the
 * target's two lists before it appends, so one object can be filled again and again. Build and
 * inherent positions go through createMbdPowerEntry, which also copies their slots; incarnates and
 * accolades stand outside the positions and get a bare entry instead. The order of the appends is
 * the order in which the file lists them.
 */
#include "buildfile/mbdexport.h"

#include "buildfile/casing.h"
#include "buildfile/enhancementnames.h"
#include "character/build.h"
#include "character/buildslotentry.h"
#include "character/incarnates.h"
#include "character/selection.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// An incarnate or an accolade as build files write them: at level 50, without slots; an incarnate
/// counts in the totals, an accolade not.
MbdPowerEntry besideThePositions(const Power &power, bool statInclude)
{
    MbdPowerEntry entry;
    entry.powerName = power.value();
    entry.level = 50;
    entry.statInclude = statInclude;
    return entry;
}

} // namespace

MbdPowerEntry createMbdPowerEntry(const BuildSlotEntry &position)
{
    MbdPowerEntry entry;
    entry.powerName = position.power() ? position.power()->value() : QString();
    entry.level = position.level();
    entry.statInclude = position.statInclude();
    for (const EnhancementSlot *slot : *position.enhancementSlots()) {
        MbdSlotEntry slotEntry;
        // The own slot has no level of its own.
        slotEntry.level = slot->level() < 1 ? position.level() : slot->level();
        const Boost *boost = slot->boost();
        // A boost without a label leaves the enhancement unset. The slot entry is appended all the
        // same, so the slots after it keep their index and the first entry stays the own slot.
        if (boost && !boost->label().isEmpty()) {
            MbdEnhancement enhancement;
            enhancement.uid = uidOfBoost(*boost);
            enhancement.enhancement = boost->label();
            enhancement.grade = enhancementGradeName(slot->grade());
            enhancement.ioLevel = slot->ioLevel();
            enhancement.relativeLevel = relativeLevelName(slot->relativeLevel());
            slotEntry.enhancement = enhancement;
        }
        entry.slotEntries.append(slotEntry);
    }
    return entry;
}

void fillMbdBuild(MbdBuild &object, const Selection &selection, const Build &build)
{
    object.origin = selection.originModel()->value();
    object.alignment = selection.alignmentModel()->value();
    object.characterClass = u"Class_"_s + toWordUpperCase(selection.archetypeModel()->label(), u" "_s, u"_"_s);

    // The null in third place becomes the empty text that the format has between secondary and
    // pools. A missing powerset gives an empty text too, so the list keeps its eight entries.
    const QList<const Powerset *> selections{selection.primaryModel(), selection.secondaryModel(), nullptr, selection.pool1Model(), selection.pool2Model(),
        selection.pool3Model(), selection.pool4Model(), selection.epicModel()};
    object.powerSets.clear();
    for (const Powerset *powerset : selections)
        object.powerSets.append(powerset ? toValueUpperCase(powerset->value()) : QString());

    object.powerEntries.clear();
    for (const BuildSlotEntry *position : build.buildSlots)
        object.powerEntries.append(createMbdPowerEntry(*position));
    for (const BuildSlotEntry *position : build.inherentSlots)
        object.powerEntries.append(createMbdPowerEntry(*position));
    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot) {
        // An incarnate slot without a choice holds the shared blank power, not null, and is
        // recognised by its address.
        if (const Power *power = build.incarnate(slot); power != blankPower())
            object.powerEntries.append(besideThePositions(*power, true));
    }
    for (const Power *accolade : build.accolades)
        object.powerEntries.append(besideThePositions(*accolade, false));
}

} // namespace zarno
