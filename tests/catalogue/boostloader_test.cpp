/*
 * Runs the loader's coroutines to their end against a packed data set and checks the catalogue
 * they fill. The calls build on one another: fetchBoosts makes the generic, category and special
 * records, fetchBoostsets lists sets under the categories, and fetchBoostset completes one set
 * with its pieces. The recorded reads count as a second result, since several tests pin which
 * files are opened and how often. The first four tests hold fixed counts and names of the carried
 * data, so a change to that data moves them; the later ones use small fixture packs with planted
 * faults.
 */
#include "catalogue/boostgroup.h"
#include "catalogue/pathrules.h"
#include "tests/loadtesting.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

TEST(BoostLoader, BuildsGenericsAndCategoriesFromTheTable)
{
    LoadingCatalogue data(carriedPack());
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    const Catalogue &catalogue = data.catalogue;
    ASSERT_EQ(catalogue.genericBoosts.size(), 31);
    ASSERT_EQ(catalogue.boostGroups.size(), 47);

    // The label and the value of a generic are separate strings: this record is found as "Recharge
    // Reduction" while its value is "Enhance Recharge Speed", so one cannot stand in for the
    // other.
    const Boost *recharge = labelled(catalogue.genericBoosts, u"Recharge Reduction"_s);
    ASSERT_TRUE(recharge);
    EXPECT_EQ(recharge->value(), u"Enhance Recharge Speed"_s);
    EXPECT_EQ(recharge->group(), u"generic"_s);
    EXPECT_EQ(recharge->icon(), u"img:/icon/boosts/generic/TO_Training_Attack_Rate.png"_s);
    EXPECT_EQ(labelled(catalogue.genericBoosts, u"Magic Boost"_s)->icon(), u"img:/icon/boosts/generic/Originicon_magic.png"_s);

    const BoostGroup *leaping = labelled(catalogue.boostGroups, u"Leaping & Sprints"_s);
    ASSERT_TRUE(leaping);
    // A category's value is its label with the spaces turned into underscores; other characters
    // stay, so "Accurate To-Hit Debuff" below keeps its hyphen and becomes
    // "Accurate_To-Hit_Debuff".
    EXPECT_EQ(leaping->value(), u"Leaping_&_Sprints"_s);
    EXPECT_EQ(leaping->icon(), u"img:/icon/boosts/generic/IO_Jump.png"_s) << "category icons keep their IO_";
    // A category carries a boost of its own with the same label and value, which lets a lookup
    // answer a whole category with the same type as a single piece.
    EXPECT_EQ(leaping->boost()->label(), u"Leaping & Sprints"_s);
    EXPECT_EQ(leaping->boost()->value(), u"Leaping_&_Sprints"_s);
    EXPECT_EQ(leaping->boost()->group(), u"category"_s);
    // Sets arrive with fetchBoostsets, so after this first step the list is still empty.
    EXPECT_TRUE(leaping->boostSets()->isEmpty());
    EXPECT_EQ(labelled(catalogue.boostGroups, u"Accurate To-Hit Debuff"_s)->value(), u"Accurate_To-Hit_Debuff"_s);

    // A second run rebuilds both lists with records of its own.
    const BoostGroup *firstGroup = catalogue.boostGroups.first();
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    EXPECT_EQ(catalogue.boostGroups.size(), 47);
    // Just the address is compared. The lists no longer hold the old record, so nothing here may
    // read through firstGroup after the reload.
    EXPECT_NE(catalogue.boostGroups.first(), firstGroup);
}

TEST(BoostLoader, BuildsTheSpecialEnhancementsFromTheirPowerFiles)
{
    LoadingCatalogue data(carriedPack());
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    const RecordList<Boost> &specials = data.catalogue.specialBoosts;
    EXPECT_EQ(specials.size(), 79) << "Hamidon, synthetic Hamidon, Hydra, Titan, D-Sync and Yin's";
    const Boost *lysosome = labelled(specials, u"Lysosome Exposure (Acc/Def Debuff/ToHit Debuff)"_s);
    ASSERT_TRUE(lysosome);
    EXPECT_EQ(lysosome->value(), u"Hamidon_DeBuff_Accuracy"_s);
    EXPECT_EQ(lysosome->group(), u"special"_s);
    EXPECT_EQ(lysosome->icon(), u"img:/icon/powers/e_icon_hamidon_01.png"_s);
    EXPECT_EQ(labelled(specials, u"OmniHack"_s)->value(), u"Yins_Omni"_s);
    for (const Boost *special : specials) {
        EXPECT_FALSE(special->label().isEmpty());
        EXPECT_FALSE(special->value().contains(u"Titanium")) << "a set's pieces are no special enhancements";
    }
}

