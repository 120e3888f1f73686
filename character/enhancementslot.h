#pragma once

#include "catalogue/blankrecords.h"
#include "catalogue/boost.h"
#include "catalogue/property.h"
#include "character/slotenhancementlevel.h"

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
    /// The enhancement's level as build files count it, from 0: 49 is level 50.
    ZARNO_PROPERTY(int, ioLevel, setIoLevel, SlotEnhancementLevel().ioLevel);
    /// The boosters on the enhancement, or how far off level it was bought.
    ZARNO_PROPERTY(zarno::slotlevels::RelativeLevel, relativeLevel, setRelativeLevel, SlotEnhancementLevel().relativeLevel);
    /// The grade of an origin enhancement.
    ZARNO_PROPERTY(zarno::slotlevels::EnhancementGrade, grade, setGrade, SlotEnhancementLevel().grade);
    /// True while the slot holds an enhancement.
    Q_PROPERTY(bool filled READ isFilled NOTIFY boostChanged FINAL)
    /// True for a slot of the pool, which shows the level that granted it while empty.
    Q_PROPERTY(bool fromPool READ isFromPool NOTIFY levelChanged FINAL)

public:
    explicit EnhancementSlot(int level = -1, QObject *parent = nullptr)
        : QObject(parent)
        , m_level(level)
    {
    }

    [[nodiscard]] bool isFilled() const
    {
        return m_boost && !m_boost->label().isEmpty();
    }

    [[nodiscard]] bool isFromPool() const
    {
        return m_level > 0;
    }

    [[nodiscard]] SlotEnhancementLevel enhancementLevel() const
    {
        return {m_ioLevel, m_relativeLevel, m_grade};
    }
    void setEnhancementLevel(const SlotEnhancementLevel &level)
    {
        setIoLevel(level.ioLevel);
        setRelativeLevel(level.relativeLevel);
        setGrade(level.grade);
    }
};

} // namespace zarno
