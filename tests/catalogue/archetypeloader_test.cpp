/*
 * Runs the catalogue loader against fixture packs and checks which archetypes and powersets end up
 * in the catalogue, in what order, and which files were read on the way. Each test makes its own
 * LoadingCatalogue, runs one or more fetch coroutines to their end and then looks at the records,
 * at the recorded list of reads and at the captured console texts. Powerset tests first load
 * boosts, boost sets and archetypes, because powersets are hung onto archetypes already in the
 * catalogue. Two settings meet here: the mode passed to a fetch and the store's own load mode.
 */
#include "catalogue/pathrules.h"
#include "tests/loadtesting.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

// Returns void because the ASSERT macros leave by a plain return. A failure here ends this helper
// and marks the test as failed, but the calling test goes on with its next line.
void loadEnhancementsAndArchetypes(LoadingCatalogue &data)
{
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    ASSERT_FALSE(runToEnd(data.loader.fetchBoostsets(-1)).failed);
    ASSERT_FALSE(runToEnd(data.loader.fetchArchetypes()).failed);
}

// Tells a powerset's index from its category's by depth: ".../powers/pool/leaping/index.json" has
// six slashes, a category's ".../powers/pool/index.json" has five.
bool isPowersetIndex(const QString &path)
{
    return path.startsWith(u"/json/homecoming/powers/"_s) && path.endsWith(u"/index.json"_s) && path.count(u'/') == 6;
}

} // namespace

TEST(ArchetypeLoader, ListsArchetypesSortedAndFillsThemFromTheirFiles)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    ConsoleCapture console;
    ASSERT_FALSE(runToEnd(data.loader.fetchArchetypes()).failed);
    ASSERT_EQ(labels(data.catalogue.archetypes), QStringList({u"ARACHNOS SOLDIER"_s, u"BLASTER"_s, u"GHOST"_s}));

    // The index relies on the label order checked above: 0 is the soldier, 1 the blaster, 2 the
    // ghost.
    Archetype *blaster = data.catalogue.archetypes.at(1);
    EXPECT_EQ(blaster->value(), u"blaster"_s);
    EXPECT_EQ(blaster->primary(), u"Blaster_RANGED"_s);
    EXPECT_EQ(blaster->secondary(), u"Blaster_SUPPORT"_s);
    EXPECT_EQ(blaster->description(), u"Blasters blast."_s);
    EXPECT_EQ(blaster->brief(), u"P2266834878"_s) << "a bare message code stays as it is";
    EXPECT_EQ(blaster->icon(), u"img:/icon/archetypes/archetypeicon_blaster.png"_s);
    // The files are read in label order, after the sort.
    EXPECT_EQ(
        data.reads.mid(1), QStringList({paths::archetypeFile(u"arachnos_soldier"_s), paths::archetypeFile(u"blaster"_s), paths::archetypeFile(u"ghost"_s)}));

    // A missing archetype file is tolerated: the entry stays in the list with empty fields, one
    // console text mentions the file, and the fetch as a whole does not fail.
    Archetype *ghost = data.catalogue.archetypes.at(2);
    EXPECT_TRUE(ghost->primary().isEmpty() && ghost->icon().isEmpty() && ghost->brief().isEmpty()) << "no archetype file";
    EXPECT_EQ(console.texts().filter(u"ghost.json"_s).size(), 1);
}