TEST(BoostLoader, ListsEverySetWithoutReadingOneOutsideModesZeroAndOne)
{
    LoadingCatalogue data(carriedPack());
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    // Mode -1 lists the sets without reading their files. The fixture test further down passes 1
    // and finds its sets already read.
    ASSERT_FALSE(runToEnd(data.loader.fetchBoostsets(-1)).failed);
    qsizetype sets = 0;
    for (BoostGroup *group : data.catalogue.boostGroups) {
        EXPECT_FALSE(group->loaded()) << qPrintable(group->label());
        for (const BoostSet *set : *group->boostSets()) {
            ++sets;
            EXPECT_FALSE(set->loaded());
            EXPECT_TRUE(set->boosts()->isEmpty());
        }
    }
    EXPECT_EQ(sets, 227);
    // Besides the special enhancements' power files and the generic types' inventions:
    QStringList tables = data.reads;
    // The powerset index is exempt from this filter although it shares the prefix, because it
    // belongs to the tables compared next.
    tables.removeIf([](const QString &path) {
        return path.startsWith(u"/json/homecoming/powers/boosts/") && path != paths::boostPowersetIndex;
    });
    // List equality is ordered, so this pins the sequence of the table reads as well as the fact
    // that each table is read once.
    EXPECT_EQ(tables,
        QStringList({paths::boostTable.toString(), paths::boostPowersetIndex.toString(), paths::boostsetGroups.toString(), paths::setBonusTable.toString()}));
    // The total is 4 tables, 79 power files of the special enhancements and 26 inventions, 109
    // reads in all; a set file opened by mistake would raise it.
    EXPECT_EQ(data.reads.size(), tables.size() + 79 + 26);
    const BoostGroup *meleeDamage = labelled(data.catalogue.boostGroups, u"Melee Damage"_s);
    EXPECT_EQ(meleeDamage->boostSets()->size(), 14);
    EXPECT_EQ(meleeDamage->boostSets()->first()->value(), u"bonesnap"_s);
}

