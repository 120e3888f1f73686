// How long the GUI thread works without letting its event loop run.

#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>

namespace zarno::bench {

/// Reading of @p clock in nanoseconds. The thread's CPU clock, unlike the wall clock, does not count
/// time the thread waited for a core that other processes held.
inline qint64 clockNs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

/**
 * A 1 ms timer on the calling (GUI) thread: its event loop runs the timer every millisecond it gets
 * the chance, so a longer stretch between two runs is time the thread was held. The gap counts the
 * wall clock, time without a core included; the busy figure only the thread's own CPU time.
 */
class GuiThreadWatch
{
public:
    GuiThreadWatch()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
            tick();
        });
    }

    void start()
    {
        m_clock.start();
        m_lastTickNs = 0;
        m_lastTickCpuNs = clockNs();
        m_ticker.start();
    }

    void stop()
    {
        if (!m_ticker.isActive())
            return;
        m_ticker.stop();
        tick();
    }

    [[nodiscard]] double maxGapMs() const
    {
        return double(m_maxGapNs) / 1e6;
    }
    [[nodiscard]] double maxBusyMs() const
    {
        return double(m_maxBusyNs) / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 cpuNow = clockNs();
        m_maxGapNs = std::max(m_maxGapNs, now - m_lastTickNs);
        m_maxBusyNs = std::max(m_maxBusyNs, cpuNow - m_lastTickCpuNs);
        m_lastTickNs = now;
        m_lastTickCpuNs = cpuNow;
    }

    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_lastTickNs = 0;
    qint64 m_lastTickCpuNs = 0;
    qint64 m_maxGapNs = 0;
    qint64 m_maxBusyNs = 0;
};

} // namespace zarno::bench
