#include "buildfile/mbdexport.h"

#include "character/buildslotentry.h"
#include "buildfile/casing.h"
#include "appstate/plannerstore.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

MbdPowerEntry createMbdPowerEntry(const BuildSlotEntry &position)
{
    MbdPowerEntry entry;
    entry.powerName = position.power() ? position.power()->value() : QString();
    entry.level = position.level();
    for (const EnhancementSlot *slot : *position.enhancementSlots()) {
        MbdSlotEntry slotEntry;
        // The own slot has no level of its own.
        slotEntry.level = slot->level() < 1 ? position.level() : slot->level();
        const Boost *boost = slot->boost();
        if (boost && !boost->label().isEmpty()) {
            MbdEnhancement enhancement;
            enhancement.enhancement = boost->label();
            slotEntry.enhancement = enhancement;
        }
        entry.slotEntries.append(slotEntry);
    }
    return entry;
}

void fillMbdBuild(MbdBuild &object, PlannerStore &store)
{
    object.origin = store.originModel()->value();
    object.alignment = store.alignmentModel()->value();
    object.characterClass = u"Class_"_s + toWordUpperCase(store.archetypeModel()->label(), u" "_s, u"_"_s);

    const QList<const Powerset *> selections{store.primaryModel(), store.secondaryModel(), nullptr, store.pool1Model(),
                                             store.pool2Model(),   store.pool3Model(),     store.pool4Model(), store.epicModel()};
    object.powerSets.clear();
    for (const Powerset *selection : selections)
        object.powerSets.append(selection ? toValueUpperCase(selection->value()) : QString());

    object.powerEntries.clear();
    for (const BuildSlotEntry *position : *store.buildSlots())
        object.powerEntries.append(createMbdPowerEntry(*position));
    for (const BuildSlotEntry *position : *store.inherentSlots())
        object.powerEntries.append(createMbdPowerEntry(*position));
}

} // namespace zarno
