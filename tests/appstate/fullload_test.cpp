// The start-up load on the data set the program carries (revision homecoming-20251209_7415).

#include "appstate/notificationservice.h"
#include "appstate/plannerstore.h"
#include "catalogue/boostgroup.h"
#include "tests/loadtesting.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

enum class Start {
    Plain,
    /// As the desktop host starts it: the reads announced before the window is built.
    ReadAhead,
};

struct CarriedLoad {
    explicit CarriedLoad(int loadMode, Start start = Start::Plain)
        : store(source)
    {
        if (start == Start::ReadAhead)
            store.loadSequence().readAhead();
        QObject::connect(&source, &DataSource::readRequested, &source, [this](const QString &path) {
            reads.append(path);
        });
        QObject::connect(store.notifications(), &QAbstractItemModel::dataChanged, store.notifications(), [this](const QModelIndex &index) {
            lastMessages[index.row()] = index.data(NotificationService::MessageRole).toString();
        });
        runToEnd(fetchBuildLevels(store.build(), store.dataSource()));
        store.setFetchLoadType(loadMode);
        outcome = runToEnd(store.loadSequence().fetchDatabase());
    }

    /// Each powerset record once; an epic set can serve two archetypes.
    [[nodiscard]] QList<Powerset *> powersets()
    {
        QList<Powerset *> all;
        QSet<const Powerset *> seen;
        const auto add = [&](const RecordList<Powerset> &list) {
            for (Powerset *powerset : list) {
                if (!seen.contains(powerset)) {
                    seen.insert(powerset);
                    all.append(powerset);
                }
            }
        };
        for (Archetype *archetype : store.catalogue().archetypes) {
            add(*archetype->primaryPowersets());
            add(*archetype->secondaryPowersets());
            add(*archetype->epicPowersets());
        }
        add(store.catalogue().pools);
        add(store.catalogue().inherents);
        return all;
    }

    ConsoleCapture console;
    DataSource source{carriedPack()};
    PlannerStore store;
    QStringList reads;
    QMap<int, QString> lastMessages;
    Outcome outcome;
};

QList<int> inherentLevels(PlannerStore &store)
{
    QList<int> levels;
    for (const BuildSlotEntry *position : *store.inherentSlots())
        levels.append(position->level());
    return levels;
}

} // namespace

TEST(FullLoad, ModeOneLoadsTheWholeCarriedCatalogue)
{
    CarriedLoad load(1);
    ASSERT_FALSE(load.outcome.failed) << qPrintable(load.outcome.failure);
    Catalogue &catalogue = load.store.catalogue();

    const QStringList archetypes = labels(catalogue.archetypes);
    ASSERT_EQ(archetypes.size(), 15);
    EXPECT_EQ(archetypes.mid(0, 2), QStringList({u"ARACHNOS SOLDIER"_s, u"ARACHNOS WIDOW"_s}));
    EXPECT_TRUE(std::is_sorted(archetypes.cbegin(), archetypes.cend()));

    const QList<Powerset *> powersets = load.powersets();
    qsizetype powers = 0;
    qsizetype powersLoaded = 0;
    for (Powerset *powerset : powersets) {
        EXPECT_NE(powerset->icon(), u"golf_course"_s) << qPrintable(powerset->value()) << " was not read";
        for (const Power *power : *powerset->powers()) {
            ++powers;
            powersLoaded += power->loaded() ? 1 : 0;
        }
    }
    EXPECT_EQ(powersets.size(), 462);
    EXPECT_EQ(powers, 4010);
    EXPECT_EQ(powersLoaded, 4010);
    EXPECT_TRUE(load.console.texts().filter(u"findBoost"_s).isEmpty()) << "every allowed name resolves";

    EXPECT_EQ(catalogue.boostGroups.size(), 47);
    qsizetype sets = 0;
    qsizetype pieces = 0;
    for (BoostGroup *group : catalogue.boostGroups) {
        EXPECT_TRUE(group->loaded()) << qPrintable(group->label());
        for (const BoostSet *set : *group->boostSets()) {
            ++sets;
            pieces += set->boosts()->size();
        }
    }
    EXPECT_EQ(sets, 227);
    EXPECT_EQ(pieces, 1231);

    const QStringList pools = labels(catalogue.pools);
    ASSERT_EQ(pools.size(), 15);
    EXPECT_EQ(pools.first(), u"Concealment"_s);
    EXPECT_EQ(pools.indexOf(u"Presence"_s), pools.indexOf(u"Medicine"_s) + 1);
    EXPECT_EQ(pools.indexOf(u"Sorcery"_s), pools.indexOf(u"Presence"_s) + 1);
    EXPECT_EQ(labels(catalogue.inherents), QStringList({u"Inherent"_s, u"Inherent Fitness"_s}));

    for (Archetype *archetype : catalogue.archetypes) {
        const qsizetype epics = archetype->epicPowersets()->size();
        if (archetype->value() == u"peacebringer" || archetype->value() == u"warshade")
            EXPECT_EQ(epics, 0) << qPrintable(archetype->label());
        else
            EXPECT_GT(epics, 0) << qPrintable(archetype->label());
        const QStringList epicLabels = labels(*archetype->epicPowersets());
        EXPECT_TRUE(std::is_sorted(epicLabels.cbegin(), epicLabels.cend()));
    }
    EXPECT_EQ(catalogue.getArchetype(u"sentinel"_s)->epicPowersets()->size(), 10);

    EXPECT_EQ(inherentLevels(load.store), QList<int>({1, 1, 2, 1, 1, 1, 1}));
    for (BuildSlotEntry *position : *load.store.inherentSlots()) {
        EXPECT_TRUE(position->power()->assigned());
        ASSERT_EQ(position->enhancementSlots()->size(), 1);
        EXPECT_TRUE(position->enhancementSlots()->first()->boost()->label().isEmpty());
    }

    EXPECT_EQ(labels(catalogue.incarnateSlots).size(), 7);
    EXPECT_EQ(catalogue.accolades.powers()->size(), 28);
    EXPECT_NE(catalogue.findPower(u"Incarnate.Alpha_Silent.Damage_Very_Rare"_s), nullptr);

    // 5,502 files of the data set (the set bonus table among them; 752 of them incarnates and
    // accolades) and the two tables of our own; the index and the 79 power files of the special
    // enhancements; then the power files whose effects the totals read: the 26 generic types'
    // inventions, the 1,231 set pieces and the 207 set bonus powers that may count; and the 1,387
    // powers, entities and entity classes that the loaded powers reach through redirects and created
    // entities (the 193 more they name, the lore pets' powers among them, are not in the data set).
    EXPECT_EQ(load.source.readCount(), 5504 + 80 + 26 + 1231 + 207 + 1387);
    EXPECT_EQ(load.lastMessages.value(0), u"Loading is Pau!"_s);

    // Everything the full download would read is loaded already.
    ASSERT_FALSE(runToEnd(load.store.loadSequence().fetchDatabaseAgain()).failed);
    EXPECT_EQ(load.source.readCount(), 5504 + 80 + 26 + 1231 + 207 + 1387);
}

