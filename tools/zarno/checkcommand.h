#pragma once

#include <QStringList>

namespace zarno::cli {

/**
 * `zarno check FILE`: imports the build file into the fully loaded catalogue, prints each notification
 * on a line of its own and then "summary: powers=P slots=S enhancements=R/N notices=K". Exits 0 when
 * nothing was reported, 1 when something was, 2 when FILE is no MBD build.
 */
int runCheck(const QStringList &arguments);

} // namespace zarno::cli
