#pragma once

#include "catalogue/documentreader.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace zarno {

class Bundle;
class DataSource;
struct PendingRead;
struct PrefetchGroup;

/** @brief A read of the data set that failed: no such file, or not a JSON document. */
class DataSourceError : public std::runtime_error
{
public:
    DataSourceError(const QString &path, const QString &reason);

    [[nodiscard]] QString path() const
    {
        return m_path;
    }

private:
    QString m_path;
};

/**
 * @brief The files to read ahead once a document read ahead has been parsed, such as the powerset
 * indexes that a category index names; @c then goes on from those in turn. @c paths runs on the worker
 * thread: it must be pure.
 */
struct FollowUp {
    std::function<QStringList(const DocumentRead &)> paths;
    QStringList members;
    DocumentForm form = DocumentForm::Json;
    std::shared_ptr<const FollowUp> then;
};

/// FollowUp::paths of a read in the form Json, from its document.
template<QStringList (*pathsOf)(const QJsonDocument &)>
QStringList pathsOfDocument(const DocumentRead &read)
{
    return pathsOf(read.document);
}

/**
 * @brief Reads started ahead of the get() calls that will take them.
 *
 * Dropping it cancels the reads, its follow-ups included, that no get() has taken (a loader that failed
 * half-way leaves no work behind). Move-only; keep it alive while the reads it announced are awaited.
 */
class Prefetch
{
public:
    Prefetch() = default;
    Prefetch(Prefetch &&other) noexcept;
    Prefetch &operator=(Prefetch &&other) noexcept;
    Prefetch(const Prefetch &) = delete;
    Prefetch &operator=(const Prefetch &) = delete;
    ~Prefetch();

private:
    friend class DataSource;
    void release();

    QPointer<DataSource> m_source;
    std::shared_ptr<PrefetchGroup> m_group;
};

/**
 * @brief The one read of the data set.
 *
 * get() decompresses and parses on two worker threads, starting the reads in the order they were
 * started, those a get() awaits before those only announced (two reads under way may finish in either
 * order), and
 * completes on the thread that awaits it (the GUI thread). Paths are used exactly as passed and resolved as the host resolves them, so a missing
 * file yields the start page, which is no JSON and fails.
 *
 * A loader that knows which files it will await next announces them with prefetch(): the worker then
 * runs ahead while the GUI thread applies earlier results, and the reads are still awaited, and their
 * results applied, in the loader's order. A prefetched read that is ready completes its get() at once,
 * unless the GUI thread has been busy for a few milliseconds: then the event loop gets its turn first.
 */
class DataSource : public QObject
{
    Q_OBJECT

public:
    /// The worker threads that decompress and parse.
    static constexpr int workerCount = 2;

    explicit DataSource(const Bundle &bundle, QObject *parent = nullptr);
    ~DataSource() override;

    /// Runs the reads on @p count of the workers (1 to workerCount). Fewer leave a core to the GUI
    /// thread while it has heavy work of its own, such as building the window.
    void setActiveWorkers(int count);

    /**
     * The parsed document at @p path; throws DataSourceError when there is none. With @p members, only
     * those members of the top-level object are kept (the others are validated but not built), and a
     * document that is no object fails.
     */
    [[nodiscard]] QCoro::Task<QJsonDocument> get(QString path, QStringList members = {});

    /// The values the catalogue takes from the power file at @p path, read on the worker without
    /// building JSON values; throws DataSourceError as get() does.
    [[nodiscard]] QCoro::Task<PowerFileValues> getPowerFile(QString path);

    /// The @p members of the archetype file at @p path and its tables, read on the worker; throws
    /// DataSourceError as get() does.
    [[nodiscard]] QCoro::Task<ArchetypeFileValues> getArchetypeFile(QString path, QStringList members);

    /// The values the catalogue takes from the set file at @p path, read and checked on the worker;
    /// throws DataSourceError as get() does, and where a member the catalogue needs is missing.
    [[nodiscard]] QCoro::Task<SetFileValues> getSetFile(QString path);

