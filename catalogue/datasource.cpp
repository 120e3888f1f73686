#include "catalogue/datasource.h"

#include "catalogue/documentreader.h"

#include <atomic>
#include <coroutine>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

/// One read on its way through the worker; shared by the worker, the awaiting coroutine and a Prefetch.
struct PendingRead {
    QString path;
    QStringList members;
    /// Written by the worker before it sets `finished`.
    DocumentRead result;
    std::atomic<bool> finished = false;
    std::atomic<bool> cancelled = false;
    /// The rest is touched on the GUI thread only.
    std::coroutine_handle<> waiter;
    /// Started by prefetch(): once finished, its get() may complete without a turn of the event loop.
    bool announced = false;
    bool taken = false;
};

namespace {

// How long the GUI thread may go on with ready results before it lets the event loop run: well
// under a frame, so that the window keeps drawing while a load applies results back to back.
constexpr qint64 timeSliceNs = 4'000'000;

// A read that a caller asked for goes before the reads announced ahead of time.
constexpr int requestedPriority = 1;
constexpr int announcedPriority = 0;

} // namespace

DataSourceError::DataSourceError(const QString &path, const QString &reason)
    : std::runtime_error((path + u": "_s + reason).toStdString())
    , m_path(path)
{
}

class DataSource::ReadAwaiter
{
public:
    ReadAwaiter(DataSource *source, std::shared_ptr<PendingRead> read)
        : m_source(source)
        , m_read(std::move(read))
    {
    }

    [[nodiscard]] bool await_ready() const
    {
        return m_read->announced && m_read->finished.load(std::memory_order_acquire) && m_source->withinTimeSlice();
    }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        m_read->waiter = waiter;
        // Already finished, so no completion will wake us up: schedule the resumption ourselves, after
        // the events that are waiting. (Should the worker's own completion still be queued, whichever
        // comes first resumes, the other finds no waiter.)
        if (m_read->finished.load(std::memory_order_acquire)) {
            QMetaObject::invokeMethod(
                m_source,
                [source = m_source, read = m_read] {
                    source->resumeWaiter(read);
                },
                Qt::QueuedConnection);
        }
    }

    void await_resume() const
    {
    }

private:
    DataSource *m_source;
    std::shared_ptr<PendingRead> m_read;
};

DataSource::DataSource(const Bundle &bundle, QObject *parent)
    : QObject(parent)
    , m_bundle(bundle)
{
    // The GUI thread works on what the worker has read; one worker keeps the second core busy.
    m_workers.setMaxThreadCount(1);
}

DataSource::~DataSource()
{
    for (const std::shared_ptr<PendingRead> &read : std::as_const(m_announced))
        read->cancelled.store(true, std::memory_order_relaxed);
    m_workers.clear();
    m_workers.waitForDone();
}

QCoro::Task<QJsonDocument> DataSource::get(QString path, QStringList members)
{
    ++m_readCount;
    Q_EMIT readRequested(path, members);
    std::shared_ptr<PendingRead> read = takeAnnounced(path, members);
    if (!read)
        read = startRead(path, members, requestedPriority);
    ReadAwaiter completion(this, read);
    co_await completion;
    if (!read->result.error.isEmpty())
        throw DataSourceError(path, read->result.error);
    co_return std::move(read->result.document);
}

Prefetch DataSource::prefetch(const QStringList &paths, const QStringList &members)
{
    Prefetch prefetch;
    prefetch.m_source = this;
    for (const QString &path : paths) {
        if (m_announced.contains(path))
            continue;
        std::shared_ptr<PendingRead> read = startRead(path, members, announcedPriority);
        read->announced = true;
        m_announced.insert(path, read);
        prefetch.m_reads.append(std::move(read));
    }
    return prefetch;
}

std::shared_ptr<PendingRead> DataSource::startRead(const QString &path, const QStringList &members, int priority)
{
    auto read = std::make_shared<PendingRead>();
    read->path = path;
    read->members = members;
    m_workers.start(
        [this, read] {
            if (read->cancelled.load(std::memory_order_relaxed))
                return;
            read->result = readDocument(m_bundle, read->path, read->members);
            read->finished.store(true, std::memory_order_release);
            QMetaObject::invokeMethod(
                this,
                [this, read] {
                    resumeWaiter(read);
                },
                Qt::QueuedConnection);
        },
        priority);
    return read;
}

std::shared_ptr<PendingRead> DataSource::takeAnnounced(const QString &path, const QStringList &members)
{
    const auto it = m_announced.constFind(path);
    if (it == m_announced.cend() || it.value()->members != members)
        return {};
    std::shared_ptr<PendingRead> read = it.value();
    m_announced.erase(it);
    read->taken = true;
    return read;
}

void DataSource::dropUntaken(const QList<std::shared_ptr<PendingRead>> &reads)
{
    for (const std::shared_ptr<PendingRead> &read : reads) {
        if (read->taken)
            continue;
        read->cancelled.store(true, std::memory_order_relaxed);
        const auto it = m_announced.constFind(read->path);
        if (it != m_announced.cend() && it.value() == read)
            m_announced.erase(it);
    }
}

void DataSource::resumeWaiter(const std::shared_ptr<PendingRead> &read)
{
    const std::coroutine_handle<> waiter = std::exchange(read->waiter, {});
    if (!waiter)
        return;
    // Coming from the event loop: a new time slice begins.
    m_timeSlice.start();
    waiter.resume();
}

bool DataSource::withinTimeSlice() const
{
    return m_timeSlice.isValid() && m_timeSlice.nsecsElapsed() < timeSliceNs;
}

Prefetch::Prefetch(Prefetch &&other) noexcept
    : m_source(std::move(other.m_source))
    , m_reads(std::move(other.m_reads))
{
    other.m_reads.clear();
}

Prefetch &Prefetch::operator=(Prefetch &&other) noexcept
{
    if (this != &other) {
        release();
        m_source = std::move(other.m_source);
        m_reads = std::move(other.m_reads);
        other.m_reads.clear();
    }
    return *this;
}

Prefetch::~Prefetch()
{
    release();
}

void Prefetch::release()
{
    if (m_source)
        m_source->dropUntaken(m_reads);
    m_reads.clear();
}

} // namespace zarno
