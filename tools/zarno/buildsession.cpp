/*
 * Brings a planner store to its state after start-up and imports one build file into it, blocking
 * until each asynchronous step is done. Build levels load first, then the catalogue, then the
 * file; the first failure is printed and ends the run.
 */
#include "buildsession.h"

#include "toolbundle.h"

#include <QCoroTask>
#include <QUrl>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

void printError(const QString &line)
{
    std::fputs(qUtf8Printable(line + u'\n'), stderr);
}

BuildSession::BuildSession()
    : m_source(toolBundle())
    , m_store(m_source)
{
    // The commands print the import's notifications themselves.
    m_store.setShowDebugConsoleErrors(false);
}

bool BuildSession::importFile(const QString &path)
{
    // As inside the desktop host: every read waited for.
    m_store.setFetchLoadType(1);
    std::optional<QString> failure = failureOf(fetchBuildLevels(m_store.build(), m_store.dataSource()));
    if (!failure)
        failure = failureOf(m_store.loadSequence().fetchDatabase());
    if (failure) {
        printError(u"zarno: the catalogue did not load: %1"_s.arg(*failure));
        return false;
    }
    const BuildFileImport result = QCoro::waitFor(m_store.mbdImporter().importFile(QUrl::fromLocalFile(path)));
    if (!result.report) {
        printError(u"zarno: "_s + result.failure);
        return false;
    }
    // Set only on success: report() dereferences it unchecked, so callers may ask for it only
    // after importFile() returned true.
    m_report = result.report;
    return true;
}

} // namespace zarno::cli