    /**
     * Starts reading @p paths in order, so that later get() calls with the same path and members find
     * their reads under way. A path already announced is not read twice. With @p followUp, each
     * document, once parsed, announces the files it names in turn, so the worker need not wait for the
     * GUI thread to learn of them.
     */
    [[nodiscard]] Prefetch prefetch(const QStringList &paths, const QStringList &members = {}, FollowUp followUp = {});
    /// Starts reading the power files @p paths ahead of their getPowerFile() calls.
    [[nodiscard]] Prefetch prefetchPowerFiles(const QStringList &paths);
    /// Starts reading the archetype files @p paths ahead of their getArchetypeFile() calls.
    [[nodiscard]] Prefetch prefetchArchetypeFiles(const QStringList &paths, const QStringList &members);
    /// Starts reading the set files @p paths ahead of their getSetFile() calls, and then the files
    /// @p followUp names.
    [[nodiscard]] Prefetch prefetchSetFiles(const QStringList &paths, FollowUp followUp);

    /// Reads made so far through get(), failed ones included.
    [[nodiscard]] int readCount() const
    {
        return m_readCount;
    }

    /// Documents the workers have decompressed and parsed so far: more than readCount() where reads
    /// were announced that nobody took, or announced with other members than taken.
    [[nodiscard]] int workerReadCount() const
    {
        return m_workerReadCount.load(std::memory_order_relaxed);
    }

    [[nodiscard]] const Bundle &bundle() const
    {
        return m_bundle;
    }

Q_SIGNALS:
    /// Emitted by every get() and getPowerFile(), in call order; a power file names the members its values come from.
    void readRequested(const QString &path, const QStringList &members);

private:
    friend class Prefetch;
    class ReadAwaiter;

    /// Counts and reports the read, and takes it from the announced ones or starts it.
    std::shared_ptr<PendingRead> beginRead(const QString &path, const QStringList &members, DocumentForm form);
    /// Begins the read, awaits it and hands over its result; throws DataSourceError where it failed.
    [[nodiscard]] QCoro::Task<DocumentRead> read(QString path, QStringList members, DocumentForm form);
    /// A Prefetch of @p paths read in @p form.
    [[nodiscard]] Prefetch announced(const QStringList &paths, const QStringList &members, DocumentForm form, const std::shared_ptr<const FollowUp> &followUp);
    std::shared_ptr<PendingRead> startRead(const QString &path, const QStringList &members, DocumentForm form);
    /// A read that a get() awaits now goes before reads announced ahead: during a long read-ahead, such
    /// as the start-up load's, a player's choice is answered at once rather than after thousands of files.
    enum class ReadPriority {
        Announced = 0,
        Awaited = 1,
    };
    void enqueue(const std::shared_ptr<PendingRead> &read, const std::shared_ptr<const FollowUp> &followUp, const std::shared_ptr<PrefetchGroup> &group,
        ReadPriority priority);
    /// Announces @p paths as reads of @p group; any thread.
    void announce(const QStringList &paths, const QStringList &members, DocumentForm form, const std::shared_ptr<const FollowUp> &followUp,
        const std::shared_ptr<PrefetchGroup> &group);
    std::shared_ptr<PendingRead> takeAnnounced(const QString &path, const QStringList &members, DocumentForm form);
    void dropUntaken(const std::shared_ptr<PrefetchGroup> &group);
    void resumeWaiter(const std::shared_ptr<PendingRead> &read);
    [[nodiscard]] bool withinTimeSlice() const;

    const Bundle &m_bundle;
    QThreadPool m_workers;
    /// Guards m_announced, which follow-ups extend from the worker threads.
    QMutex m_announcedMutex;
    QHash<QString, std::shared_ptr<PendingRead>> m_announced;
    bool m_closing = false;
    QElapsedTimer m_timeSlice;
    int m_readCount = 0;
    std::atomic<int> m_workerReadCount = 0;
};

} // namespace zarno
