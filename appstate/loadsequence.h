#pragma once

#include "appstate/loadstate.h"
#include "catalogue/datasource.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace zarno {

class Build;
class Catalogue;
class CatalogueLoader;
class NotificationHandle;
class NotificationService;

/// A progress caption: 100 × done / total rounded to a whole number, halves upwards, and "%" ("13%" for 1 of 8).
[[nodiscard]] QString progressCaption(qsizetype done, qsizetype total);

/// Tells when a start-up load ends, however it ends, so that others may wait for it.
class StartUpLoadWatch : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void ended();
};

/**
 * @brief The two loads of the whole catalogue, with their progress toasts and the load state.
 *
 * A load moves the state to Loading, and to Ready when it has read everything. A failure passed on
 * by a loader ends the sequence where it happens: the later steps do not run, the progress toast
 * turns into the negative one that says so, the state becomes Failed, and the failure goes to the
 * awaiting caller. Either load may start again from there.
 */
class LoadSequence
{
public:
    /// @p setState is told each state the loads pass through.
    LoadSequence(Catalogue &catalogue, Build &build, CatalogueLoader &loader, NotificationService &notifications, std::function<void(LoadState)> setState);
    LoadSequence(const LoadSequence &) = delete;
    LoadSequence &operator=(const LoadSequence &) = delete;

    /// The start-up load in nine steps, as far as the loader's load mode says: the inherents end with
    /// mapBuildInherents(), then come the incarnates and accolades. In mode 1 it reads ahead through
    /// all nine steps, as readAhead() does, unless that has begun already.
    [[nodiscard]] QCoro::Task<> fetchDatabase();
    /**
     * Starts the reads of the next start-up load in mode 1 before the load itself: a host calls it
     * before it builds its window, so that a worker decompresses while the GUI thread is busy. Until
     * the load starts, one worker does the reads. The next fetchDatabase() takes them, on every
     * worker, and when it ends drops those it did not take.
     */
    void readAhead();
    /// Resumes once the start-up load that runs now has ended, however it ended; at once when none runs.
    [[nodiscard]] QCoro::Task<> startUpLoadEnded();
    /// Completes every pool, every archetype's primary and secondary powerset and every set not yet read.
    [[nodiscard]] QCoro::Task<> fetchDatabaseAgain();
    /// Places the inherent powers into the build's inherent positions, reading the powers not loaded yet.
    [[nodiscard]] QCoro::Task<> mapBuildInherents();

private:
    [[nodiscard]] QCoro::Task<> readStartUpSteps(const NotificationHandle &toast);
    [[nodiscard]] QCoro::Task<> readEverything(const NotificationHandle &overall, const NotificationHandle &item);
    /// Ends a load that failed: @p toast, its progress, says @p message as a negative toast.
    void fail(const NotificationHandle &toast, const QString &message);

    Catalogue &m_catalogue;
    Build &m_build;
    CatalogueLoader &m_loader;
    NotificationService &m_notifications;
    std::function<void(LoadState)> m_setState;
    int m_startUpLoadsRunning = 0;
    std::vector<Prefetch> m_readAhead;
    StartUpLoadWatch m_startUpWatch;
};

} // namespace zarno
