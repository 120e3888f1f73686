/*
 * Imports one build file and prints what became of its entries, grouped by kind, then a summary
 * line with the counts. The session does the loading and importing; its report supplies both the
 * grouped items and the counts. The exit code follows the notices alone, so a report can list many
 * items and still count as a success.
 */
#include "checkcommand.h"

#include "buildsession.h"
#include "command.h"

#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

namespace {

// One heading per kind that occurs, in the order of the kinds, then its entries in file order.
void printReportByKind(QTextStream &out, const QList<MbdImportItem> &items)
{
    using Kind = MbdImportItem::Kind;
    // The list fixes the order of the headings, and an item is printed only if its kind is in it.
    // Two items of a kind give a heading ending in "(2):" and two indented lines.
    for (const Kind kind : {Kind::Placed, Kind::PlacedRenamed, Kind::Granted, Kind::Duplicate, Kind::UnknownChoice, Kind::UnknownPower, Kind::NoBuildPosition,
             Kind::NoEnhancementSlot, Kind::SlotMoved, Kind::UnknownEnhancement, Kind::InvalidEnhancementLevel}) {
        QStringList lines;
        for (const MbdImportItem &item : items) {
            if (item.kind == kind)
                lines.append(item.current.isEmpty() ? item.name : item.name + u" -> "_s + item.current);
        }
        if (lines.isEmpty())
            continue;
        out << importItemKindName(kind) << u" (%1):"_s.arg(lines.size()) << '\n';
        for (const QString &line : std::as_const(lines))
            out << "  " << line << '\n';
    }
}

} // namespace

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
    printReportByKind(out, report.items);
    out << u"summary: powers=%1 slots=%2 enhancements=%3/%4 notices=%5"_s.arg(report.powersPlaced)
               .arg(report.slotsPlaced)
               .arg(report.enhancementsResolved)
               .arg(report.enhancementsNamed)
               .arg(report.notices.size())
        << '\n';
    return report.notices.isEmpty() ? ExitSuccess : ExitFailure;
}

} // namespace zarno::cli
