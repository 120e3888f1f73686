/*
 * Imports one build file, computes the totals of the resulting build and prints them as text or as
 * indented JSON. Notices go to stderr, which keeps stdout parseable in JSON mode.
 */
#include "totalscommand.h"

#include "buildsession.h"
#include "command.h"
#include "totalstext.h"

#include "totals/totalscalculator.h"

#include <QJsonDocument>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

int runTotals(const QStringList &arguments)
{
    // FILE comes last in both forms. A lone "--json" is one argument and is therefore taken as the
    // file name.
    const bool json = arguments.size() == 2 && arguments.first() == u"--json";
    if (arguments.size() != 1 && !json) {
        printError(u"usage: zarno totals [--json] FILE"_s);
        return ExitUsage;
    }
    BuildSession session;
    if (!session.importFile(arguments.last()))
        return ExitUsage;
    for (const QString &notice : session.report().notices)
        printError(notice);

    PlannerStore &store = session.store();
    const BuildTotals totals = computeBuildTotals(store.build(), store.archetypeModel(), store.catalogue());
    QTextStream out(stdout);
    if (json)
        out << QJsonDocument(totalsJson(totals)).toJson(QJsonDocument::Indented);
    else
        out << totalsText(totals);
    return ExitSuccess;
}

} // namespace zarno::cli
