#pragma once

#include <QStringList>

namespace zarno::cli {

/// `zarno totals [--json] FILE`: imports the build file and prints its totals and each power's figures.
int runTotals(const QStringList &arguments);

} // namespace zarno::cli
