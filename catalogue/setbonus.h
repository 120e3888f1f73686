#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace zarno {

/// One effect of a set bonus, with its value in the unit of the data set.
struct SetBonusEffect {
    QString effect; ///< e.g. "Regeneration", "Defense (Melee)"
    double value = 0.0;

    friend bool operator==(const SetBonusEffect &, const SetBonusEffect &) = default;
};

/// Whether a bonus comes with a number of slotted pieces or with one piece wherever it is slotted.
enum class SetBonusKind { SlotCount, Piece };

/** @brief A bonus of an enhancement set: what turns it on and what it gives. */
struct SetBonus {
    /// The bonus power(s), e.g. "set_bonus.set_bonus.improved_regeneration_4"; the rule of five counts copies of it.
    QString power;
    /// The bonus text, e.g. "Large Improved Regeneration Bonus".
    QString label;
    SetBonusKind kind = SetBonusKind::SlotCount;
    /// For slot-count bonuses: active while the distinct pieces in one power lie in [minBoosts, maxBoosts].
    int minBoosts = 0;
    int maxBoosts = 0;
    /// Only in player-versus-player zones.
    bool pvp = false;
    QList<SetBonusEffect> effects;
};

/// One effect entry of the set bonus table: the effects it names share one value.
struct SetBonusTableEntry {
    QStringList effects;
    double value = 0.0;
    bool pvp = false;
};

/// The set bonus table of one set: its entries by source ("2 slots" ... "6 slots", "Piece 6").
using SetBonusSources = QHash<QString, QList<SetBonusTableEntry>>;

} // namespace zarno
