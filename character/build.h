#pragma once

#include "catalogue/objectlistmodel.h"
#include "character/buildslotentry.h"
#include "character/enhancementslot.h"

#include <array>

namespace zarno {

/**
 * @brief The build: power positions, the pool of enhancement slots, the inherent positions, the
 * position chosen as target for the next power, and beside the positions a power per incarnate slot
 * and the accolades.
 *
 * Positions and slots are parented to the build; incarnate and accolade powers are the catalogue's.
 */
class Build : public QObject
{
    Q_OBJECT
    /// The position the user chose as target for the next power; the blank entry when none.
    ZARNO_PROPERTY(zarno::BuildSlotEntry *, uiSelectedBuildSlot, setUiSelectedBuildSlot, blankBuildSlotEntry());

public:
    /// Alpha, Judgement, Interface, Lore, Destiny, Hybrid, Genesis.
    static constexpr int incarnateSlotCount = 7;

    explicit Build(QObject *parent = nullptr);

    /// The power chosen for incarnate slot @p slot; the blank power while it is empty or for no slot.
    [[nodiscard]] Power *incarnate(int slot) const;
    /// Puts @p power (nullptr empties the slot) into incarnate slot @p slot without testing the rules
    /// (character/incarnates.h has them); incarnatesChanged() follows a real change.
    void setIncarnate(int slot, Power *power);

    /// The power picks, in the leveling table's order.
    RecordList<BuildSlotEntry> buildSlots{this};
    /// The slot pool, in the leveling table's order.
    RecordList<EnhancementSlot> enhancementSlots{this};
    /// The inherent positions, in the order of the table's inherent powers.
    RecordList<BuildSlotEntry> inherentSlots{this};
    /// The accolades, in the order they were added; accoladesChanged() follows every change.
    RecordList<Power> accolades{this};
    /// Counts the user's edits (the store's build actions): an import running meanwhile stops, so
    /// that it never fills a build the user has changed.
    quint64 userEdits = 0;

Q_SIGNALS:
    void incarnatesChanged();
    void accoladesChanged();

private:
    std::array<Power *, incarnateSlotCount> m_incarnates{};
};

} // namespace zarno
