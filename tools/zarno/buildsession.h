#pragma once

#include "appstate/plannerstore.h"
#include "buildfile/mbdimport.h"
#include "catalogue/datasource.h"

#include <QString>

#include <memory>
#include <optional>

namespace zarno::cli {

/**
 * @brief The planner as the desktop program has it after start-up: the empty build laid out and the
 * whole catalogue of the carried bundle loaded; then one MBD file imported into it.
 */
class BuildSession
{
public:
    BuildSession();

    /**
     * Loads the catalogue and imports the file at @p path as the planner imports a build file. False,
     * with the reason on stderr, when the catalogue does not load or the file is not imported
     * (missing, unreadable, too large, no MBD build); the import's notifications are in report().
     */
    [[nodiscard]] bool importFile(const QString &path);

    [[nodiscard]] PlannerStore &store()
    {
        return m_store;
    }
    [[nodiscard]] const MbdImportReport &report() const
    {
        return *m_report;
    }

private:
    DataSource m_source;
    PlannerStore m_store;
    std::optional<MbdImportReport> m_report;
};

/// Writes a line to stderr.
void printError(const QString &line);

} // namespace zarno::cli
