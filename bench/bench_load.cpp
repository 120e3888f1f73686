// The start-up load against its floor.
//
// (a) fetchDatabase with load mode 1 on the carried pack, with a 1 ms timer on the GUI thread that
//     measures the longest time the event loop could not run (the GUI-thread gap);
// (b) the floor: the same reads (the leveling table included), decompressed and parsed one after
//     another on one thread, with nothing else to do.
// After both, the ratio a/b: how much the load costs beyond decompressing and parsing its files.

#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "catalogue/documentreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace zarno;

namespace {

struct Request {
    QString path;
    QStringList members;
};

struct Totals {
    double seconds = 0;
    double best = 0;
    qint64 iterations = 0;

    void add(double runSeconds)
    {
        seconds += runSeconds;
        best = iterations == 0 ? runSeconds : std::min(best, runSeconds);
        ++iterations;
    }
    [[nodiscard]] double mean() const
    {
        return iterations > 0 ? seconds / double(iterations) : 0;
    }
};

const Bundle &carriedPack()
{
    static const std::unique_ptr<Bundle> bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
    return *bundle;
}

QList<Request> g_requests;
Totals g_load;
Totals g_floor;
double g_maxGapMs = 0;
double g_maxBusyMs = 0;

/// CPU time of the calling thread: unlike the wall clock, it does not count time the thread waited
/// for a core that other processes held.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct LoadRun {
    double seconds = 0;
    double maxGapMs = 0;
    double maxBusyMs = 0;
    int reads = 0;
    QList<Request> requests;
};

LoadRun runLoad()
{
    LoadRun run;
    DataSource source(carriedPack());
    QObject::connect(&source, &DataSource::readRequested, &source, [&run](const QString &path, const QStringList &members) {
        run.requests.append({path, members});
    });
    PlannerStore store(source);
    QCoro::waitFor(fetchBuildLevels(store.build(), store.dataSource()));
    store.setFetchLoadType(1);

    // The event loop runs this every millisecond it gets the chance; a longer gap between two
    // runs is time the GUI thread was held.
    QElapsedTimer clock;
    qint64 lastTickNs = 0;
    qint64 lastTickCpuNs = threadCpuNs();
    qint64 maxGapNs = 0;
    qint64 maxBusyNs = 0;
    const auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 cpuNow = threadCpuNs();
        maxGapNs = std::max(maxGapNs, now - lastTickNs);
        maxBusyNs = std::max(maxBusyNs, cpuNow - lastTickCpuNs);
        lastTickNs = now;
        lastTickCpuNs = cpuNow;
    };
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, tick);

    clock.start();
    ticker.start();
    QCoro::waitFor(store.loadSequence().fetchDatabase());
    const qint64 elapsedNs = clock.nsecsElapsed();
    ticker.stop();
    tick();

    run.seconds = double(elapsedNs) / 1e9;
    run.maxGapMs = double(maxGapNs) / 1e6;
    run.maxBusyMs = double(maxBusyNs) / 1e6;
    run.reads = source.readCount();
    return run;
}

void fetchDatabaseModeOne(benchmark::State &state)
{
    for (auto _ : state) {
        const LoadRun run = runLoad();
        state.SetIterationTime(run.seconds);
        g_load.add(run.seconds);
        g_maxGapMs = std::max(g_maxGapMs, run.maxGapMs);
        g_maxBusyMs = std::max(g_maxBusyMs, run.maxBusyMs);
        state.counters["reads"] = run.reads;
    }
    state.counters["max_gui_gap_ms"] = g_maxGapMs;
    state.counters["max_gui_busy_ms"] = g_maxBusyMs;
}
BENCHMARK(fetchDatabaseModeOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void decodeFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const Request &request : std::as_const(g_requests)) {
            const DocumentRead read = readDocument(carriedPack(), request.path, request.members);
            benchmark::DoNotOptimize(read.document);
        }
        g_floor.add(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["entries"] = double(g_requests.size());
}
BENCHMARK(decodeFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!carriedPack().isValid()) {
        std::fputs("bench_load: the carried pack cannot be opened\n", stderr);
        return 1;
    }
    // One load first: it records the reads the floor repeats, and warms the pack's pages.
    g_requests = runLoad().requests;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (g_load.iterations > 0 && g_floor.iterations > 0) {
        // The best runs are the ones other processes disturbed least.
        std::printf("load a: %.1f ms mean, %.1f ms best; floor b: %.1f ms mean, %.1f ms best (%lld entries)\n"
                    "ratio a/b: %.2f of the means, %.2f of the best runs\n"
                    "max GUI-thread gap: %.1f ms wall clock; longest GUI-thread CPU work between two turns of the event loop: %.1f ms\n",
            g_load.mean() * 1e3, g_load.best * 1e3, g_floor.mean() * 1e3, g_floor.best * 1e3, static_cast<long long>(g_requests.size()),
            g_load.mean() / g_floor.mean(), g_load.best / g_floor.best, g_maxGapMs, g_maxBusyMs);
    }
    return 0;
}
