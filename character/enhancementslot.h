#pragma once

#include "catalogue/blankrecords.h"
#include "catalogue/boost.h"
#include "catalogue/property.h"

namespace zarno {

/** @brief One enhancement slot: a position's own slot (level -1) or a slot of the pool. */
class EnhancementSlot : public QObject
{
    Q_OBJECT
    /// The level that granted a pool slot; -1 for a position's own slot.
    ZARNO_PROPERTY(int, level, setLevel, -1);
    /// For a pool slot: true exactly while it belongs to a position.
    ZARNO_PROPERTY(bool, assigned, setAssigned, false);
    /// The enhancement in the slot; the blank boost while empty.
    ZARNO_PROPERTY(zarno::Boost *, boost, setBoost, blankBoost());

public:
    explicit EnhancementSlot(int level = -1, QObject *parent = nullptr)
        : QObject(parent)
        , m_level(level)
    {
    }
};

} // namespace zarno
