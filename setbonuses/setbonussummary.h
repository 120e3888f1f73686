#pragma once

#include "setbonuses/bonusfigure.h"

#include <QList>
#include <QString>

namespace zarno {

class Build;

/** @brief A bonus that the build turns on, with its effects as the game shows them. */
struct ActiveBonus {
    QString power;
    QString label;
    QList<BonusFigure> effects;
    /// A sixth or later copy of the same bonus power in the build: listed, not counted.
    bool suppressed = false;
};

/** @brief One set slotted in one power, with the bonuses its pieces there turn on. */
struct SlottedSet {
    QString powerLabel;
    QString setLabel;
    /// Distinct pieces of the set in the power; a crafted and an attuned copy of a piece count once.
    int pieces = 0;
    QList<ActiveBonus> bonuses;
    /// Bonuses only active in player-versus-player zones; never in the totals.
    QList<ActiveBonus> pvpBonuses;
};

/** @brief The bonus one piece grants wherever it is slotted. */
struct GlobalBonus {
    QString powerLabel;
    QString pieceLabel;
    ActiveBonus bonus;
};

/** @brief The set bonuses of a whole build. */
struct SetBonusSummary {
    /// In build order: positions, then inherent positions; sets in the order their first piece is slotted.
    QList<SlottedSet> sets;
    QList<GlobalBonus> globals;
    /// Per effect, the sum over every counted bonus that is not PvP-only; sorted by effect.
    QList<BonusFigure> totals;
};

/// The number of copies of one bonus power that the game counts in one build.
inline constexpr int countedCopiesLimit = 5;

[[nodiscard]] SetBonusSummary summarizeSetBonuses(const Build &build);

} // namespace zarno
