#pragma once

#include "setbonuses/setbonussummary.h"

#include <QTextStream>

namespace zarno::cli {

/// Writes the set bonuses as plain text: per power and set the active bonuses, the globals, the
/// PvP-only bonuses apart, and the totals per effect.
void printSetBonuses(QTextStream &out, const SetBonusSummary &summary);

} // namespace zarno::cli
