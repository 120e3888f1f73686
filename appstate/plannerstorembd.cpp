// PlannerStore: the build file actions: the export and the shared build texts, and the import started through MbdImporter.

#include "appstate/buildhistory.h"
#include "appstate/plannerstore.h"
#include "buildfile/datachunk.h"
#include "buildfile/gamebuildtext.h"
#include "buildfile/mbdexport.h"
#include "buildfile/mbdtext.h"
#include "buildfile/mbdwriter.h"
#include "buildtext/buildsheet.h"
#include "buildtext/buildtextform.h"
#include "catalogue/detachedtask.h"
#include "character/logging.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

bool tookOver(const MbdImportReport &report)
{
    return !report.superseded && !report.stopped;
}

} // namespace

QString PlannerStore::mbdText() const
{
    return QString::fromUtf8(writeMbdText(m_mbdObject));
}

QString PlannerStore::exportText() const
{
    if (exportFileTypeModel() && exportFileTypeModel()->value() == dataChunkFormatKey)
        return dataChunk();
    const std::optional<BuildTextForm> form = exportFileTypeModel() ? buildTextFormNamed(exportFileTypeModel()->value()) : std::nullopt;
    if (!form)
        return mbdText();
    return writeBuildText(*form, makeBuildSheet(*m_selection, m_build, m_catalogue));
}

QString PlannerStore::dataChunk() const
{
    return writeDataChunk(writeMbdText(m_mbdObject));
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
    startDetached(
        [](PlannerStore *store, QJsonObject object) -> QCoro::Task<> {
            ++store->m_importsRunning;
            const auto running = qScopeGuard([store] {
                --store->m_importsRunning;
            });
            QCoro::Task<MbdImportReport> importing = store->m_mbdImporter->importObject(std::move(object));
            const MbdImportReport report = co_await importing;
            if (tookOver(report)) {
                store->recordStep(u"Load Build"_s);
                store->m_importReport->setEntries(report.notices);
            }
        }(this, build),
        u"loadMBDObject"_s);
}

void PlannerStore::loadMBDText(const QString &text)
{
    startDetached(
        [](PlannerStore *store, QString pasted) -> QCoro::Task<> {
            QCoro::Task<std::optional<MbdImportReport>> importing = store->importBuildText(std::move(pasted), u"Paste Build"_s);
            co_await importing;
        }(this, text),
        u"loadMBDText"_s);
}

QCoro::Task<std::optional<MbdImportReport>> PlannerStore::importBuildText(QString text, QString label)
{
    ++m_importsRunning;
    const auto running = qScopeGuard([this] {
        --m_importsRunning;
    });
    QCoro::Task<std::optional<MbdImportReport>> importing = m_mbdImporter->importText(std::move(text));
    std::optional<MbdImportReport> report = co_await importing;
    if (report && tookOver(*report)) {
        recordStep(label);
        setBuildFilePath({});
        m_importReport->setEntries(report->notices);
    }
    co_return report;
}

void PlannerStore::importBuildFile(const QUrl &file)
{
    startDetached(
        [](PlannerStore *store, QUrl url) -> QCoro::Task<> {
            QCoro::Task<BuildFileImport> opening = store->openBuildFile(std::move(url));
            co_await opening;
        }(this, file),
        u"importBuildFile"_s);
}

QCoro::Task<BuildFileImport> PlannerStore::openBuildFile(QUrl file)
{
    ++m_importsRunning;
    const auto running = qScopeGuard([this] {
        --m_importsRunning;
    });
    QCoro::Task<BuildFileImport> importing = m_mbdImporter->importFile(file);
    BuildFileImport result = co_await importing;
    if (result.report && tookOver(*result.report)) {
        const QString path = file.toLocalFile();
        recordStep(u"Open "_s + QFileInfo(path).fileName());
        setBuildFilePath(path);
        m_history->markSaved();
        m_importReport->setEntries(result.report->notices);
        Q_EMIT buildFileUsed(path);
    }
    co_return result;
}

void PlannerStore::pasteBuildText(const QString &text, const QString &noBuildMessage)
{
    startDetached(pasteBuildTextOrSayWhy(text, noBuildMessage), u"pasteBuildText"_s);
}

QCoro::Task<> PlannerStore::pasteBuildTextOrSayWhy(QString text, QString noBuildMessage)
{
    // The game's build text, a data chunk or a hex build code that cannot be read is notified by the
    // import, with the reason.
    const bool importSaysWhy = isGameBuildText(text) || containsDataChunk(text) || mbdTextStep(text).kind == MbdTextStep::Mxd;
    QCoro::Task<std::optional<MbdImportReport>> importing = importBuildText(std::move(text), u"Paste Build"_s);
    const std::optional<MbdImportReport> report = co_await importing;
    if (!report && !importSaysWhy)
        notify(NotificationKind::Negative, noBuildMessage);
}

} // namespace zarno
