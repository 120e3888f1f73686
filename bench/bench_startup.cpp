// The planner's window from process start, as a player meets it (the embedded data, the desktop host):
//
// (a) process start to the first frame of the window;
// (b) process start to the end of the start-up load (the store no longer fetching) and to the archetype
//     select offering every archetype, with the resident memory at that point, and the longest the GUI
//     thread worked without a turn of its event loop between the first frame and the load's end;
// (c) choosing a primary powerset (catalogue loaded) to its card listing every one of its powers.
//
// (a) and (b) can only be taken once per process: they are reported as counters of the first run;
// bench/startup_runs.py runs the process five times for their median and best. It passes the
// monotonic clock's reading at launch in ZARNO_LAUNCHED_AT_NS, so that dynamic linking and static
// initialisation count too; without it the clock starts with the program's static initialisation.

#include "appstate/plannerstore.h"
#include "bench/guithreadwatch.h"
#include "catalogue/archetype.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "catalogue/powerset.h"
#include "data/embeddedpack.h"
#include "host/bundleassets.h"
#include "host/hostservices.h"
#include "ui/frame/plannerengine.h"
#include "ui/frame/qmlregistration.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

// The launcher's reading of the monotonic clock, or else one taken before main(), as close to the
// process start as the program itself can see.
const qint64 g_startNs = [] {
    const qint64 launchedAt = qgetenv("ZARNO_LAUNCHED_AT_NS").toLongLong();
    return launchedAt > 0 ? launchedAt : zarno::bench::clockNs(CLOCK_MONOTONIC);
}();

double msSinceStart()
{
    return double(zarno::bench::clockNs(CLOCK_MONOTONIC) - g_startNs) / 1e6;
}

/// The process's resident memory in MB; -1 where /proc does not tell it.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024;
    }
    return -1;
}

struct Planner {
    std::unique_ptr<zarno::DataSource> dataSource;
    std::unique_ptr<zarno::PlannerStore> store;
    std::unique_ptr<zarno::HostServices> host;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    double firstFrameMs = -1;
    double loadEndMs = -1;
    double archetypesMs = -1;
    double residentAfterLoadMb = -1;
    zarno::bench::GuiThreadWatch watch;
};

std::unique_ptr<Planner> g_planner;
/// Read while the application starts, as the program does it.
QFuture<std::optional<QByteArray>> g_fonts;

/// Starts the window as main() does and waits until the archetype select offers every archetype.
void startPlanner()
{
    const zarno::Bundle &bundle = zarno::embeddedBundle();
    g_planner = std::make_unique<Planner>();
    Planner &planner = *g_planner;
    planner.dataSource = std::make_unique<zarno::DataSource>(bundle);
    planner.store = std::make_unique<zarno::PlannerStore>(*planner.dataSource);
    planner.host = std::make_unique<zarno::HostServices>(zarno::HostServices::Presence::Desktop);
    zarno::installPlannerInstances(planner.store.get(), planner.host.get());
    planner.engine = std::make_unique<QQmlApplicationEngine>();
    zarno::setUpPlannerEngine(*planner.engine, bundle, *planner.host);
    const std::unique_ptr<QQmlComponent> typesAhead = zarno::loadMainWindowTypesAhead(*planner.engine);
    planner.store->loadSequence().readAhead();
    if (!zarno::registerBundleFonts(g_fonts))
        qFatal("The carried fonts cannot be loaded");
    QObject::connect(planner.engine.get(), &QQmlApplicationEngine::objectCreated, [&planner](QObject *object) {
        planner.window = qobject_cast<QQuickWindow *>(object);
        if (!planner.window)
            return;
        QObject::connect(planner.window, &QQuickWindow::frameSwapped, planner.window, [&planner] {
            if (planner.firstFrameMs >= 0)
                return;
            planner.firstFrameMs = msSinceStart();
            if (planner.loadEndMs < 0)
                planner.watch.start();
        });
    });
    QObject::connect(planner.store.get(), &zarno::PlannerStore::loadStateChanged, planner.store.get(), [&planner] {
        if (planner.store->loadState() == zarno::LoadState::Ready && planner.loadEndMs < 0) {
            planner.loadEndMs = msSinceStart();
            planner.watch.stop();
        }
    });
    planner.engine->load(zarno::mainWindowUrl());
    QQuickItem *archetypes = planner.window ? planner.window->findChild<QQuickItem *>(u"archetypeSelect"_s) : nullptr;
    const qsizetype expected = 15;
    if (!archetypes
        || !QTest::qWaitFor(
            [&] {
                return archetypes->property("count").toInt() == expected;
            },
            120000))
        qFatal("The archetype select never offered its archetypes");
    planner.archetypesMs = msSinceStart();
    planner.residentAfterLoadMb = residentMb();
    if (!QTest::qWaitFor(
            [&planner] {
                return planner.firstFrameMs >= 0;
            },
            5000))
        qFatal("The window never showed a frame");
}

void startUpToArchetypes(benchmark::State &state)
{
    for (auto _ : state) {
        if (!g_planner)
            startPlanner();
        state.SetIterationTime(g_planner->archetypesMs / 1000);
    }
    state.counters["first_frame_ms"] = g_planner->firstFrameMs;
    state.counters["load_end_ms"] = g_planner->loadEndMs;
    state.counters["archetypes_offered_ms"] = g_planner->archetypesMs;
    state.counters["rss_after_load_mb"] = g_planner->residentAfterLoadMb;
    state.counters["gui_busy_during_load_ms"] = g_planner->watch.maxBusyMs();
    state.counters["gui_gap_during_load_ms"] = g_planner->watch.maxGapMs();
}
BENCHMARK(startUpToArchetypes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// Chooses each primary powerset of the Scrapper in turn and waits until its card lists all its powers.
void primaryChosenToCardFilled(benchmark::State &state)
{
    if (!g_planner)
        startPlanner();
    zarno::PlannerStore &store = *g_planner->store;
    zarno::Archetype *scrapper = store.getArchetype(u"class_scrapper"_s);
    store.setArchetypeModel(scrapper);
    auto *card = g_planner->window->findChild<QQuickItem *>(u"primaryCard"_s);
    QQuickItem *list = card ? card->findChild<QQuickItem *>(u"powerList"_s) : nullptr;
    if (!list)
        qFatal("No primary card");
    qsizetype next = 0;
    for (auto _ : state) {
        zarno::Powerset *primary = scrapper->primaryPowersets()->at(next++ % scrapper->primaryPowersets()->size());
        if (primary == store.primaryModel())
            primary = scrapper->primaryPowersets()->at(next++ % scrapper->primaryPowersets()->size());
        const int powers = int(primary->powers()->size());
        QElapsedTimer timer;
        timer.start();
        store.setPrimaryModel(primary);
        // Shown: the list holds a row per power and the rows have their height.
        const bool shown = QTest::qWaitFor(
            [&] {
                return list->property("count").toInt() == powers && list->property("contentHeight").toReal() > 0;
            },
            10000);
        if (!shown)
            state.SkipWithError("The card never listed every power");
        g_planner->window->grabWindow();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(primaryChosenToCardFilled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    g_fonts = zarno::readBundleFonts(zarno::embeddedBundle());
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_planner.reset();
    zarno::installPlannerInstances(nullptr, nullptr);
    return 0;
}
