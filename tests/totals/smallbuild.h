#pragma once

#include "character/build.h"

#include <QList>

namespace zarno::testing {

/// A build of the given powers, each with the given enhancements in its slots.
struct SmallBuild {
    Build build;

    BuildSlotEntry *place(Power *power, const QList<Boost *> &enhancements = {})
    {
        auto *position = new BuildSlotEntry(&build);
        position->setLevel(1);
        position->setPower(power);
        for (Boost *boost : enhancements) {
            auto *slot = new EnhancementSlot(-1, &build);
            slot->setBoost(boost);
            position->enhancementSlots()->append(slot);
        }
        build.buildSlots.append(position);
        return position;
    }
};

} // namespace zarno::testing
