#pragma once

#include <QCoroTask>
#include <QHash>

#include <coroutine>
#include <memory>
#include <vector>

namespace zarno {

/**
 * @brief Lets one call at a time work on a record.
 *
 * A loader that fills a record in several steps, with reads in between, enters the guard for that
 * record; a second call that overlaps waits until the first has left and then starts over, so it sees
 * what the first one did (a listed powerset, a loaded set) instead of filling the record a second time.
 * All on the GUI thread.
 */
class RecordGuard
{
    struct Waiters {
        std::vector<std::coroutine_handle<>> handles;
    };

public:
    /** @brief Holds a record for its call; leaving wakes the calls that wait for it. Move-only. */
    class Turn
    {
    public:
        Turn(Turn &&other) noexcept;
        Turn &operator=(Turn &&) = delete;
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn();

    private:
        friend class RecordGuard;
        Turn(RecordGuard *guard, const void *record);

        RecordGuard *m_guard;
        const void *m_record;
    };

    RecordGuard() = default;
    RecordGuard(const RecordGuard &) = delete;
    RecordGuard &operator=(const RecordGuard &) = delete;

    /// Waits until no other call holds @p record, then holds it until the turn is dropped.
    [[nodiscard]] QCoro::Task<Turn> enter(const void *record);

    /// True while a call holds @p record.
    [[nodiscard]] bool isHeld(const void *record) const
    {
        return m_held.contains(record);
    }

private:
    class WaitAwaiter;
    void leave(const void *record);

    QHash<const void *, std::shared_ptr<Waiters>> m_held;
};

} // namespace zarno
