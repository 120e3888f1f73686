#include "buildsession.h"

#include "buildfile/mbdtext.h"
#include "data/embeddedpack.h"

#include <QCoroTask>
#include <QFile>

#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

void printError(const QString &line)
{
    std::fputs(qUtf8Printable(line + u'\n'), stderr);
}

BuildSession::BuildSession()
    : m_source(embeddedBundle())
    , m_store(m_source)
{
}

bool BuildSession::importFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(u"zarno: cannot read %1: %2"_s.arg(path, file.errorString()));
        return false;
    }
    // One byte beyond the limit is enough for the JSON step to refuse the text.
    const MbdJsonStep step = mbdJsonStep(file.read(maximumMbdTextSize + 1));
    if (!step.build) {
        printError(u"zarno: %1 is no MBD build: %2"_s.arg(path, step.error));
        return false;
    }

    // As inside the desktop host: every read waited for.
    m_store.setFetchLoadType(1);
    try {
        QCoro::waitFor(m_store.fetchBuildLevelsTask());
        QCoro::waitFor(m_store.fetchDatabaseTask());
    } catch (const std::exception &error) {
        printError(u"zarno: the catalogue did not load: %1"_s.arg(QString::fromUtf8(error.what())));
        return false;
    }
    m_report = QCoro::waitFor(m_store.loadMBDObjectTask(*step.build));
    return true;
}

} // namespace zarno::cli
