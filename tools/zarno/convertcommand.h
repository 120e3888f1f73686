#pragma once

#include <QStringList>

namespace zarno::cli {

/**
 * `zarno convert IN OUT`: imports the build file IN into the fully loaded catalogue and writes the
 * planner's own export of it to OUT; notifications go to stderr. Never writes over IN. Exits 0 when
 * OUT is written, 1 when it cannot be, 2 when IN is no MBD build or OUT is IN.
 */
int runConvert(const QStringList &arguments);

} // namespace zarno::cli
