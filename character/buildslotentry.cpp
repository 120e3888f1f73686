/*
 * Derives what a position shows from its power's label and type, and from whether a slot belongs
 * to the pool.
 */
#include "character/buildslotentry.h"

namespace zarno {

bool BuildSlotEntry::isEmpty() const
{
    return !m_power || m_power->label().isEmpty();
}

bool BuildSlotEntry::isRemovable() const
{
    return !isEmpty() && m_power->powersetType() != PowersetType::INHERIT;
}

int BuildSlotEntry::levelOf(EnhancementSlot *slot) const
{
    // A null slot also gets the position's level.
    return slot && slot->isFromPool() ? slot->level() : m_level;
}

BuildSlotEntry *blankBuildSlotEntry()
{
    static BuildSlotEntry blank;
    return &blank;
}

} // namespace zarno
