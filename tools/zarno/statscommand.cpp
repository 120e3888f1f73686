#include "statscommand.h"

#include "command.h"

#include "appstate/plannerstore.h"
#include "catalogue/datasource.h"
#include "data/embeddedpack.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

namespace {

struct LoadFigures {
    qsizetype powersetsRead = 0;
    qsizetype powers = 0;
    qsizetype powersLoaded = 0;
    qsizetype sets = 0;
    qsizetype setsLoaded = 0;
    qsizetype pieces = 0;
};

/// Every powerset record the catalogue reaches, each once (an epic set may serve two archetypes).
QList<Powerset *> everyPowerset(const Catalogue &catalogue)
{
    QList<Powerset *> powersets;
    QSet<const Powerset *> seen;
    const auto add = [&](const RecordList<Powerset> &list) {
        for (Powerset *powerset : list) {
            if (!seen.contains(powerset)) {
                seen.insert(powerset);
                powersets.append(powerset);
            }
        }
    };
    for (Archetype *archetype : catalogue.archetypes) {
        add(*archetype->primaryPowersets());
        add(*archetype->secondaryPowersets());
        add(*archetype->epicPowersets());
    }
    add(catalogue.pools);
    add(catalogue.inherents);
    return powersets;
}

LoadFigures countLoaded(const Catalogue &catalogue)
{
    LoadFigures figures;
    for (const Powerset *powerset : everyPowerset(catalogue)) {
        // Only a read powerset index replaces the placeholder icon.
        if (powerset->icon() != u"golf_course")
            ++figures.powersetsRead;
        for (const Power *power : *powerset->powers()) {
            ++figures.powers;
            figures.powersLoaded += power->loaded() ? 1 : 0;
        }
    }
    for (const BoostGroup *group : catalogue.boostGroups) {
        for (const BoostSet *set : *group->boostSets()) {
            ++figures.sets;
            figures.setsLoaded += set->loaded() ? 1 : 0;
            figures.pieces += set->boosts()->size();
        }
    }
    return figures;
}

} // namespace

int runStats(const QStringList &arguments)
{
    int mode = 1;
    if (arguments.size() == 2 && arguments.first() == u"--mode" && (arguments.last() == u"1" || arguments.last() == u"-1")) {
        mode = arguments.last().toInt();
    } else if (!arguments.isEmpty()) {
        std::fputs("usage: zarno stats [--mode 1|-1]\n", stderr);
        return ExitUsage;
    }

    DataSource source(embeddedBundle());
    PlannerStore store(source);
    qint64 loadMs = 0;
    const bool loaded = QCoro::waitFor([&]() -> QCoro::Task<bool> {
        // GCC 12: no temporary with a destructor inside a co_await expression.
        const QCoro::Task<> levels = fetchBuildLevels(store.build(), store.dataSource());
        co_await levels;
        store.setFetchLoadType(mode);
        QElapsedTimer timer;
        timer.start();
        try {
            const QCoro::Task<> load = store.loadSequence().fetchDatabase();
            co_await load;
        } catch (const std::exception &error) {
            std::fprintf(stderr, "zarno: the load failed: %s\n", error.what());
            co_return false;
        }
        loadMs = timer.elapsed();
        co_return true;
    }());
    if (!loaded)
        return ExitFailure;

    const Catalogue &catalogue = store.catalogue();
    const LoadFigures figures = countLoaded(catalogue);
    QTextStream out(stdout);
    out << "archetypes: " << catalogue.archetypes.size() << '\n'
        << "powersets: " << figures.powersetsRead << '\n'
        << "powers: " << figures.powers << '\n'
        << "powers_loaded: " << figures.powersLoaded << '\n'
        << "groups: " << catalogue.boostGroups.size() << '\n'
        << "sets: " << figures.sets << '\n'
        << "sets_loaded: " << figures.setsLoaded << '\n'
        << "pieces: " << figures.pieces << '\n'
        << "pools: " << catalogue.pools.size() << '\n'
        << "reads: " << source.readCount() << '\n'
        << "load_ms: " << loadMs << '\n';
    return ExitSuccess;
}

} // namespace zarno::cli
