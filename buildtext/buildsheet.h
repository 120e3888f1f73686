#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zarno {

class Build;
class Catalogue;
class Selection;

/** @brief One enhancement slot as players list it: "A" or the slot's level, and what it holds. */
struct SheetSlot {
    /// "A" for a power's own slot, else the level the slot was taken at.
    QString label;
    /// The enhancement's name and level, "Hecatomb: Damage (50+5)"; empty for an empty slot.
    QString enhancement;
};

/** @brief A power taken, at the level it was taken, with its slots. */
struct SheetPower {
    int level = 0;
    QString name;
    QList<SheetSlot> slots;
};

/** @brief A label and what it names: "Primary" "Dark Melee", "Alpha" "Musculature Radial Paragon". */
struct SheetLine {
    QString label;
    QString value;
};

/** @brief One set slotted in one power, and the bonuses it turns on, one text each. */
struct SheetSetBonuses {
    /// "Hecatomb in Smite (5 pieces)"
    QString heading;
    QStringList bonuses;
};

/**
 * @brief What a shared build text says, in the order it says it; the writers only give it a form.
 */
struct BuildSheet {
    /// "Laser: Level 50 Technology Scrapper (Hero)", the name left out when the build has none.
    QString title;
    /// Primary, secondary, the pools, epic: those chosen.
    QList<SheetLine> powersets;
    /// The build positions that hold a power, in level order.
    QList<SheetPower> powers;
    /// The inherent positions that hold a power.
    QList<SheetPower> inherents;
    /// Incarnate slot name and the power it holds, for the slots that hold one.
    QList<SheetLine> incarnates;
    QStringList accolades;
    QList<SheetSetBonuses> setBonuses;
    /// One line per group of the totals (defense, resistance, status, ...), as computeBuildTotals() gives them.
    QList<SheetLine> totals;
};

/**
 * The sheet of the build as @p selection and @p build hold it, with its set bonuses and its totals
 * from @p catalogue. @p name is the build's name, empty when it has none.
 */
[[nodiscard]] BuildSheet makeBuildSheet(const Selection &selection, const Build &build, const Catalogue &catalogue, const QString &name = {});

} // namespace zarno
