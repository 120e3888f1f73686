#pragma once

#include <QJsonObject>
#include <QString>

namespace zarno {
struct BuildTotals;
}

namespace zarno::cli {

/// The totals as lines of text, percentages as the game shows them.
[[nodiscard]] QString totalsText(const BuildTotals &totals);
/// The totals as one JSON object: fractions, not percents; seconds for times.
[[nodiscard]] QJsonObject totalsJson(const BuildTotals &totals);

} // namespace zarno::cli
