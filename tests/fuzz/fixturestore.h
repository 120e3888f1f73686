// What the fuzz targets share: the application with its logging silenced, and a store over no data
// that holds the fixture catalogue.

#pragma once

#include "../buildfile/fixturecatalogue.h"

#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace zarno::fuzz {

/// The application records and coroutines need, for LLVMFuzzerInitialize.
inline void startApplication(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // The import's notifications and console lines would drown the fuzzer's own output.
    QLoggingCategory::setFilterRules(QStringLiteral("zarno.*=false"));
}

/** @brief A store with every fixture powerset and set loaded and the build laid out: the import reads nothing from the data source. */
class FixtureStore
{
public:
    FixtureStore()
        : m_source(emptyBundle())
        , m_store(m_source)
    {
        fillFixtureCatalogue(m_store);
        layOutFixtureBuild(m_store, QStringLiteral(ZARNO_LEVELING_TABLE));
    }

    [[nodiscard]] PlannerStore &store()
    {
        return m_store;
    }

private:
    static const Bundle &emptyBundle()
    {
        static const Bundle bundle{QByteArrayView()};
        return bundle;
    }

    DataSource m_source;
    PlannerStore m_store;
};

} // namespace zarno::fuzz
