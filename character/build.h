#pragma once

#include "catalogue/objectlistmodel.h"
#include "character/buildslotentry.h"
#include "character/enhancementslot.h"

namespace zarno {

/**
 * @brief The build: power positions, the pool of enhancement slots, the inherent positions and the
 * position chosen as target for the next power.
 *
 * Positions and slots are parented to the build.
 */
class Build : public QObject
{
    Q_OBJECT
    /// The position the user chose as target for the next power; the blank entry when none.
    ZARNO_PROPERTY(zarno::BuildSlotEntry *, uiSelectedBuildSlot, setUiSelectedBuildSlot, blankBuildSlotEntry());

public:
    using QObject::QObject;

    /// The power picks, in the leveling table's order.
    RecordList<BuildSlotEntry> buildSlots{this};
    /// The slot pool, in the leveling table's order.
    RecordList<EnhancementSlot> enhancementSlots{this};
    /// The inherent positions, in the order of the table's inherent powers.
    RecordList<BuildSlotEntry> inherentSlots{this};
    /// Counts the user's edits (the store's build actions): an import running meanwhile stops, so
    /// that it never fills a build the user has changed.
    quint64 userEdits = 0;
};

} // namespace zarno
