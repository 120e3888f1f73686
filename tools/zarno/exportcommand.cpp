/*
 * Imports one build file and prints it to stdout in a chosen format, with notices on stderr so
 * that they do not mix with the text. Format names are checked before the session loads anything.
 * The text forms go through a build sheet, while the data chunk comes straight from the store.
 */
#include "exportcommand.h"

#include "buildsession.h"
#include "command.h"

#include "buildfile/datachunk.h"
#include "buildtext/buildsheet.h"
#include "buildtext/buildtextform.h"

#include <QFileInfo>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

int runExport(const QStringList &arguments)
{
    const QString usage = u"usage: zarno export --format %1 FILE"_s.arg((buildTextFormKeys() << dataChunkFormatKey.toString()).join(u'|'));
    if (arguments.size() != 3 || arguments.at(0) != u"--format") {
        printError(usage);
        return ExitUsage;
    }
    const bool chunk = arguments.at(1) == dataChunkFormatKey;
    const std::optional<BuildTextForm> form = buildTextFormNamed(arguments.at(1));
    // The found form's key must equal the argument exactly, so another spelling the lookup might
    // accept is refused.
    if (!chunk && (!form || buildTextFormKey(*form) != arguments.at(1))) {
        printError(u"zarno: unknown format \"%1\"; "_s.arg(arguments.at(1)) + usage);
        return ExitUsage;
    }
    const QString &path = arguments.at(2);
    BuildSession session;
    if (!session.importFile(path))
        return ExitUsage;
    for (const QString &notice : session.report().notices)
        printError(notice);

    PlannerStore &store = session.store();
    QTextStream out(stdout);
    // This branch must return before *form is read below, since form may be empty for the chunk
    // key.
    if (chunk) {
        store.createMBDObject();
        out << store.dataChunk();
        return ExitSuccess;
    }
    // completeBaseName() drops only the last suffix: "my.build.mbd" is titled "my.build".
    const BuildSheet sheet = makeBuildSheet(store.selection(), store.build(), store.catalogue(), QFileInfo(path).completeBaseName());
    out << writeBuildText(*form, sheet);
    return ExitSuccess;
}

} // namespace zarno::cli