TEST(ArchetypeLoader, ListsPrimaryAndSecondaryPowersetsAndLoadsThemWithTheStoresMode)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    loadEnhancementsAndArchetypes(data);
    ConsoleCapture console;
    // Differs from the 1 passed to fetchPowersets on purpose, so that the checks can tell which of
    // the two settings governs what.
    data.storeLoadMode = -1;
    ASSERT_FALSE(runToEnd(data.loader.fetchPowersets(1)).failed);

    Archetype *blaster = data.catalogue.archetypes.at(1);
    ASSERT_EQ(labels(*blaster->primaryPowersets()), QStringList({u"Archery"_s, u"Fire Blast"_s, u"Missing Set"_s}));
    const Powerset *fireBlast = blaster->primaryPowersets()->at(1);
    EXPECT_EQ(fireBlast->value(), u"blaster_ranged.fire_blast"_s);
    EXPECT_EQ(fireBlast->powersetFolder(), u"blaster_ranged"_s);
    EXPECT_EQ(fireBlast->powerFolder(), u"fire_blast"_s);
    EXPECT_EQ(fireBlast->powersetType(), PowersetType::PRIMARY);
    EXPECT_EQ(blaster->secondaryPowersets()->first()->powersetType(), PowersetType::SECONDARY);
    // Argument 1 lists every powerset; the store's mode -1 reads none of their powers.
    EXPECT_EQ(fireBlast->powers()->size(), 3);
    // The three powers are known by then, but none of their own files has been read.
    EXPECT_FALSE(fireBlast->powers()->first()->loaded());
    // A powerset whose index cannot be read stays in the list and keeps this icon; the failure
    // does not spread to the fetch.
    EXPECT_EQ(blaster->primaryPowersets()->at(2)->icon(), u"golf_course"_s) << "its index failed";
    EXPECT_EQ(data.catalogue.archetypes.first()->primaryPowersets()->first()->icon(), u"img:/icon/powers/set.png"_s);

    EXPECT_TRUE(data.catalogue.archetypes.at(2)->primaryPowersets()->isEmpty());
    // Without a primary and a secondary category that part of the path is empty, hence the double
    // slash. Both are still tried, which makes two console texts.
    EXPECT_EQ(console.texts().filter(u"/json/homecoming/powers//index.json"_s).size(), 2) << "the archetype without categories";
}

TEST(ArchetypeLoader, ReadsNoPowersetOutsideModesZeroAndOne)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    loadEnhancementsAndArchetypes(data);
    // The helper has already read files of its own; cutting the list here leaves only those of the
    // fetch under test.
    const qsizetype readsBefore = data.reads.size();
    ASSERT_FALSE(runToEnd(data.loader.fetchPowersets(-1)).failed);
    const QStringList reads = data.reads.mid(readsBefore);
    // Three archetypes with two categories each. The ghost's two failing paths count as reads too.
    EXPECT_EQ(reads.size(), 6) << "the two category indexes of each archetype";
    EXPECT_TRUE(std::none_of(reads.cbegin(), reads.cend(), isPowersetIndex));
    // The names come from the category index alone, so all three are listed although no powerset
    // index was read.
    EXPECT_EQ(data.catalogue.archetypes.at(1)->primaryPowersets()->size(), 3);
}

TEST(ArchetypeLoader, GivesEachEpicToTheArchetypesItsFirstPowerNames)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    loadEnhancementsAndArchetypes(data);
    data.storeLoadMode = -1;
    ASSERT_FALSE(runToEnd(data.loader.fetchEpics()).failed);

    Archetype *soldier = data.catalogue.archetypes.at(0);
    Archetype *blaster = data.catalogue.archetypes.at(1);
    // "$archetype == @Class_Blaster"; "... @Class_Arachnos_Soldier) || (... @Class_Blaster)"; "@class_blaster" is no token.
    EXPECT_EQ(labels(*blaster->epicPowersets()), QStringList({u"Arachnos Mace Mastery"_s, u"Mace Mastery"_s}));
    EXPECT_EQ(labels(*soldier->epicPowersets()), QStringList{u"Arachnos Mace Mastery"_s});
    // Compares pointers: a set shared by two archetypes exists once, so a change through one list
    // is seen through the other.
    EXPECT_EQ(blaster->epicPowersets()->first(), soldier->epicPowersets()->first()) << "one record in both lists";
    EXPECT_TRUE(data.catalogue.archetypes.at(2)->epicPowersets()->isEmpty());

    const Powerset *mace = blaster->epicPowersets()->at(1);
    EXPECT_EQ(mace->powersetType(), PowersetType::EPIC);
    EXPECT_EQ(mace->icon(), u"img:/icon/powers/mace_mastery_set.png"_s);
    EXPECT_TRUE(mace->powers()->at(1)->loaded()) << "epic sets are read in full whatever the store's mode";
}

