#pragma once

#include <QStringList>

namespace zarno::cli {

/// `zarno stats [--mode 1|-1]`: runs the start-up load on the carried data and prints what it loaded.
int runStats(const QStringList &arguments);

} // namespace zarno::cli
