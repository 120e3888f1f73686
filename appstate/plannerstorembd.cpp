// PlannerStore: the build file actions, forwarding to the MBD components.

#include "character/logging.h"
#include "buildfile/mbdexport.h"
#include "buildfile/mbdreader.h"
#include "buildfile/mbdtext.h"
#include "buildfile/mbdwriter.h"
#include "appstate/plannerstore.h"
#include "catalogue/detachedtask.h"

#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString PlannerStore::mbdText() const
{
    return QString::fromUtf8(writeMbdText(m_mbdObject));
}

void PlannerStore::createMBDObject()
{
    fillMbdBuild(m_mbdObject, *m_selection, m_build);
    qCDebug(buildLog).noquote() << "createMBDObject:" << QJsonDocument::fromJson(writeMbdText(m_mbdObject)).toJson(QJsonDocument::Compact);
    Q_EMIT mbdObjectChanged();
}

MbdPowerEntry PlannerStore::createMBDPowerEntry(const BuildSlotEntry *position) const
{
    return position ? createMbdPowerEntry(*position) : MbdPowerEntry();
}

void PlannerStore::loadMBDObject(const QJsonObject &build)
{
    // The import catches its own failures; the task runs on by itself.
    [[maybe_unused]] auto task = loadMBDObjectTask(build);
}

QCoro::Task<MbdImportReport> PlannerStore::loadMBDObjectTask(QJsonObject build)
{
    qCDebug(buildLog).noquote() << "loadMBDObject:" << QJsonDocument(build).toJson(QJsonDocument::Compact);
    return m_mbdImporter->run(readMbdBuild(build));
}

void PlannerStore::loadMBDText(const QString &text)
{
    [[maybe_unused]] auto task = loadMBDTextTask(text);
}

QCoro::Task<std::optional<MbdImportReport>> PlannerStore::loadMBDTextTask(QString text)
{
    const MbdTextStep step = mbdTextStep(text);
    if (step.kind == MbdTextStep::Mxd)
        qCDebug(buildLog).noquote() << step.text;
    if (step.kind != MbdTextStep::Json)
        co_return std::nullopt;
    const MbdJsonStep json = mbdJsonStep(step.text.toUtf8());
    if (!json.build) {
        qCWarning(buildLog).noquote() << json.error;
        co_return std::nullopt;
    }
    // GCC 12: no temporary with a destructor inside a co_await expression.
    const QCoro::Task<MbdImportReport> import = loadMBDObjectTask(*json.build);
    co_return co_await import;
}

void PlannerStore::importBuildFile(const QUrl &file)
{
    startDetached(importBuildFileTask(file), u"importBuildFile"_s);
}

QCoro::Task<BuildFileImport> PlannerStore::importBuildFileTask(const QUrl &file)
{
    return m_mbdImporter->importFile(file);
}

} // namespace zarno
