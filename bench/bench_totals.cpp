// The totals of a full build, recomputed: "Scrapper - Dark-Shield.mbd" (24 powers, 25 sets, with its
// incarnates and accolades) imported into the fully loaded catalogue. The target is under 2 ms.
#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "totals/totalscalculator.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace zarno;

namespace {

PlannerStore *g_store = nullptr;

void BM_ComputeBuildTotals(benchmark::State &state)
{
    for (auto _ : state) {
        BuildTotals totals = computeBuildTotals(g_store->build(), g_store->archetypeModel(), g_store->catalogue());
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_ComputeBuildTotals)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::unique_ptr<Bundle> bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
    DataSource source(*bundle);
    PlannerStore store(source);
    store.setShowDebugConsoleErrors(false);
    store.setFetchLoadType(1);
    QCoro::waitFor(fetchBuildLevels(store.build(), store.dataSource()));
    QCoro::waitFor(store.loadSequence().fetchDatabase());
    const BuildFileImport imported
        = QCoro::waitFor(store.mbdImporter().importFile(QUrl::fromLocalFile(QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd"))));
    if (!imported.report) {
        std::fprintf(stderr, "the build did not import\n");
        return 1;
    }
    g_store = &store;
    const BuildTotals totals = computeBuildTotals(store.build(), store.archetypeModel(), store.catalogue());
    std::printf("powers: %lld, melee defense: %.4f\n", static_cast<long long>(totals.powers.size()), totals.defense[int(DefenseType::Melee)]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
