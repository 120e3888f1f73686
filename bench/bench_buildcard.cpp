// The import of a whole build into a shown build card.
//
// The planner's window is shown offscreen with the catalogue loaded; each run imports
// "Scrapper - Dark-Shield.mbd" through the store's import of a build file (what the card's "Upload
// Build" starts once the file is picked) into the empty build, and counts until the card has drawn its first frame after the import.
// A 1 ms timer on the GUI thread measures the longest stretch of GUI-thread work between two turns of
// the event loop; frames are timed from the start of their animation step to their swap.
// The first run reads the enhancement sets the build names (cold); later runs find them read (warm).

#include "appstate/plannerstore.h"
#include "bench/guithreadwatch.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "host/bundleassets.h"
#include "host/hostservices.h"
#include "ui/frame/plannerengine.h"
#include "ui/frame/qmlregistration.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace zarno;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Planner {
    std::unique_ptr<Bundle> bundle;
    std::unique_ptr<DataSource> source;
    std::unique_ptr<PlannerStore> store;
    std::unique_ptr<HostServices> host;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QUrl buildFile;
};

struct ImportRun {
    double completeMs = 0;
    double maxBusyMs = 0;
    double maxFrameMs = 0;
    int frames = 0;
};

Planner *g_planner = nullptr;
ImportRun g_cold;
ImportRun g_warmWorst;
double g_warmBestMs = 0;

void waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

bool openPlanner(Planner &planner)
{
    planner.bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
    if (!planner.bundle || !loadBundleFonts(*planner.bundle))
        return false;
    planner.buildFile = QUrl::fromLocalFile(QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd"));
    planner.source = std::make_unique<DataSource>(*planner.bundle);
    planner.store = std::make_unique<PlannerStore>(*planner.source);
    planner.host = std::make_unique<HostServices>(HostServices::Presence::Desktop);
    installPlannerInstances(planner.store.get(), planner.host.get());
    planner.engine = std::make_unique<QQmlApplicationEngine>();
    setUpPlannerEngine(*planner.engine, *planner.bundle, *planner.host);
    planner.engine->load(mainWindowUrl());
    if (planner.engine->rootObjects().size() != 1)
        return false;
    planner.window = qobject_cast<QQuickWindow *>(planner.engine->rootObjects().constFirst());
    if (!planner.window)
        return false;
    planner.window->resize(1280, 800);
    // The card lays the build out when it is first shown; the catalogue load maps the inherent powers into it.
    while (planner.store->buildSlots()->count() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    planner.store->setFetchLoadType(1);
    QCoro::waitFor(planner.store->loadSequence().fetchDatabase());
    waitForFrame(planner.window);
    return true;
}

ImportRun importIntoTheCard(Planner &planner)
{
    planner.store->emptyBuild();
    waitForFrame(planner.window);

    ImportRun run;
    QElapsedTimer clock;
    bench::GuiThreadWatch watch;

    qint64 frameStartNs = -1;
    qint64 maxFrameNs = 0;
    const QMetaObject::Connection frameStart = QObject::connect(planner.window, &QQuickWindow::afterAnimating, [&] {
        frameStartNs = clock.nsecsElapsed();
    });
    const QMetaObject::Connection frameEnd = QObject::connect(planner.window, &QQuickWindow::frameSwapped, [&] {
        if (frameStartNs >= 0)
            maxFrameNs = std::max(maxFrameNs, clock.nsecsElapsed() - frameStartNs);
        ++run.frames;
    });

    clock.start();
    watch.start();
    QCoro::Task<BuildFileImport> import = planner.store->mbdImporter().importFile(planner.buildFile);
    if (!QCoro::waitFor(import).report)
        std::fputs("bench_buildcard: the build file was not imported\n", stderr);
    waitForFrame(planner.window);
    run.completeMs = double(clock.nsecsElapsed()) / 1e6;
    watch.stop();
    QObject::disconnect(frameStart);
    QObject::disconnect(frameEnd);
    run.maxBusyMs = watch.maxBusyMs();
    run.maxFrameMs = double(maxFrameNs) / 1e6;
    return run;
}

void importScrapperIntoShownCard(benchmark::State &state)
{
    for (auto _ : state) {
        const ImportRun run = importIntoTheCard(*g_planner);
        state.SetIterationTime(run.completeMs / 1e3);
        g_warmBestMs = g_warmBestMs == 0 ? run.completeMs : std::min(g_warmBestMs, run.completeMs);
        g_warmWorst.completeMs = std::max(g_warmWorst.completeMs, run.completeMs);
        g_warmWorst.maxBusyMs = std::max(g_warmWorst.maxBusyMs, run.maxBusyMs);
        g_warmWorst.maxFrameMs = std::max(g_warmWorst.maxFrameMs, run.maxFrameMs);
        state.counters["frames"] = run.frames;
    }
    state.counters["max_gui_busy_ms"] = g_warmWorst.maxBusyMs;
    state.counters["max_frame_ms"] = g_warmWorst.maxFrameMs;
}
BENCHMARK(importScrapperIntoShownCard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The import's notifications and the console lines of every step would drown the figures.
    qputenv("QT_LOGGING_RULES", "zarno.*=false");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Planner planner;
    if (!openPlanner(planner)) {
        std::fputs("bench_buildcard: the planner's window could not be opened\n", stderr);
        return 1;
    }
    g_planner = &planner;
    g_cold = importIntoTheCard(planner);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("cold import (sets read on the way): complete after %.1f ms, longest GUI-thread work %.1f ms, longest frame %.1f ms\n"
                "warm imports: complete after %.1f ms best, %.1f ms worst; longest GUI-thread work %.1f ms, longest frame %.1f ms\n",
        g_cold.completeMs, g_cold.maxBusyMs, g_cold.maxFrameMs, g_warmBestMs, g_warmWorst.completeMs, g_warmWorst.maxBusyMs, g_warmWorst.maxFrameMs);
    planner.engine.reset();
    installPlannerInstances(nullptr, nullptr);
    return 0;
}
