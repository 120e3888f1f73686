#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace zarno {

class PlannerStore;

/**
 * @brief Keeps the build the user is working on in a state file, so that a crash, a kill or a
 * closed window never loses it, and brings it back at the next start.
 *
 * The file (`session.json` in the given folder) holds the build as an export writes it, its file
 * and whether it had unsaved changes. It is written through QSaveFile at most writeDelay after a
 * change, never before the kept build was brought back. A file that cannot be read is set aside
 * under another name, never deleted, and the planner starts with a new build.
 */
class SessionKeeper : public QObject
{
    Q_OBJECT

public:
    /// A change is on disk this long after it, however many follow.
    static constexpr std::chrono::milliseconds writeDelay{1000};

    SessionKeeper(PlannerStore &store, QString folder, QObject *parent = nullptr);
    ~SessionKeeper() override;

    /// The user's state folder of the program (AppLocalDataLocation).
    [[nodiscard]] static QString defaultFolder();
    [[nodiscard]] QString filePath() const;

    /// Brings the kept build back once the start-up load has ended (the first time the store stops fetching).
    void restoreAfterStartUpLoad();
    /// Brings the kept build back now, then keeps the build from here on.
    [[nodiscard]] QCoro::Task<> restore();
    /// Keeps the build from here on without bringing anything back (a build file named at start wins).
    void startKeeping();
    /// Writes the state file now if a change waits for it; false when writing failed.
    bool flush();

private:
    [[nodiscard]] bool write();
    void setAside(const QString &reason);

    PlannerStore &m_store;
    QString m_folder;
    QTimer m_writeTimer;
    bool m_keeping = false;
};

} // namespace zarno