TEST(BoostLoader, CompletesASetFromItsSetFile)
{
    LoadingCatalogue data(carriedPack());
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    ASSERT_FALSE(runToEnd(data.loader.fetchBoostsets(-1)).failed);
    // Goes from category label to set label, reads the set and hands it back, or gives null when
    // either label is unknown. The set is returned even if reading it failed, which is why callers
    // check loaded() as well. The category's value is passed along and ends up as the group of the
    // pieces.
    const auto load = [&](const QString &category, const QString &label) {
        BoostGroup *group = labelled(data.catalogue.boostGroups, category);
        BoostSet *set = group ? labelled(*group->boostSets(), label) : nullptr;
        if (set)
            runToEnd(data.loader.fetchBoostset(set, group->value()));
        return set;
    };

    const BoostSet *launch = load(u"Leaping"_s, u"Launch"_s);
    ASSERT_TRUE(launch && launch->loaded());
    EXPECT_EQ(launch->icon(), u"img:/icon/boosts/sets/IO_Launch.png"_s);
    // value(0) gives an empty string when there are no conversion groups, so that case fails as a
    // plain comparison.
    EXPECT_EQ(launch->conversionGroups().value(0), u"Rarity: Rare"_s);
    EXPECT_FALSE(launch->bonuses().isEmpty());
    ASSERT_EQ(launch->boosts()->size(), 4);
    const Boost *jump = launch->boosts()->first();
    EXPECT_EQ(jump->label(), u"Launch: Jump"_s);
    EXPECT_EQ(jump->value(), u"Crafted_Launch_A"_s);
    EXPECT_EQ(jump->group(), u"Leaping"_s);
    EXPECT_EQ(jump->icon(), launch->icon());
    EXPECT_EQ(jump->aspects(), QStringList{u"Jump"_s});
    // The catalyst name is a second name for the piece; the lookup can find a piece through it.
    EXPECT_EQ(jump->catalyzesTo(), u"Launch: Jumping Speed"_s);

    const BoostSet *overwhelming = load(u"Universal Damage Sets"_s, u"Overwhelming Force"_s);
    ASSERT_TRUE(overwhelming && overwhelming->loaded());
    EXPECT_EQ(overwhelming->icon(), u"img:/icon/boosts/sets/IO_Overwhelming_Force.png"_s) << "a first group of another kind takes IO_";
    ASSERT_EQ(overwhelming->boosts()->size(), 6);
    EXPECT_EQ(overwhelming->boosts()->first()->value(), u"Attuned_Overwhelming_Force_A"_s);
    EXPECT_EQ(overwhelming->boosts()->first()->catalyzesTo(), QString());

    struct IconCase {
        QString category;
        QString set;
        QString icon;
    };
    // The file name is a prefix followed by the set's label with underscores for spaces, while "&"
    // and the apostrophe stay: "Blaster's Wrath" gives AO_Blaster's_Wrath.png. The rows cover the
    // prefixes IO_, AO_ and WO_, and the pieces must show the same picture as their set.
    const IconCase icons[] = {
        {u"Teleport"_s, u"Time & Space Manipulation"_s, u"img:/icon/boosts/sets/IO_Time_&_Space_Manipulation.png"_s},
        {u"Blaster Archetype Sets"_s, u"Blaster's Wrath"_s, u"img:/icon/boosts/sets/AO_Blaster's_Wrath.png"_s},
        {u"Dominator Archetype Sets"_s, u"Superior Ascendancy of the Dominator"_s, u"img:/icon/boosts/sets/AO_Superior_Ascendancy_of_the_Dominator.png"_s},
        {u"Melee AoE Damage"_s, u"Avalanche"_s, u"img:/icon/boosts/sets/WO_Avalanche.png"_s},
    };
    for (const IconCase &c : icons) {
        SCOPED_TRACE(c.set.toStdString());
        const BoostSet *set = load(c.category, c.set);
        ASSERT_TRUE(set && set->loaded());
        EXPECT_EQ(set->icon(), c.icon);
        EXPECT_EQ(set->boosts()->first()->icon(), c.icon);
    }

    // Taken after all the loads above, so that the difference shows the cost of the repeated load
    // alone.
    const int readsBefore = data.source.readCount();
    const qsizetype piecesBefore = launch->boosts()->size();
    load(u"Leaping"_s, u"Launch"_s);
    EXPECT_EQ(data.source.readCount(), readsBefore) << "a loaded set costs no read";
    // Launch has 4 pieces; a repeat that appended them again would show 8.
    EXPECT_EQ(launch->boosts()->size(), piecesBefore);
}

