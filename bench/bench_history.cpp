// The undo history of a full build: "Scrapper - Dark-Shield.mbd" imported into the fully loaded
// catalogue. Recording a step and undoing one must each fit well within a frame; 200 steps of the
// full build must add less than 10 MB of resident memory (the counter history_rss_mb).
#include "bench/loadedsample.h"
#include "document/buildhistory.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace zarno;

namespace {

PlannerStore *g_store = nullptr;

/// A slot holding an enhancement, which the steps clear and fill again.
EnhancementSlot *slottedEnhancement()
{
    for (BuildSlotEntry *position : g_store->build().buildSlots) {
        for (EnhancementSlot *slot : *position->enhancementSlots()) {
            if (!slot->boost()->label().isEmpty())
                return slot;
        }
    }
    return nullptr;
}

/// The resident memory of this process in bytes, from /proc (0 where there is none).
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : 0;
}

/// 200 steps of the full build: what they add to the resident memory. Registered first, so that it
/// runs on a heap that no other benchmark has grown.
void BM_HistoryOf200Steps(benchmark::State &state)
{
    EnhancementSlot *slot = slottedEnhancement();
    Boost *piece = slot ? slot->boost() : nullptr;
    if (!slot) {
        state.SkipWithError("The build has no enhancement");
        return;
    }
    double grownMegabytes = 0;
    for (auto _ : state) {
        g_store->history()->reset();
        const qint64 before = residentBytes();
        for (int step = 0; step < BuildHistory::defaultMaximumSteps; ++step) {
            g_store->document().edit(QStringLiteral("Slot"), [&] {
                slot->setBoost(slot->boost() == piece ? blankBoost() : piece);
            });
        }
        grownMegabytes = double(residentBytes() - before) / (1024.0 * 1024.0);
    }
    slot->setBoost(piece);
    g_store->history()->reset();
    state.counters["history_rss_mb"] = grownMegabytes;
}
BENCHMARK(BM_HistoryOf200Steps)->Unit(benchmark::kMillisecond)->Iterations(1);

/// One edit of the full build and its step.
void BM_RecordStep(benchmark::State &state)
{
    EnhancementSlot *slot = slottedEnhancement();
    Boost *piece = slot ? slot->boost() : nullptr;
    if (!slot) {
        state.SkipWithError("The build has no enhancement");
        return;
    }
    for (auto _ : state) {
        g_store->document().edit(QStringLiteral("Slot"), [&] {
            slot->setBoost(slot->boost() == piece ? blankBoost() : piece);
        });
    }
    slot->setBoost(piece);
    g_store->history()->reset();
}
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMicrosecond);

/// An undo and a redo of a step of the full build.
void BM_UndoAndRedo(benchmark::State &state)
{
    EnhancementSlot *slot = slottedEnhancement();
    if (!slot) {
        state.SkipWithError("The build has no enhancement");
        return;
    }
    g_store->clearEnhancementSlotFrom(g_store->build().buildSlots.first(), slot);
    g_store->emptyBuildSlot(g_store->build().buildSlots.first());
    for (auto _ : state) {
        g_store->undo();
        g_store->redo();
    }
    g_store->undo();
    g_store->history()->reset();
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnSample(argc, argv, QStringLiteral("Scrapper - Dark-Shield.mbd"), [](PlannerStore &store) {
        g_store = &store;
        g_store->history()->reset();
    });
}
