// The set bonuses of a full build, recomputed: "Scrapper - Dark-Shield.mbd" (24 powers, 25 sets)
// imported into the fully loaded catalogue. The target is under 1 ms for the summary and for what the
// view reads of it.
#include "bench/loadedsample.h"
#include "setbonuses/setbonussummary.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace zarno;

namespace {

PlannerStore *g_store = nullptr;

void BM_SummarizeSetBonuses(benchmark::State &state)
{
    for (auto _ : state) {
        SetBonusSummary summary = summarizeSetBonuses(g_store->build());
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_SummarizeSetBonuses)->Unit(benchmark::kMicrosecond);

/// A change of one slot as the view sees it: the recompute, then the lists the view reads.
void BM_RecomputeForTheView(benchmark::State &state)
{
    EnhancementSlot *slot = nullptr;
    for (BuildSlotEntry *position : g_store->build().buildSlots) {
        if (position->enhancementSlots()->count() > 1)
            slot = position->enhancementSlots()->at(1);
    }
    if (!slot) {
        state.SkipWithError("The build has no power with two enhancement slots");
        return;
    }
    Boost *piece = slot->boost();
    const SetBonusModel *model = g_store->setBonuses();
    for (auto _ : state) {
        slot->setBoost(slot->boost() == piece ? blankBoost() : piece);
        // The models take the recomputed bonuses at the next turn of the event loop.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(model->totals()->rowCount());
    }
    slot->setBoost(piece);
}
BENCHMARK(BM_RecomputeForTheView)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnSample(argc, argv, QStringLiteral("Scrapper - Dark-Shield.mbd"), [](PlannerStore &store) {
        g_store = &store;
        std::printf("sets slotted: %lld\n", static_cast<long long>(summarizeSetBonuses(store.build()).sets.size()));
    });
}
