#include "catalogue/recordguard.h"

#include <QCoreApplication>

namespace zarno {

class RecordGuard::WaitAwaiter
{
public:
    explicit WaitAwaiter(std::shared_ptr<Waiters> waiters)
        : m_waiters(std::move(waiters))
    {
    }
    [[nodiscard]] bool await_ready() const noexcept
    {
        return false;
    }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_waiters->handles.push_back(handle);
    }
    void await_resume() const noexcept
    {
    }

private:
    std::shared_ptr<Waiters> m_waiters;
};

RecordGuard::Turn::Turn(RecordGuard *guard, const void *record)
    : m_guard(guard)
    , m_record(record)
{
}

RecordGuard::Turn::Turn(Turn &&other) noexcept
    : m_guard(std::exchange(other.m_guard, nullptr))
    , m_record(other.m_record)
{
}

RecordGuard::Turn::~Turn()
{
    if (m_guard)
        m_guard->leave(m_record);
}

QCoro::Task<RecordGuard::Turn> RecordGuard::enter(const void *record)
{
    while (const std::shared_ptr<Waiters> waiters = m_held.value(record)) {
        WaitAwaiter turnEnded(waiters);
        co_await turnEnded;
    }
    m_held.insert(record, std::make_shared<Waiters>());
    co_return Turn(this, record);
}

void RecordGuard::leave(const void *record)
{
    const std::shared_ptr<Waiters> waiters = m_held.take(record);
    // Wake the waiters from the event loop, not from inside the call that is ending (which may be
    // unwinding a failure); the first to run takes the record, the others wait again.
    for (const std::coroutine_handle<> handle : waiters->handles) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [handle] {
                handle.resume();
            },
            Qt::QueuedConnection);
    }
}

} // namespace zarno