TEST(FullLoad, ReadingAheadReadsEachFileOnceAndLoadsTheSameCatalogue)
{
    CarriedLoad load(1, Start::ReadAhead);
    ASSERT_FALSE(load.outcome.failed) << qPrintable(load.outcome.failure);
    EXPECT_EQ(load.source.readCount(), 5504 + 80 + 26 + 1231 + 207 + 1387);
    EXPECT_EQ(load.source.workerReadCount(), load.source.readCount()) << "a file read ahead was read again, or never taken";

    qsizetype powersLoaded = 0;
    for (Powerset *powerset : load.powersets()) {
        for (const Power *power : *powerset->powers())
            powersLoaded += power->loaded() ? 1 : 0;
    }
    EXPECT_EQ(powersLoaded, 4010);
    qsizetype pieces = 0;
    for (BoostGroup *group : load.store.catalogue().boostGroups) {
        for (const BoostSet *set : *group->boostSets())
            pieces += set->boosts()->size();
    }
    EXPECT_EQ(pieces, 1231);
    EXPECT_EQ(load.lastMessages.value(0), u"Loading is Pau!"_s);
}

TEST(FullLoad, ModeMinusOneReadsOnlyWhatTheListsNeed)
{
    CarriedLoad load(-1);
    ASSERT_FALSE(load.outcome.failed) << qPrintable(load.outcome.failure);
    EXPECT_TRUE(load.reads.filter(u"/boost_sets/"_s).isEmpty()) << "no set file";
    for (const QString &path : std::as_const(load.reads)) {
        const QStringList parts = path.split(u'/');
        // "/json/homecoming/powers/<category>/<powerset>/index.json": only epic, pool, inherent,
        // incarnate and accolade sets.
        if (parts.size() == 7 && parts.at(3) == u"powers" && parts.at(6) == u"index.json") {
            const QStringList categories{u"epic"_s, u"pool"_s, u"inherent"_s, u"incarnate"_s, u"temporary_powers"_s};
            EXPECT_TRUE(categories.contains(parts.at(4))) << qPrintable(path);
        }
    }
    // The lists, the special enhancements, the 26 inventions that give the generic enhancements their
    // strengths, and the 200 carried powers, entities and classes that the loaded powers reach.
    EXPECT_EQ(load.source.readCount(), 578 + 80 + 26 + 200);
    EXPECT_EQ(load.lastMessages.value(0), u"Loading is Pau!"_s);
    EXPECT_EQ(inherentLevels(load.store), QList<int>({1, 1, 2, 1, 1, 1, 1}));
    EXPECT_EQ(load.store.catalogue().archetypes.size(), 15);
    EXPECT_EQ(load.store.catalogue().pools.size(), 15);
}
