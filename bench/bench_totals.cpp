// The totals of a full build, recomputed: "Scrapper - Dark-Shield.mbd" (24 powers, 25 sets, with its
// incarnates and accolades) imported into the fully loaded catalogue. The target is under 2 ms; the
// totals card's whole update after a change (recompute, rows, announcement) must stay far inside a 16 ms frame.
#include "bench/loadedsample.h"
#include "totals/totalscalculator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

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

/// One change of the build as the window sees it: a switch flipped, then the turn of the event loop
/// in which the totals model recomputes and announces its rows.
void BM_TotalsModelUpdate(benchmark::State &state)
{
    BuildSlotEntry *position = g_store->build().buildSlots.first();
    int announcements = 0;
    const QMetaObject::Connection counting = QObject::connect(g_store->totals(), &TotalsModel::changed, [&announcements] {
        ++announcements;
    });
    for (auto _ : state) {
        g_store->setIncludedInTotals(position, !position->statInclude());
        QCoreApplication::processEvents();
    }
    QObject::disconnect(counting);
    if (announcements != state.iterations())
        state.SkipWithError("the model did not announce every change");
}
BENCHMARK(BM_TotalsModelUpdate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnSample(argc, argv, QStringLiteral("Scrapper - Dark-Shield.mbd"), [](PlannerStore &store) {
        g_store = &store;
        const BuildTotals totals = computeBuildTotals(store.build(), store.archetypeModel(), store.catalogue());
        std::printf("powers: %lld, melee defense: %.4f\n", static_cast<long long>(totals.powers.size()), totals.defense[int(DefenseType::Melee)]);
    });
}
