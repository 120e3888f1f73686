#pragma once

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
 * @brief The two loads of the whole catalogue, with their progress toasts and a fetching flag.
 *
 * A failure passed on by a loader ends the sequence where it happens: the later steps do not run, the
 * toasts stay "ongoing" as they were, the flag stays true, and the failure goes to the awaiting caller.
 */
class LoadSequence
{
public:
    /// @p setFetching is told true when a load starts and false when it ends.
    LoadSequence(Catalogue &catalogue, Build &build, CatalogueLoader &loader, NotificationService &notifications, std::function<void(bool)> setFetching);
    LoadSequence(const LoadSequence &) = delete;
    LoadSequence &operator=(const LoadSequence &) = delete;

    /// The start-up load in nine steps, as far as the loader's load mode says: the inherents end with
    /// mapBuildInherents(), then come the incarnates and accolades.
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
    Catalogue &m_catalogue;
    Build &m_build;
    CatalogueLoader &m_loader;
    NotificationService &m_notifications;
    std::function<void(bool)> m_setFetching;
    int m_startUpLoadsRunning = 0;
    std::vector<Prefetch> m_readAhead;
    StartUpLoadWatch m_startUpWatch;
};

} // namespace zarno
