// The start-up load against its floor.
//
// (a) fetchDatabase with load mode 1 on the carried pack, with a 1 ms timer on the GUI thread that
//     measures the longest time the event loop could not run (the GUI-thread gap);
// (b) the hardware floor: the same reads (the leveling table included), Brotli-decompressed and
//     parsed by simdjson one after another on one thread, building nothing;
// (c) the JSON-value floor: the same reads turned into the QJsonDocuments that get() hands out, on
//     one thread, with nothing else to do.
// After all three, the ratios a/b and a/c: how much the load costs beyond what the hardware must do,
// and beyond decoding its files into JSON values.

#include "appstate/plannerstore.h"
#include "bench/guithreadwatch.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "catalogue/documentreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace zarno;
using namespace zarno::bench;

namespace {

struct Request {
    QString path;
    QStringList members;
};

/// Wall-clock seconds and CPU seconds of the runs of one benchmark. On a shared machine the wall clock
/// counts the time other processes held the cores; CPU time does not, and stays comparable.
struct Totals {
    double seconds = 0;
    double best = 0;
    double cpuSeconds = 0;
    double bestCpu = 0;
    qint64 iterations = 0;

    void add(double runSeconds, double runCpuSeconds)
    {
        seconds += runSeconds;
        cpuSeconds += runCpuSeconds;
        best = iterations == 0 ? runSeconds : std::min(best, runSeconds);
        bestCpu = iterations == 0 ? runCpuSeconds : std::min(bestCpu, runCpuSeconds);
        ++iterations;
    }
    [[nodiscard]] double mean() const
    {
        return iterations > 0 ? seconds / double(iterations) : 0;
    }
    [[nodiscard]] double meanCpu() const
    {
        return iterations > 0 ? cpuSeconds / double(iterations) : 0;
    }
};

const Bundle &carriedPack()
{
    static const std::unique_ptr<Bundle> bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
    return *bundle;
}

QList<Request> g_requests;
Totals g_load;
/// The load's wall clock with the GUI thread's CPU time.
Totals g_loadGui;
Totals g_hardwareFloor;
Totals g_jsonValueFloor;
double g_maxGapMs = 0;
double g_maxBusyMs = 0;

struct LoadRun {
    double seconds = 0;
    /// Of every thread of the process: the GUI thread and the workers.
    double cpuSeconds = 0;
    double guiCpuSeconds = 0;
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

    GuiThreadWatch watch;
    QElapsedTimer clock;
    const qint64 processCpuAtStart = clockNs(CLOCK_PROCESS_CPUTIME_ID);
    const qint64 guiCpuAtStart = clockNs();
    clock.start();
    watch.start();
    QCoro::waitFor(store.loadSequence().fetchDatabase());
    const qint64 elapsedNs = clock.nsecsElapsed();
    run.cpuSeconds = double(clockNs(CLOCK_PROCESS_CPUTIME_ID) - processCpuAtStart) / 1e9;
    run.guiCpuSeconds = double(clockNs() - guiCpuAtStart) / 1e9;
    watch.stop();

    run.seconds = double(elapsedNs) / 1e9;
    run.maxGapMs = watch.maxGapMs();
    run.maxBusyMs = watch.maxBusyMs();
    run.reads = source.readCount();
    return run;
}

void fetchDatabaseModeOne(benchmark::State &state)
{
    for (auto _ : state) {
        const LoadRun run = runLoad();
        state.SetIterationTime(run.seconds);
        g_load.add(run.seconds, run.cpuSeconds);
        g_loadGui.add(run.seconds, run.guiCpuSeconds);
        g_maxGapMs = std::max(g_maxGapMs, run.maxGapMs);
        g_maxBusyMs = std::max(g_maxBusyMs, run.maxBusyMs);
        state.counters["reads"] = run.reads;
    }
    state.counters["max_gui_gap_ms"] = g_maxGapMs;
    state.counters["max_gui_busy_ms"] = g_maxBusyMs;
}
BENCHMARK(fetchDatabaseModeOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void hardwareFloor(benchmark::State &state)
{
    // The DOM parser validates the whole text and builds only its tape; on-demand parsing defers the
    // work to the reads of values, so a floor built on it would measure less than the load must do.
    simdjson::dom::parser parser;
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuAtStart = clockNs();
        for (const Request &request : std::as_const(g_requests)) {
            const std::optional<BundleAnswer> answer = carriedPack().answer(request.path);
            if (!answer || answer->missed)
                continue;
            simdjson::dom::element root;
            if (parser.parse(answer->content.constData(), size_t(answer->content.size())).get(root) != simdjson::SUCCESS)
                state.SkipWithError("an entry does not parse");
            benchmark::DoNotOptimize(root);
            bytes += answer->content.size();
        }
        g_hardwareFloor.add(double(timer.nsecsElapsed()) / 1e9, double(clockNs() - cpuAtStart) / 1e9);
    }
    state.counters["entries"] = double(g_requests.size());
    state.counters["json_mb"] = double(bytes) / 1e6;
}
BENCHMARK(hardwareFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

void jsonValueFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuAtStart = clockNs();
        for (const Request &request : std::as_const(g_requests)) {
            const DocumentRead read = readDocument(carriedPack(), request.path, request.members);
            benchmark::DoNotOptimize(read.document);
        }
        g_jsonValueFloor.add(double(timer.nsecsElapsed()) / 1e9, double(clockNs() - cpuAtStart) / 1e9);
    }
    state.counters["entries"] = double(g_requests.size());
}
BENCHMARK(jsonValueFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

void printAgainst(const char *name, const Totals &floor)
{
    std::printf("%s: %.1f ms mean, %.1f ms best (CPU %.1f ms mean, %.1f ms best)\n"
                "  load / this floor: wall clock %.2f of the means, %.2f of the best runs; GUI-thread CPU %.2f of the means\n",
        name, floor.mean() * 1e3, floor.best * 1e3, floor.meanCpu() * 1e3, floor.bestCpu * 1e3, g_load.mean() / floor.mean(), g_load.best / floor.best,
        g_loadGui.meanCpu() / floor.meanCpu());
}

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

    if (g_load.iterations > 0 && g_hardwareFloor.iterations > 0 && g_jsonValueFloor.iterations > 0) {
        // The best runs are the ones other processes disturbed least.
        std::printf("load: %.1f ms mean, %.1f ms best (%lld entries); CPU of all threads %.1f ms mean, of the GUI thread %.1f ms mean\n", g_load.mean() * 1e3,
            g_load.best * 1e3, static_cast<long long>(g_requests.size()), g_load.meanCpu() * 1e3, g_loadGui.meanCpu() * 1e3);
        printAgainst("hardware floor (decompress + simdjson, one thread)", g_hardwareFloor);
        printAgainst("JSON-value floor (decompress + QJsonDocument, one thread)", g_jsonValueFloor);
        std::printf(
            "max GUI-thread gap: %.1f ms wall clock; longest GUI-thread CPU work between two turns of the event loop: %.1f ms\n", g_maxGapMs, g_maxBusyMs);
    }
    return 0;
}
