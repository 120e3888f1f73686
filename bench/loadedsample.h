// A store over the carried pack with the whole catalogue loaded and one shared sample build imported,
// and the main() of a benchmark over it.

#pragma once

#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace zarno::bench {

/** @brief The carried catalogue, fully loaded, with a sample build imported into the store. */
class LoadedSample
{
public:
    /// Loads everything and imports the sample file @p fileName; ready() says whether it imported.
    explicit LoadedSample(const QString &fileName)
        : m_bundle(Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE)))
        , m_source(*m_bundle)
        , m_store(m_source)
    {
        m_store.setShowDebugConsoleErrors(false);
        m_store.setFetchLoadType(1);
        QCoro::waitFor(fetchBuildLevels(m_store.build(), m_store.dataSource()));
        QCoro::waitFor(m_store.loadSequence().fetchDatabase());
        const QUrl url = QUrl::fromLocalFile(QStringLiteral(ZARNO_SAMPLES_DIR "/") + fileName);
        m_ready = QCoro::waitFor(m_store.mbdImporter().importFile(url)).report.has_value();
        if (!m_ready)
            std::fprintf(stderr, "the build did not import\n");
    }

    [[nodiscard]] bool ready() const
    {
        return m_ready;
    }
    [[nodiscard]] PlannerStore &store()
    {
        return m_store;
    }

private:
    std::unique_ptr<Bundle> m_bundle;
    DataSource m_source;
    PlannerStore m_store;
    bool m_ready = false;
};

/**
 * The main() of a benchmark over the sample @p fileName: loads it, hands its store to @p prepare,
 * then runs the registered benchmarks. 1 when the sample did not import.
 */
template<typename Prepare>
int runOnSample(int argc, char **argv, const QString &fileName, Prepare prepare)
{
    const QCoreApplication app(argc, argv);
    LoadedSample sample(fileName);
    if (!sample.ready())
        return 1;
    prepare(sample.store());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zarno::bench
