/*
 * Imports one build file and writes the store's export of it to another path. The paths are
 * compared before anything is loaded, so a refused call ends early. Import notices are printed but
 * do not change the exit code.
 */
#include "convertcommand.h"

#include "buildsession.h"
#include "command.h"

#include "buildfile/mbdwriter.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

int runConvert(const QStringList &arguments)
{
    if (arguments.size() != 2) {
        printError(u"usage: zarno convert IN OUT"_s);
        return ExitUsage;
    }
    const QString &in = arguments.at(0);
    const QString &out = arguments.at(1);
    const QFileInfo inInfo(in);
    const QFileInfo outInfo(out);
    // canonicalFilePath() sees through links; it is empty for a file that does not exist yet.
    if (outInfo.exists() && inInfo.exists() && inInfo.canonicalFilePath() == outInfo.canonicalFilePath()) {
        printError(u"zarno: %1 would be written over; give another OUT"_s.arg(in));
        return ExitUsage;
    }

    BuildSession session;
    if (!session.importFile(in))
        return ExitUsage;
    for (const QString &notice : session.report().notices)
        printError(notice);

    PlannerStore &store = session.store();
    // Prepares the object that mbdObject() hands to the writer, so it must run after the import
    // and before the write.
    store.createMBDObject();
    // Data goes to a temporary file that replaces OUT only in commit(); a failed write leaves an
    // existing OUT as it was.
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(writeMbdText(store.mbdObject())) < 0 || !file.commit()) {
        printError(u"zarno: cannot write %1: %2"_s.arg(out, file.errorString()));
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace zarno::cli
