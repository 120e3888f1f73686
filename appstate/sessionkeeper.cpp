/*
 * Writes the current build to one JSON file shortly after a change and reads it back at start. A
 * change starts a single-shot timer whose timeout calls write(); flush(), which the destructor
 * also calls, does a waiting write early. No change starts the timer until startKeeping() was
 * called, which restore() does when it is done, so the state during start-up cannot replace the
 * kept file. A file that cannot be used goes through setAside() before keeping begins.
 */
#include "appstate/sessionkeeper.h"

#include "appstate/plannerstore.h"
#include "appstate/sessionsteps.h"
#include "catalogue/detachedtask.h"
#include "character/logging.h"
#include "document/buildhistory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>
#include <optional>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

constexpr QStringView stateFileName = u"session.json";
// Goes into each file and is compared on reading, so a file with another number is set aside and
// not restored.
constexpr int stateFormat = 1;
/// Past this size a state file is no build of ours.
constexpr qint64 maximumStateFileSize = qint64(8) * 1024 * 1024;

// readSession fills this by position, so the order of the fields matters.
struct KeptSession {
    QString buildText;
    QString file;
    bool modified = false;
    /// The undo steps by names (nameSessionSteps); empty in files written before they were kept.
    QJsonObject history;
};

/// The kept session of @p bytes, or the reason it cannot be read.
std::variant<KeptSession, QString> readSession(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return error.errorString();
    const QJsonObject root = document.object();
    // A missing format reads as 0 and fails here, as does JSON that is no object. The other keys
    // are optional: without them the path is empty, modified is false and there is no history.
    if (root.value(u"format").toInt() != stateFormat || !root.value(u"build").isString())
        return u"not a session of this planner"_s;
    return KeptSession{root.value(u"build").toString(), root.value(u"file").toString(), root.value(u"modified").toBool(), root.value(u"history").toObject()};
}

} // namespace

SessionKeeper::SessionKeeper(PlannerStore &store, QString folder, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_folder(std::move(folder))
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(writeDelay);
    connect(&m_writeTimer, &QTimer::timeout, this, [this] {
        if (!write())
            qCWarning(buildLog).noquote() << "The session could not be kept in" << filePath();
    });
    // Edits at 0, 300 and 900 ms lead to one write at about 1000 ms, which holds all three,
    // because write() reads the build at that moment.
    const auto changed = [this] {
        // Not restarted by later changes: a steady stream of edits still reaches the disk.
        if (m_keeping && !m_writeTimer.isActive())
            m_writeTimer.start();
    };
    connect(store.history(), &BuildHistory::changed, this, changed);
    connect(&store, &PlannerStore::buildFilePathChanged, this, changed);
}

// Saves a change that still waits for the timer. This reads the store, so the store must outlive
// the keeper.
SessionKeeper::~SessionKeeper()
{
    flush();
}

QString SessionKeeper::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString SessionKeeper::filePath() const
{
    return QDir(m_folder).filePath(stateFileName.toString());
}

void SessionKeeper::startKeeping()
{
    m_keeping = true;
}

// Also true when nothing was waiting. The timer is stopped before the write, so after a failure
// the next try comes only with another change.
bool SessionKeeper::flush()
{
    if (!m_writeTimer.isActive())
        return true;
    m_writeTimer.stop();
    return write();
}

void SessionKeeper::restoreAfterStartUpLoad()
{
    // The handle is shared because the lambda must disconnect itself and is created before connect
    // returns the connection. Disconnecting makes the restore run once, even if the store becomes
    // Ready again. The state is looked at only when it changes, so call this before the load has
    // ended.
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = connect(&m_store, &PlannerStore::loadStateChanged, this, [this, waiting] {
        if (m_store.loadState() != LoadState::Ready)
            return;
        disconnect(*waiting);
        startDetached(restore(), u"restore the kept session"_s);
    });
}

