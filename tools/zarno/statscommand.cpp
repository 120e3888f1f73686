/*
 * Times the start-up load and counts what it left in the catalogue. The store is filled first;
 * then everyPowerset() gathers the powersets without repeats, and countLoaded() walks them and the
 * boost groups. The results are printed as one "key: value" line each. No build file is involved,
 * so the source and store are set up here rather than through BuildSession, whose import fixes the
 * load mode at 1.
 */
#include "statscommand.h"

#include "buildsession.h"
#include "command.h"
#include "toolbundle.h"

#include "appstate/plannerstore.h"
#include "catalogue/datasource.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

namespace {

// The gap between powers and powersLoaded, or sets and setsLoaded, shows how much the load left
// unread.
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
    // Records are told apart by address, and the list beside the set keeps the order in which they
    // were met.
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
    // The strings are compared before the conversion, so toInt() only sees 1 or -1; "--mode 2"
    // falls to the usage message because the list is not empty.
    if (arguments.size() == 2 && arguments.first() == u"--mode" && (arguments.last() == u"1" || arguments.last() == u"-1")) {
        mode = arguments.last().toInt();
    } else if (!arguments.isEmpty()) {
        std::fputs("usage: zarno stats [--mode 1|-1]\n", stderr);
        return ExitUsage;
    }

    DataSource source(toolBundle());
    PlannerStore store(source);
    // Runs before the timer starts, so load_ms leaves it out.
    std::optional<QString> failure = failureOf(fetchBuildLevels(store.build(), store.dataSource()));
    store.setFetchLoadType(mode);
    QElapsedTimer timer;
    timer.start();
    if (!failure)
        failure = failureOf(store.loadSequence().fetchDatabase());
    // Taken before the counting below, which would otherwise be included. After a failed first
    // step fetchDatabase() is skipped and this value is not printed.
    const qint64 loadMs = timer.elapsed();
    if (failure) {
        printError(u"zarno: the load failed: %1"_s.arg(*failure));
        return ExitFailure;
    }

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
