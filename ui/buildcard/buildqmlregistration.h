#pragma once

#include "character/buildslotentry.h"
#include "character/enhancementslot.h"

#include <QQmlEngine>

namespace zarno {

// The QML registrations of the build's records, which QML reads and never creates.

/// A build or inherent position, as the build card's rows take it.
struct BuildSlotEntryForeign {
    Q_GADGET
    QML_FOREIGN(zarno::BuildSlotEntry)
    QML_NAMED_ELEMENT(BuildSlotEntry)
    QML_UNCREATABLE("Positions belong to the build")
};

/// An enhancement slot, as a row's slot buttons and menus take it.
struct EnhancementSlotForeign {
    Q_GADGET
    QML_FOREIGN(zarno::EnhancementSlot)
    QML_NAMED_ELEMENT(EnhancementSlot)
    QML_UNCREATABLE("Enhancement slots belong to the build")
};

} // namespace zarno