QCoro::Task<> SessionKeeper::restore()
{
    QFile file(filePath());
    if (!file.exists()) {
        startKeeping();
        co_return;
    }
    // The size is checked first, so that an oversized file is never read into memory.
    if (file.size() > maximumStateFileSize || !file.open(QIODevice::ReadOnly)) {
        setAside(file.size() > maximumStateFileSize ? u"it is too large"_s : file.errorString());
        startKeeping();
        co_return;
    }
    const std::variant<KeptSession, QString> read = readSession(file.readAll());
    // Closed before setAside() renames it, since some platforms refuse to rename an open file.
    file.close();
    if (const QString *reason = std::get_if<QString>(&read)) {
        setAside(*reason);
        startKeeping();
        co_return;
    }
    const KeptSession session = std::get<KeptSession>(read);
    // The keeper can be destroyed while the import is awaited. The pointer is null then, and the
    // coroutine must leave without touching a member.
    QPointer<SessionKeeper> self(this);
    QCoro::Task<std::optional<MbdImportReport>> importing = m_store.importBuildText(session.buildText, u"Restore Build"_s);
    const std::optional<MbdImportReport> report = co_await importing;
    if (!self)
        co_return;
    if (!report) {
        setAside(u"it holds no build"_s);
        startKeeping();
        co_return;
    }
    // Has to follow the import, which empties the file path and is itself an edit. This puts back
    // the kept path and whether there were unsaved changes.
    m_store.adoptBuild(session.file, session.modified);
    // Steps that do not fit cost only the undo history; the restored build stays. A file without
    // history skips this without a warning.
    if (!session.history.isEmpty() && !adoptSessionSteps(*m_store.history(), session.history, m_store.build(), m_store.selection(), m_store.catalogue()))
        qCWarning(buildLog).noquote() << "The undo steps of the kept session no longer match the catalogue; undo starts here";
    const QString restored = u"Restored the build you were working on"_s;
    m_store.notify(NotificationKind::Positive, restored);
    qCInfo(buildLog).noquote() << u"%1: powers=%2 slots=%3 (%4, %5 steps back)"_s.arg(restored)
                                      .arg(report->powersPlaced)
                                      .arg(report->slotsPlaced)
                                      .arg(m_store.history()->undoText())
                                      .arg(m_store.history()->undoCount());
    // Comes last, so that the changes the restore itself causes start no write.
    startKeeping();
}

// Returns whether the disk now matches the build. With no archetype chosen, that means no state
// file: an existing one is removed, and none being there counts as success.
bool SessionKeeper::write()
{
    // A build without an archetype holds nothing worth bringing back.
    if (m_store.archetypeModel()->value().isEmpty())
        return !QFile::exists(filePath()) || QFile::remove(filePath());
    // mbdText() below reads the object that this call refills; without it the file would hold an
    // older build.
    m_store.createMBDObject();
    const QJsonObject root{
        {u"format"_s, stateFormat},
        {u"build"_s, m_store.mbdText()},
        {u"file"_s, m_store.buildFilePath()},
        {u"modified"_s, m_store.history()->modified()},
        {u"history"_s, nameSessionSteps(*m_store.history())},
    };
    if (!QDir().mkpath(m_folder))
        return false;
    // QSaveFile replaces the state file only in commit(), so a failed open or write leaves the
    // previous session intact.
    QSaveFile output(filePath());
    return output.open(QIODevice::WriteOnly) && output.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) >= 0 && output.commit();
}

void SessionKeeper::setAside(const QString &reason)
{
    // The UTC time in the name keeps files set aside at different times apart. QFile::rename does
    // not overwrite an existing file; if it fails, the message leaves out the new name.
    const QString aside = filePath() + u".unreadable-"_s + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
    const bool renamed = QFile::rename(filePath(), aside);
    qCWarning(buildLog).noquote() << "The kept session" << filePath() << "cannot be read:" << reason;
    m_store.notify(NotificationKind::Warning,
        renamed ? u"The build you were working on could not be brought back (%1); its file was set aside as %2. Starting with a new build."_s.arg(reason, aside)
                : u"The build you were working on could not be brought back (%1). Starting with a new build."_s.arg(reason));
}

} // namespace zarno
