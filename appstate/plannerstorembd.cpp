// PlannerStore: the build file actions: the export and the shared build texts, and the import started through MbdImporter.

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

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// An import counts only when it was neither superseded nor stopped. The imports below ask this
// before they give a label, and before they touch the file path or the import report.
bool tookOver(const MbdImportReport &report)
{
    return !report.superseded && !report.stopped;
}

} // namespace

QString PlannerStore::mbdText() const
{
    return QString::fromUtf8(writeMbdText(m_mbdObject));
}

// Tries the data chunk key first, then the named text forms, and falls back to mbdText() when
// there is no file type model or its value names no form. The data chunk and the fallback show
// m_mbdObject as createMBDObject() last filled it, while the text forms read the live build and
// selection.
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

// mbdText() and dataChunk() read m_mbdObject and not the build, so this must run before them when
// they have to show the current state.
void PlannerStore::createMBDObject()
{
    fillMbdBuild(m_mbdObject, *m_selection, m_build);
    qCDebug(buildLog).noquote() << "createMBDObject:" << QJsonDocument::fromJson(writeMbdText(m_mbdObject)).toJson(QJsonDocument::Compact);
    Q_EMIT mbdObjectChanged();
}

// A null position gives a default entry.
MbdPowerEntry PlannerStore::createMBDPowerEntry(const BuildSlotEntry *position) const
{
    return position ? createMbdPowerEntry(*position) : MbdPowerEntry();
}

void PlannerStore::loadMBDObject(const QJsonObject &build)
{
    // The lambda captures nothing on purpose: it is a temporary that ends with this statement, and
    // a suspended coroutine would lose its captures. Parameters are kept in the coroutine's own
    // frame, so the store and the object are passed that way.
    startDetached(
        [](PlannerStore *store, QJsonObject object) -> QCoro::Task<> {
            const QCoro::Task<> importing = store->m_document->editAcross([store, &object]() -> QCoro::Task<std::optional<QString>> {
                QCoro::Task<MbdImportReport> running = store->m_mbdImporter->importObject(std::move(object));
                const MbdImportReport report = co_await running;
                // Returning no label tells editAcross that this import did not take over.
                if (!tookOver(report))
                    co_return std::nullopt;
                store->m_importReport->setEntries(report.notices);
                co_return u"Load Build"_s;
            });
            co_await importing;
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

// Runs the import as one edit that spans the await. The result is empty when the importer gives no
// report; a superseded or stopped import still returns its report, so having a value does not mean
// that the build was replaced. The inner coroutine fills the local report by reference, which
// holds because this frame waits for the edit to end.
QCoro::Task<std::optional<MbdImportReport>> PlannerStore::importBuildText(QString text, QString label)
{
    std::optional<MbdImportReport> report;
    const QCoro::Task<> importing = m_document->editAcross([this, &text, &report, &label]() -> QCoro::Task<std::optional<QString>> {
        QCoro::Task<std::optional<MbdImportReport>> running = m_mbdImporter->importText(std::move(text));
        report = co_await running;
        if (!report || !tookOver(*report))
            co_return std::nullopt;
        co_return label;
    });
    co_await importing;
    if (report && tookOver(*report)) {
        // Text comes from no file, so the path is emptied once the import took over. Otherwise the
        // path and the notices stay as they were. SessionKeeper::restore sets its path after this,
        // through adoptBuild.
        m_document->setFilePath({});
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
    BuildFileImport result;
    const QString path = file.toLocalFile();
    const QCoro::Task<> importing = m_document->editAcross([this, &file, &result, &path]() -> QCoro::Task<std::optional<QString>> {
        QCoro::Task<BuildFileImport> running = m_mbdImporter->importFile(file);
        result = co_await running;
        if (!result.report || !tookOver(*result.report))
            co_return std::nullopt;
        // A file at /builds/tank.mbd gives the label "Open tank.mbd".
        co_return u"Open "_s + QFileInfo(path).fileName();
    });
    co_await importing;
    if (result.report && tookOver(*result.report)) {
        // Comes after the edit has ended, so that the finished build is what counts as saved at
        // this path. An import that did not take over leaves the path and the notices alone and
        // sends no signal.
        m_document->markSaved(path);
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
    // The text is moved away here, so the checks above have to come first.
    QCoro::Task<std::optional<MbdImportReport>> importing = importBuildText(std::move(text), u"Paste Build"_s);
    const std::optional<MbdImportReport> report = co_await importing;
    // A superseded or stopped import has a report and so passes silently. The message is only for
    // text that gave no report and whose failure the import does not explain itself.
    if (!report && !importSaysWhy)
        notify(NotificationKind::Negative, noBuildMessage);
}

} // namespace zarno