TEST(ArchetypeLoader, ReadsPoolsAndInherentsInFileOrderAndSortsThemAfterwards)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    loadEnhancementsAndArchetypes(data);
    data.storeLoadMode = -1;
    ASSERT_FALSE(runToEnd(data.loader.fetchPools()).failed);
    ASSERT_FALSE(runToEnd(data.loader.fetchInherents()).failed);

    EXPECT_EQ(labels(data.catalogue.pools), QStringList({u"Fighting"_s, u"Leaping"_s}));
    EXPECT_EQ(labels(data.catalogue.inherents), QStringList({u"Inherent"_s, u"Inherent Fitness"_s}));
    const qsizetype leapingRead = data.reads.indexOf(u"/json/homecoming/powers/pool/leaping/index.json"_s);
    const qsizetype fightingRead = data.reads.indexOf(u"/json/homecoming/powers/pool/fighting/index.json"_s);
    // indexOf gives -1 for a path that was never read, and -1 would pass the comparison below.
    // With this check in front, a missing fighting read fails there as well, since -1 is not above
    // a position of 0 or more.
    ASSERT_GE(leapingRead, 0);
    EXPECT_LT(leapingRead, fightingRead);
    EXPECT_EQ(data.catalogue.pools.first()->powersetType(), PowersetType::POOL);
    EXPECT_EQ(data.catalogue.inherents.first()->powersetType(), PowersetType::INHERIT);
    EXPECT_FALSE(data.catalogue.pools.first()->powers()->first()->loaded()) << "the store's mode -1 reads no power file";

    // The second fetch on the same catalogue serves two checks: the two pools must not become
    // four, and the changed mode must take effect.
    data.storeLoadMode = 1;
    ASSERT_FALSE(runToEnd(data.loader.fetchPools()).failed);
    EXPECT_EQ(data.catalogue.pools.size(), 2) << "the list is emptied before it is refilled";
    EXPECT_TRUE(data.catalogue.pools.first()->loaded());
}

TEST(ArchetypeLoader, PassesOnTheFailuresOfTheListFiles)
{
    struct Case {
        const char *pack;
        // One type for all the lambdas. The task works on the loader by reference, so it has to
        // finish while the LoadingCatalogue in the loop below is alive, which runToEnd sees to.
        std::function<QCoro::Task<>(CatalogueLoader &)> load;
    };
    // Each pack goes with the one fetch that needs the list it lacks. Unlike a missing archetype
    // file or powerset index, a missing list file must make the fetch itself fail.
    const Case cases[] = {
        {"no_archetype_list",
            [](CatalogueLoader &loader) {
                return loader.fetchArchetypes();
            }},
        {"no_epic_index",
            [](CatalogueLoader &loader) {
                return loader.fetchEpics();
            }},
        {"no_pool_index",
            [](CatalogueLoader &loader) {
                return loader.fetchPools();
            }},
        {"no_inherent_index",
            [](CatalogueLoader &loader) {
                return loader.fetchInherents();
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pack);
        LoadingCatalogue data(fixturePack(QString::fromLatin1(c.pack)));
        EXPECT_TRUE(runToEnd(c.load(data.loader)).failed);
        // A failed fetch leaves no half-filled list behind.
        EXPECT_TRUE(data.catalogue.archetypes.isEmpty());
        EXPECT_TRUE(data.catalogue.pools.isEmpty());
        EXPECT_TRUE(data.catalogue.inherents.isEmpty());
    }
}
