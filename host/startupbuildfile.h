#pragma once

#include <QUrl>

namespace zarno {

class PlannerStore;

/**
 * @brief The build file named on the command line, as a URL; empty when none is named.
 * A relative path is taken from the current folder.
 */
[[nodiscard]] QUrl startupBuildFile(const QStringList &arguments);

/**
 * @brief Imports @p file into @p store once the start-up load that the setup view starts has ended,
 * through the same entry as a file picked in the build card. The outcome goes to the debug console;
 * a file that cannot be imported is notified by the import itself and leaves the build empty.
 */
void importAfterStartupLoad(PlannerStore &store, const QUrl &file);

} // namespace zarno
