// zarno: the command-line companion of the planner, working on the bundle it carries.

#include "catcommand.h"
#include "checkcommand.h"
#include "command.h"
#include "convertcommand.h"
#include "exportcommand.h"
#include "showcommand.h"
#include "statscommand.h"
#include "toolbundle.h"
#include "totalscommand.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace zarno::cli;

namespace {

// One line per command; the usage lists them in this order.
constexpr Command commands[] = {
    {u"cat", u"PATH", u"write the bundle's answer for PATH (\"/\", \"/json/homecoming/index.json\") to stdout", runCat},
    {u"check", u"FILE", u"import the MBD build FILE, print each notification and a summary; exit 0 clean, 1 reported, 2 no build", runCheck},
    {u"show", u"FILE", u"import the MBD build FILE and print it, one line per position", runShow},
    {u"totals", u"[--json] FILE", u"import the MBD build FILE and print its totals and each power's figures (--json: one JSON object)", runTotals},
    {u"convert", u"IN OUT", u"import the MBD build IN and write the planner's own export of it to OUT", runConvert},
    {u"export", u"--format bbcode|markdown|text|chunk FILE",
        u"import the build FILE and print it as players share it: forum BBCode, Markdown for Discord and Reddit, plain text, the data chunk", runExport},
    {u"stats", u"[--mode 1|-1]", u"run the start-up load on the carried data (mode 1 reads everything) and print what it loaded", runStats},
};

// Prints the usage from the command table, so a new entry shows up without further work, and
// returns ExitUsage so that callers can pass the result straight on.
int printUsage()
{
    QTextStream err(stderr);
    err << "usage: zarno [--pack FILE] COMMAND [ARGUMENTS]\n\n"
        << "  --pack FILE\n      work on the pack FILE (as zarno-pack writes it) instead of the carried one\n\ncommands:\n";
    for (const Command &command : commands) {
        err << "  " << command.name << ' ' << command.arguments << "\n      " << command.summary << '\n';
    }
    return ExitUsage;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before QCoreApplication::arguments() is called below, which needs the application
    // object.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"zarno"_s);
    // The planner's plain console lines (whole build objects, MXD data) would bury the tool's own
    // output; QT_LOGGING_RULES="zarno.*.debug=true" brings them back.
    QLoggingCategory::setFilterRules(u"zarno.*.debug=false"_s);

    // Drops the program name. "zarno --pack a.pack check b.mbd" leaves four entries here and,
    // after the --pack block, "check" and "b.mbd".
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        return printUsage();
    }
    // Recognised only ahead of the command name; later on it is passed to the command as an
    // ordinary argument.
    if (arguments.first() == u"--pack") {
        if (arguments.size() < 2)
            return printUsage();
        arguments.removeFirst();
        const QString pack = arguments.takeFirst();
        // The pack is set before a command runs because toolBundle() hands out a reference, which
        // replacing the pack would leave dangling.
        if (!useToolPack(pack)) {
            std::fputs(qUtf8Printable(u"zarno: %1 is no pack that can be opened\n"_s.arg(pack)), stderr);
            return ExitUsage;
        }
        // A pack without a command would otherwise reach takeFirst() with an empty list.
        if (arguments.isEmpty())
            return printUsage();
    }
    const QString name = arguments.takeFirst();
    // Whole names are compared, case included, so "Check" or "che" is unknown. The result points
    // into the static table and equals its end when nothing matches.
    const auto command = std::ranges::find(commands, QStringView(name), &Command::name);
    if (command == std::end(commands)) {
        std::fputs(qUtf8Printable(u"zarno: unknown command \"%1\"\n"_s.arg(name)), stderr);
        return printUsage();
    }
    // By now the list holds just what follows the command name, and the command's exit code
    // becomes that of the process.
    return command->run(arguments);
}
