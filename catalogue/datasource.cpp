#include "catalogue/datasource.h"

#include <algorithm>
#include <coroutine>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

/// One read on its way through the worker; shared by the worker, the awaiting coroutine and a Prefetch.
struct PendingRead {
    QString path;
    QStringList members;
    DocumentForm form = DocumentForm::Json;
    /// Written by the worker before it sets `finished`.
    DocumentRead result;
    std::atomic<bool> finished = false;
    std::atomic<bool> cancelled = false;
    /// Set once a coroutine waits for the read: only then must the worker wake the GUI thread.
    std::atomic<bool> awaited = false;
    /// Started by prefetch(): once finished, its get() may complete without a turn of the event loop.
    bool announced = false;
    /// Guarded by DataSource::m_announcedMutex.
    bool taken = false;
    /// Touched on the GUI thread only.
    std::coroutine_handle<> waiter;
};

/// The reads one Prefetch announced, follow-ups included; guarded by DataSource::m_announcedMutex.
struct PrefetchGroup {
    QList<std::shared_ptr<PendingRead>> reads;
    bool dropped = false;
};

namespace {

// How long the GUI thread may go on with ready results before it lets the event loop run: well
// under a frame, so that the window keeps drawing while a load applies results back to back.
constexpr qint64 timeSliceNs = 4'000'000;

std::shared_ptr<const FollowUp> shared(FollowUp followUp)
{
    return followUp.paths ? std::make_shared<const FollowUp>(std::move(followUp)) : nullptr;
}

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
        m_read->awaited.store(true);
        // Finished already (or finishing now, unaware of us): schedule the resumption ourselves, after
        // the events that are waiting. Should the worker post its own as well, whichever comes first
        // resumes and the other finds no waiter.
        if (m_read->finished.load()) {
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
    // Decompressing and parsing cost several times what the GUI thread does with the results: two
    // workers take it at the pace of two cores, and the GUI thread still gets its share between
    // them, as the reads it awaits are always the oldest in the queue.
    m_workers.setMaxThreadCount(workerCount);
}

void DataSource::setActiveWorkers(int count)
{
    m_workers.setMaxThreadCount(std::clamp(count, 1, workerCount));
}

DataSource::~DataSource()
{
    {
        const QMutexLocker lock(&m_announcedMutex);
        m_closing = true;
        for (const std::shared_ptr<PendingRead> &read : std::as_const(m_announced))
            read->cancelled.store(true, std::memory_order_relaxed);
    }
    m_workers.clear();
    m_workers.waitForDone();
}

std::shared_ptr<PendingRead> DataSource::beginRead(const QString &path, const QStringList &members, DocumentForm form)
{
    ++m_readCount;
    Q_EMIT readRequested(path, form == DocumentForm::PowerFile ? powerFileMembers() : members);
    std::shared_ptr<PendingRead> read = takeAnnounced(path, members, form);
    return read ? read : startRead(path, members, form);
}

QCoro::Task<DocumentRead> DataSource::read(QString path, QStringList members, DocumentForm form)
{
    const std::shared_ptr<PendingRead> pending = beginRead(path, members, form);
    ReadAwaiter completion(this, pending);
    co_await completion;
    if (!pending->result.error.isEmpty())
        throw DataSourceError(path, pending->result.error);
    co_return std::move(pending->result);
}

QCoro::Task<QJsonDocument> DataSource::get(QString path, QStringList members)
{
    // GCC 12: no temporary with a destructor inside a co_await expression.
    const QCoro::Task<DocumentRead> reading = read(std::move(path), std::move(members), DocumentForm::Json);
    DocumentRead result = co_await reading;
    co_return std::move(result.document);
}

QCoro::Task<PowerFileValues> DataSource::getPowerFile(QString path)
{
    // GCC 12: no temporary with a destructor inside a co_await expression.
    const QCoro::Task<DocumentRead> reading = read(std::move(path), {}, DocumentForm::PowerFile);
    DocumentRead result = co_await reading;
    co_return std::move(result.powerFile);
}

QCoro::Task<ArchetypeFileValues> DataSource::getArchetypeFile(QString path, QStringList members)
{
    const QCoro::Task<DocumentRead> reading = read(std::move(path), std::move(members), DocumentForm::ArchetypeFile);
    DocumentRead result = co_await reading;
    co_return ArchetypeFileValues{std::move(result.document), std::move(result.archetypeTables)};
}

QCoro::Task<SetFileValues> DataSource::getSetFile(QString path)
{
    const QCoro::Task<DocumentRead> reading = read(std::move(path), {}, DocumentForm::SetFile);
    DocumentRead result = co_await reading;
    co_return std::move(result.setFile);
}

Prefetch DataSource::announced(const QStringList &paths, const QStringList &members, DocumentForm form, const std::shared_ptr<const FollowUp> &followUp)
{
    Prefetch prefetch;
    prefetch.m_source = this;
    prefetch.m_group = std::make_shared<PrefetchGroup>();
    announce(paths, members, form, followUp, prefetch.m_group);
    return prefetch;
}

Prefetch DataSource::prefetch(const QStringList &paths, const QStringList &members, FollowUp followUp)
{
    return announced(paths, members, DocumentForm::Json, shared(std::move(followUp)));
}

Prefetch DataSource::prefetchPowerFiles(const QStringList &paths)
{
    return announced(paths, {}, DocumentForm::PowerFile, nullptr);
}

Prefetch DataSource::prefetchArchetypeFiles(const QStringList &paths, const QStringList &members)
{
    return announced(paths, members, DocumentForm::ArchetypeFile, nullptr);
}

Prefetch DataSource::prefetchSetFiles(const QStringList &paths, FollowUp followUp)
{
    return announced(paths, {}, DocumentForm::SetFile, shared(std::move(followUp)));
}

void DataSource::announce(const QStringList &paths, const QStringList &members, DocumentForm form, const std::shared_ptr<const FollowUp> &followUp,
    const std::shared_ptr<PrefetchGroup> &group)
{
    const QMutexLocker lock(&m_announcedMutex);
    if (group->dropped || m_closing)
        return;
    for (const QString &path : paths) {
        if (m_announced.contains(path))
            continue;
        auto read = std::make_shared<PendingRead>();
        read->path = path;
        read->members = members;
        read->form = form;
        read->announced = true;
        m_announced.insert(path, read);
        group->reads.append(read);
        enqueue(read, followUp, group, ReadPriority::Announced);
    }
}

std::shared_ptr<PendingRead> DataSource::startRead(const QString &path, const QStringList &members, DocumentForm form)
{
    auto read = std::make_shared<PendingRead>();
    read->path = path;
    read->members = members;
    read->form = form;
    enqueue(read, nullptr, nullptr, ReadPriority::Awaited);
    return read;
}

void DataSource::enqueue(const std::shared_ptr<PendingRead> &read, const std::shared_ptr<const FollowUp> &followUp, const std::shared_ptr<PrefetchGroup> &group,
    ReadPriority priority)
{
    const auto work = [this, read, followUp, group] {
        if (read->cancelled.load(std::memory_order_relaxed))
            return;
        read->result = readDocument(m_bundle, read->path, read->members, read->form);
        m_workerReadCount.fetch_add(1, std::memory_order_relaxed);
        // The files this one names go into the queue before the GUI thread even sees it.
        if (followUp && read->result.error.isEmpty())
            announce(followUp->paths(read->result), followUp->members, followUp->form, followUp->then, group);
        read->finished.store(true);
        // A read that nobody awaits yet is picked up by its get() without a wake-up.
        if (read->awaited.load()) {
            QMetaObject::invokeMethod(
                this,
                [this, read] {
                    resumeWaiter(read);
                },
                Qt::QueuedConnection);
        }
    };
    // First in first out within a priority: reads start in the order they were started.
    m_workers.start(work, int(priority));
}

std::shared_ptr<PendingRead> DataSource::takeAnnounced(const QString &path, const QStringList &members, DocumentForm form)
{
    const QMutexLocker lock(&m_announcedMutex);
    const auto it = m_announced.constFind(path);
    if (it == m_announced.cend() || it.value()->members != members || it.value()->form != form)
        return {};
    std::shared_ptr<PendingRead> read = it.value();
    m_announced.erase(it);
    read->taken = true;
    return read;
}

void DataSource::dropUntaken(const std::shared_ptr<PrefetchGroup> &group)
{
    const QMutexLocker lock(&m_announcedMutex);
    group->dropped = true;
    for (const std::shared_ptr<PendingRead> &read : std::as_const(group->reads)) {
        if (read->taken)
            continue;
        read->cancelled.store(true, std::memory_order_relaxed);
        const auto it = m_announced.constFind(read->path);
        if (it != m_announced.cend() && it.value() == read)
            m_announced.erase(it);
    }
    group->reads.clear();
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
    , m_group(std::move(other.m_group))
{
}

Prefetch &Prefetch::operator=(Prefetch &&other) noexcept
{
    if (this != &other) {
        release();
        m_source = std::move(other.m_source);
        m_group = std::move(other.m_group);
    }
    return *this;
}

Prefetch::~Prefetch()
{
    release();
}

void Prefetch::release()
{
    if (m_source && m_group)
        m_source->dropUntaken(m_group);
    m_group.reset();
}

} // namespace zarno
