/*
 * Finds the build file in the program's arguments and imports it once the store leaves the Loading
 * state, logging the outcome to uiLog.
 */
#include "host/startupbuildfile.h"

#include "appstate/plannerstore.h"
#include "host/logging.h"

#include <QCoroTask>
#include <QDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QUrl startupBuildFile(const QStringList &arguments)
{
    // Argument 0 is the program itself, so the file is argument 1; later arguments are ignored.
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return {};
    return QUrl::fromUserInput(arguments.at(1), QDir::currentPath(), QUrl::AssumeLocalFile);
}

void importAfterStartupLoad(PlannerStore &store, const QUrl &file)
{
    // The first time a load ends, the catalogue the file names is there, as far as it could be read.
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = QObject::connect(&store, &PlannerStore::loadStateChanged, &store, [&store, file, waiting] {
        // Every state other than Loading counts as the end of the load.
        if (store.loadState() == LoadState::Loading)
            return;
        // Disconnecting keeps later loads from importing the file again. The handle is shared
        // because connect() returns it only after the lambda has been built.
        QObject::disconnect(*waiting);
        QCoro::connect(store.openBuildFile(file), &store, [file](const BuildFileImport &result) {
            if (!result.report) {
                qCWarning(uiLog).noquote() << "Build file" << file.toDisplayString() << "not opened:" << result.failure;
                return;
            }
            const MbdImportReport &report = *result.report;
            qCInfo(uiLog).noquote() << u"Build file %1 opened: powers=%2 slots=%3 enhancements=%4/%5"_s.arg(file.toDisplayString())
                                           .arg(report.powersPlaced)
                                           .arg(report.slotsPlaced)
                                           .arg(report.enhancementsResolved)
                                           .arg(report.enhancementsNamed);
        });
    });
}

} // namespace zarno
