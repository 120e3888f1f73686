#pragma once

#include <QStringList>

namespace zarno::cli {

/**
 * `zarno show FILE`: imports the build file into the fully loaded catalogue and prints the build as
 * plain text: the selections, then one line per position (build positions, then inherent positions)
 * with its level, its power's label and the labels of its slots' enhancements, separated by " | ";
 * last the set bonuses of the build with their totals.
 * Notifications go to stderr. Exits 0 when the build is shown, 2 when FILE is no MBD build.
 */
int runShow(const QStringList &arguments);

} // namespace zarno::cli
