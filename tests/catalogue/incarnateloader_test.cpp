/*
 * Checks how fetchIncarnates fills the incarnate slots, their helpers and the accolades of a
 * catalogue, and how findPower then finds those powers by full name. Small fixture packs serve for
 * order, load mode, reload and a missing index, while the last test loads the carried pack and
 * compares its counts. Each test makes its own LoadingCatalogue, whose loader fills its catalogue
 * and whose reads record the paths asked for.
 */
#include "tests/loadtesting.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

/// The number of powers of each powerset of @p list, in order.
QList<qsizetype> powerCounts(const RecordList<Powerset> &list)
{
    QList<qsizetype> counts;
    for (const Powerset *powerset : list)
        counts.append(powerset->powers()->size());
    return counts;
}

} // namespace

TEST(IncarnateLoader, ListsTheSlotsInSlotOrderAndTheHelpersAndAccoladesBeside)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    // Has to be set before the fetch, which goes by it. The other tests leave it alone and get
    // their power files read.
    data.storeLoadMode = -1;
    ASSERT_FALSE(runToEnd(data.loader.fetchIncarnates()).failed);

    const Catalogue &catalogue = data.catalogue;
    EXPECT_EQ(labels(catalogue.incarnateSlots), QStringList({u"Alpha"_s, u"Judgement"_s})) << "slot order, labels of the powerset indexes";
    EXPECT_EQ(labels(catalogue.incarnateHelpers), QStringList({u"Alpha_Silent"_s}));
    EXPECT_EQ(catalogue.accolades.label(), u"Accolades"_s);
    EXPECT_EQ(labels(*catalogue.accolades.powers()), QStringList({u"The Atlas Medallion"_s, u"Portal Jockey"_s}));
    // filter() keeps the paths that contain the text, so an empty result means no request touched
    // that set.
    EXPECT_TRUE(data.reads.filter(u"lore_pet"_s).isEmpty()) << "sets other than the slots and their helpers are not read";

    const Power *alpha = catalogue.incarnateSlots.first()->powers()->first();
    EXPECT_EQ(alpha->value(), u"Incarnate.Alpha.Musculature_Radial_Paragon"_s);
    EXPECT_EQ(alpha->tooltip(), u"+Damage"_s);
    EXPECT_EQ(alpha->level(), -1) << "no build position takes it";
    EXPECT_FALSE(alpha->loaded()) << "the store's mode -1 reads no power file";

    // Letter case does not count in the lookup, and comparing pointers shows that it gives the
    // very record held in the list, not a copy.
    EXPECT_EQ(catalogue.findPower(u"incarnate.alpha_silent.DAMAGE_VERY_RARE"_s), catalogue.incarnateHelpers.first()->powers()->first());
    EXPECT_EQ(catalogue.findPower(u"Temporary_Powers.Accolades.Portal_Jockey"_s), catalogue.accolades.powers()->at(1));
    EXPECT_EQ(catalogue.findPower(u"Incarnate.Alpha.No_Such_Power"_s), nullptr);
    EXPECT_EQ(catalogue.findPower(u"Inherent.Fitness.Swift"_s), nullptr) << "only incarnates and accolades";
}

TEST(IncarnateLoader, ReadsThePowerFilesInModeOneAndRefillsTheListsOnAReload)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    ASSERT_FALSE(runToEnd(data.loader.fetchIncarnates()).failed);
    const Power *alpha = data.catalogue.incarnateSlots.first()->powers()->first();
    EXPECT_TRUE(alpha->loaded());
    EXPECT_EQ(alpha->icon(), u"img:/icon/powers/musculature_radial_paragon.png"_s);
    EXPECT_TRUE(data.catalogue.accolades.loaded());

    // A second fetch into the same catalogue must replace what the first one listed. Appending
    // would double the lists, giving 4 slots instead of 2.
    ASSERT_FALSE(runToEnd(data.loader.fetchIncarnates()).failed);
    EXPECT_EQ(data.catalogue.incarnateSlots.size(), 2) << "the lists are emptied before they are refilled";
    EXPECT_EQ(data.catalogue.incarnateHelpers.size(), 1);
    EXPECT_EQ(data.catalogue.accolades.powers()->size(), 2);
    EXPECT_EQ(data.catalogue.findPower(alpha->value()), data.catalogue.incarnateSlots.first()->powers()->first()) << "the reloaded record";
}

TEST(IncarnateLoader, PassesOnAMissingCategoryIndex)
{
    LoadingCatalogue data(fixturePack(u"no_incarnate_index"_s));
    // The failure must reach the caller, who could otherwise not tell it from a load that found no
    // slots.
    EXPECT_TRUE(runToEnd(data.loader.fetchIncarnates()).failed);
    EXPECT_TRUE(data.catalogue.incarnateSlots.isEmpty());
}

TEST(IncarnateLoader, LoadsEveryIncarnateAndAccoladeTheProgramCarries)
{
    // In place before the loads begin, because an allowed name that does not resolve shows as a
    // findBoost line on the console and not as a failed outcome.
    ConsoleCapture console;
    LoadingCatalogue data(carriedPack());
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed) << "the allowed enhancements resolve against it";
    ASSERT_FALSE(runToEnd(data.loader.fetchIncarnates()).failed);
    EXPECT_TRUE(console.texts().filter(u"findBoost"_s).isEmpty()) << "every allowed name resolves or names incarnate components";
    const Catalogue &catalogue = data.catalogue;

    EXPECT_EQ(labels(catalogue.incarnateSlots), QStringList({u"Alpha"_s, u"Judgement"_s, u"Interface"_s, u"Lore"_s, u"Destiny"_s, u"Hybrid"_s, u"Genesis"_s}));
    // Position by position these belong to the labels above: Alpha has 72 powers, Judgement 54 and
    // Lore 189.
    EXPECT_EQ(powerCounts(catalogue.incarnateSlots), QList<qsizetype>({72, 54, 72, 189, 45, 36, 36}));
    EXPECT_EQ(powerCounts(catalogue.incarnateHelpers), QList<qsizetype>({100, 3, 20, 63, 18, 1}));
    EXPECT_EQ(catalogue.accolades.powers()->size(), 28);
    // The braces hold pointers, so neither list is copied.
    for (const RecordList<Powerset> *list : {&catalogue.incarnateSlots, &catalogue.incarnateHelpers}) {
        for (const Powerset *powerset : *list)
            EXPECT_TRUE(powerset->loaded()) << qPrintable(powerset->value());
    }
    EXPECT_TRUE(catalogue.accolades.loaded());

    const Power *granted = catalogue.findPower(u"Incarnate.Alpha_Silent.Damage_Very_Rare"_s);
    ASSERT_NE(granted, nullptr);
    EXPECT_TRUE(granted->loaded());
    const Power *paragon = catalogue.findPower(u"Incarnate.Alpha.Musculature_Radial_Paragon"_s);
    ASSERT_NE(paragon, nullptr);
    EXPECT_EQ(paragon->icon(), u"img:/icon/powers/incarnate_alpha_musculature_veryrare.png"_s);
    EXPECT_EQ(catalogue.findPower(u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s)->label(), u"The Atlas Medallion"_s);
}
