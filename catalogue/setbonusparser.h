#pragma once

#include "catalogue/setbonus.h"
#include "catalogue/setfilevalues.h"

#include <QJsonDocument>

namespace zarno {

/// The set bonus table of the data set, by set name ("luck_of_the_gambler").
[[nodiscard]] QHash<QString, SetBonusSources> parseSetBonusTable(const QJsonDocument &table);

/// The bonuses of a set and the global bonuses of its pieces, read from its set file.
struct SetFileBonuses {
    QList<SetBonus> steps;
    /// Keyed by the piece's lower-cased internal name ("crafted_luck_of_the_gambler_f"); both forms of a piece.
    QHash<QString, SetBonus> globals;
};

/**
 * Joins a set file's bonus list (thresholds, bonus powers, PvP flags, global pieces) with the set's
 * entries of the set bonus table (the effects and their values). A set without table entries gets
 * its bonuses without effects.
 */
[[nodiscard]] SetFileBonuses parseSetFileBonuses(const SetFileValues &setFile, const SetBonusSources &sources);

} // namespace zarno
