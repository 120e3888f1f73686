#include "checkcommand.h"

#include "buildsession.h"
#include "command.h"

#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

int runCheck(const QStringList &arguments)
{
    if (arguments.size() != 1) {
        printError(u"usage: zarno check FILE"_s);
        return ExitUsage;
    }
    BuildSession session;
    if (!session.importFile(arguments.first()))
        return ExitUsage;

    const MbdImportReport &report = session.report();
    QTextStream out(stdout);
    for (const QString &notice : report.notices)
        out << notice << '\n';
    out << u"summary: powers=%1 slots=%2 enhancements=%3/%4 notices=%5"_s.arg(report.powersPlaced)
                .arg(report.slotsPlaced)
                .arg(report.enhancementsResolved)
                .arg(report.enhancementsNamed)
                .arg(report.notices.size())
        << '\n';
    return report.notices.isEmpty() ? ExitSuccess : ExitFailure;
}

} // namespace zarno::cli