TEST(BoostLoader, ABrokenSetFileLeavesItsSetAsItWasAndIsReadAgainLater)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    // The capture has to exist before the first load, because the messages checked below are
    // written while loading.
    ConsoleCapture console;
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    // One unusable set file does not fail the whole run: the outcome is good although a set stays
    // unloaded.
    ASSERT_FALSE(runToEnd(data.loader.fetchBoostsets(1)).failed);
    EXPECT_TRUE(console.texts().contains(u"[Unknown Things]"_s)) << "a key that is no category is reported";

    const BoostGroup *ranged = labelled(data.catalogue.boostGroups, u"Ranged Damage"_s);
    // The listed order matters below, where first() and last() pick the whole set and the broken
    // one.
    ASSERT_EQ(labels(*ranged->boostSets()), QStringList({u"Decimation"_s, u"Broken Set"_s}));
    const BoostSet *decimation = ranged->boostSets()->first();
    EXPECT_TRUE(decimation->loaded());
    EXPECT_EQ(labels(*decimation->boosts()), QStringList({u"Decimation: Accuracy/Damage"_s, u"Decimation: Damage/Recharge"_s}));
    EXPECT_EQ(decimation->boosts()->first()->group(), u"Ranged_Damage"_s);
    EXPECT_EQ(labelled(data.catalogue.boostGroups, u"Defense Sets"_s)->boostSets()->first()->icon(), u"img:/icon/boosts/sets/AO_Kismet.png"_s);

    BoostSet *broken = ranged->boostSets()->last();
    EXPECT_FALSE(broken->loaded());
    EXPECT_TRUE(broken->boosts()->isEmpty()) << "no half-made pieces stay behind";
    EXPECT_TRUE(broken->icon().isEmpty());
    EXPECT_TRUE(console.texts().filter(u"broken_set.json"_s).size() == 1) << qPrintable(console.texts().join(u'\n'));

    const int readsBefore = data.source.readCount();
    runToEnd(data.loader.fetchBoostset(broken, ranged->value()));
    // Exactly one more read: a failed set stays unloaded, so asking again opens its file again,
    // unlike a loaded set.
    EXPECT_EQ(data.source.readCount(), readsBefore + 1);
    EXPECT_TRUE(broken->boosts()->isEmpty());
}

TEST(BoostLoader, OverlappingReadsOfOneSetFillItOnce)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    ASSERT_FALSE(runToEnd(data.loader.fetchBoostsets(-1)).failed);
    const BoostGroup *ranged = labelled(data.catalogue.boostGroups, u"Ranged Damage"_s);
    BoostSet *decimation = ranged->boostSets()->first();

    // The menu of a slot and an import ask for the same set before either read has completed.
    QCoro::Task<> first = data.loader.fetchBoostset(decimation, ranged->value());
    // QCoro starts a task at the call, so the first is already under way when the second is made;
    // finishing them in turn below does not put their starts in sequence.
    QCoro::Task<> second = data.loader.fetchBoostset(decimation, ranged->value());
    runToEnd(std::move(first));
    runToEnd(std::move(second));
    EXPECT_TRUE(decimation->loaded());
    // The set file holds two pieces; filling the set from both calls would give four.
    EXPECT_EQ(decimation->boosts()->size(), 2);
    EXPECT_EQ(data.reads.count(paths::boostSetFile(u"decimation"_s)), 1) << "the second call finds the set loaded";
}

TEST(BoostLoader, PassesOnTheFailuresOfTheTableAndTheSetGroupFile)
{
    {
        LoadingCatalogue data(fixturePack(u"no_boost_table"_s));
        EXPECT_TRUE(runToEnd(data.loader.fetchBoosts()).failed);
        EXPECT_TRUE(data.catalogue.genericBoosts.isEmpty());
        EXPECT_TRUE(data.catalogue.boostGroups.isEmpty());
    }
    {
        LoadingCatalogue data(fixturePack(u"no_set_groups"_s));
        // The missing group file does not disturb the first step; the failure belongs to
        // fetchBoostsets.
        ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
        EXPECT_TRUE(runToEnd(data.loader.fetchBoostsets(1)).failed);
    }
    {
        // The group file lacks the second category: the first has its sets, the second none.
        LoadingCatalogue data(fixturePack(u"set_groups_without_a_category"_s));
        ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
        const Outcome outcome = runToEnd(data.loader.fetchBoostsets(1));
        EXPECT_TRUE(outcome.failed);
        EXPECT_TRUE(outcome.failure.contains(u"Defense Sets"_s)) << qPrintable(outcome.failure);
        // Sets listed before the failure stay in place; the run is not rolled back.
        EXPECT_EQ(labelled(data.catalogue.boostGroups, u"Ranged Damage"_s)->boostSets()->size(), 1);
        EXPECT_TRUE(labelled(data.catalogue.boostGroups, u"Defense Sets"_s)->boostSets()->isEmpty());
        // Mode 1 reads set files too, but the failure comes while the categories are still being
        // listed, ahead of the first set file.
        EXPECT_EQ(data.reads.filter(u"/boost_sets/"_s).size(), 0) << "no set file is read after the failure";
    }
}
