#pragma once

#include "catalogue/blankrecords.h"
#include "catalogue/objectlistmodel.h"
#include "catalogue/power.h"
#include "catalogue/powersettype.h"
#include "catalogue/property.h"
#include "character/enhancementslot.h"

namespace zarno {

/** @brief One position of the build: a power pick, or an inherent position. */
class BuildSlotEntry : public QObject
{
    Q_OBJECT
    /// Character level of the position; for an inherent position 1 + its power's level once found, -1 before.
    ZARNO_PROPERTY(int, level, setLevel, -1);
    /// The power placed here; the blank power while empty.
    ZARNO_PROPERTY(zarno::Power *, power, setPower, blankPower());
    /// Which powers the position takes: ANY, PRIMARY or SECONDARY; INHERIT marks an inherent position.
    ZARNO_PROPERTY(zarno::PowersetType, powersetType, setPowersetType, PowersetType::ANY);
    /// True while the position is the user's chosen target for the next power.
    ZARNO_PROPERTY(bool, selected, setSelected, false);
    /// True for an inherent position whose power has not been found in the catalogue yet.
    ZARNO_PROPERTY(bool, disabled, setDisabled, false);
    /// Whether the power counts for the build's totals ("StatInclude" of build files). Autos count
    /// whatever it says; the flag is kept as the file or the player set it.
    ZARNO_PROPERTY(bool, statInclude, setStatInclude, false);
    /// The power's own slot first, then pool slots in the order they were added.
    Q_PROPERTY(zarno::ObjectListModel *enhancementSlots READ enhancementSlots CONSTANT FINAL)
    /// True while the position holds no power.
    Q_PROPERTY(bool empty READ isEmpty NOTIFY powerChanged FINAL)
    /// Whether the player may take the power out: there is one, and inherent powers never leave.
    Q_PROPERTY(bool removable READ isRemovable NOTIFY powerChanged FINAL)

public:
    explicit BuildSlotEntry(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] bool isRemovable() const;
    /// The level @p slot of this position shows: a pool slot's own level, the position's for its own slot.
    Q_INVOKABLE [[nodiscard]] int levelOf(zarno::EnhancementSlot *slot) const;

    [[nodiscard]] RecordList<EnhancementSlot> *enhancementSlots()
    {
        return &m_enhancementSlots;
    }
    [[nodiscard]] const RecordList<EnhancementSlot> *enhancementSlots() const
    {
        return &m_enhancementSlots;
    }

private:
    RecordList<EnhancementSlot> m_enhancementSlots{this};
};

/// The one BuildSlotEntry with every field at its default; the store's initial target. Never changed.
[[nodiscard]] BuildSlotEntry *blankBuildSlotEntry();

} // namespace zarno
