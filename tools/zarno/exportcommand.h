#pragma once

#include <QStringList>

namespace zarno::cli {

/**
 * `zarno export --format bbcode|markdown|text FILE`: imports the build file and prints it as players
 * share it on forums (BBCode), on Discord and Reddit (Markdown) or anywhere (plain text), titled with
 * the file's name. Notifications go to stderr. Exits 0 when the text is written, 2 on a wrong
 * argument or when FILE is no build.
 */
int runExport(const QStringList &arguments);

} // namespace zarno::cli
