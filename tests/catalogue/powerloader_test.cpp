/*
 * Checks how the loader fills powersets and powers: fetchPower completes one power from its file,
 * and fetchPowerset lists the powers of a powerset index and reads their files as the mode says.
 * Mode 1 waits for the files, mode 0 starts the reads without waiting for them, and mode -1 stops
 * at the listing. Enhancements come first wherever powers are to be completed, since allowed names
 * resolve against the catalogue. The carried pack gives real values, and fixture packs give
 * overlaps, unknown names and failures, seen through recorded reads, read counts and captured
 * console text.
 */
#include "catalogue/boostgroup.h"
#include "catalogue/pathrules.h"
#include "tests/loadtesting.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

// A listed powerset as a category index would give it.
Powerset *listedPowerset(Catalogue &catalogue, const QString &name, PowersetType type = PowersetType::PRIMARY)
{
    auto *powerset = new Powerset(&catalogue);
    powerset->setValue(name);
    // "blaster_ranged.fire_blast" is split into the folders blaster_ranged and fire_blast. The
    // second section runs to the end of the name, so further dots would stay in it.
    powerset->setPowersetFolder(name.section(u'.', 0, 0));
    powerset->setPowerFolder(name.section(u'.', 1));
    // A start value that a successful fetch replaces, so a test can tell whether the icon was
    // touched.
    powerset->setIcon(u"golf_course"_s);
    powerset->setPowersetType(type);
    return powerset;
}

Power *namedPower(Catalogue &catalogue, const QString &value)
{
    auto *power = new Power(&catalogue);
    power->setValue(value);
    return power;
}

// Powers resolve their enhancements against the catalogue: load it first.
void loadEnhancements(LoadingCatalogue &data)
{
    // An ASSERT leaves only this function; the calling test records the failure and goes on.
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    ASSERT_FALSE(runToEnd(data.loader.fetchBoostsets(-1)).failed);
}

} // namespace

TEST(PowerLoader, CompletesPowersOfTheCarriedData)
{
    LoadingCatalogue data(carriedPack());
    loadEnhancements(data);

    Power *assault = namedPower(data.catalogue, u"Training_Gadgets.Training_and_Gadgets.Tactical_Training:_Assault"_s);
    ASSERT_FALSE(runToEnd(data.loader.fetchPower(assault)).failed);
    // The file name is the lower-case power name with the colon turned into an underscore, so ":_"
    // ends as two underscores.
    EXPECT_EQ(data.reads.last(), u"/json/homecoming/powers/training_gadgets/training_and_gadgets/tactical_training__assault.json"_s);
    EXPECT_TRUE(assault->loaded());
    EXPECT_EQ(assault->icon(), u"img:/icon/powers/trainingandgadgets_tacticaltrainingassault.png"_s);

    Power *rocketPack = namedPower(data.catalogue, u"Inherent.Inherent.Target:LKT-1700_Rocket_Pack"_s);
    ASSERT_FALSE(runToEnd(data.loader.fetchPower(rocketPack)).failed);
    // The colon becomes an underscore here too, while the hyphen stays.
    EXPECT_EQ(data.reads.last(), u"/json/homecoming/powers/inherent/inherent/target_lkt-1700_rocket_pack.json"_s);
    EXPECT_TRUE(rocketPack->loaded()) << "accepts no enhancement, loaded all the same";
    EXPECT_TRUE(rocketPack->boosts()->isEmpty());

    Power *flyingKick = namedPower(data.catalogue, u"Pool.Utility_Belt.Flying_Kick"_s);
    ASSERT_FALSE(runToEnd(data.loader.fetchPower(flyingKick)).failed);
    // The file's null arrives as the text "null" and goes through the same icon rule as a name, so
    // the icon is not left empty.
    EXPECT_EQ(flyingKick->icon(), u"img:/icon/powers/null"_s) << "a null icon";
    EXPECT_TRUE(flyingKick->loaded());

    Power *buildUp = namedPower(data.catalogue, u"Blaster_Support.Martial_Manipulation.Build_Up_Proc"_s);
    ASSERT_FALSE(runToEnd(data.loader.fetchPower(buildUp)).failed);
    EXPECT_EQ(labels(*buildUp->boosts()),
        QStringList({u"Damage"_s, u"Natural Boost"_s, u"Technology Boost"_s, u"Magic Boost"_s, u"Mutation Boost"_s, u"Science Boost"_s}));

    Power *fireBlast = namedPower(data.catalogue, u"Blaster_Ranged.Fire_Blast.Fire_Blast"_s);
    ASSERT_FALSE(runToEnd(data.loader.fetchPower(fireBlast)).failed);
    EXPECT_EQ(fireBlast->icon(), u"img:/icon/powers/fireblast_fireblast.png"_s);
    EXPECT_EQ(fireBlast->boostsAllowed().size(), 5);
    // There are more boosts than the five allowed names, because entries for the categories follow
    // the generic ones.
    ASSERT_EQ(fireBlast->boosts()->size(), 8) << "the generics, then the categories";
    EXPECT_EQ(fireBlast->boosts()->at(0)->label(), u"Endurance Reduction"_s);
    // Compares pointers: the power refers to the boost of the catalogue's own group instead of
    // holding one like it.
    EXPECT_EQ(fireBlast->boosts()->at(6), labelled(data.catalogue.boostGroups, u"Ranged Damage"_s)->boost());

    // Granted powers (level -1) are listed and read like any other.
    Powerset *dualPistols = listedPowerset(data.catalogue, u"blaster_ranged.dual_pistols"_s);
    ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(dualPistols, 1)).failed);
    const Power *cryo = labelled(*dualPistols->powers(), u"Cryo Ammunition"_s);
    ASSERT_TRUE(cryo);
    EXPECT_EQ(cryo->level(), -1);
    EXPECT_TRUE(cryo->loaded());
    EXPECT_TRUE(dualPistols->loaded());

    // How each power runs, from its file's type.
    EXPECT_EQ(fireBlast->kind(), PowerKind::Click);
    EXPECT_EQ(cryo->kind(), PowerKind::Toggle);
    EXPECT_EQ(labelled(*dualPistols->powers(), u"Swap Ammo"_s)->kind(), PowerKind::Auto);
}

TEST(PowerLoader, SetsPowersetIconsByTheSetIconRule)
{
    LoadingCatalogue data(carriedPack());
    // The icon rule drops archetype names from the folder, so the archetypes must be known before
    // it is applied.
    ASSERT_FALSE(runToEnd(data.loader.fetchArchetypes()).failed);
    struct Case {
        QString powerFolder;
        QString icon;
    };
    // A name is dropped at either end: "blaster_mace_mastery" and "energy_mastery_brute" lose
    // theirs, and "arachnos_soldier" loses everything, leaving "set.png". "veat" and "domingator"
    // stay, as they match no archetype. "Brute_Melee" keeps its first word and is only put in
    // lower case.
    const Case cases[] = {
        {u"fire_blast"_s, u"img:/icon/powers/fire_blast_set.png"_s},
        {u"blaster_mace_mastery"_s, u"img:/icon/powers/mace_mastery_set.png"_s},
        {u"energy_mastery_brute"_s, u"img:/icon/powers/energy_mastery_set.png"_s},
        {u"arachnos_soldier"_s, u"img:/icon/powers/set.png"_s},
        {u"veat_mace_mastery"_s, u"img:/icon/powers/veat_mace_mastery_set.png"_s},
        {u"psionic_mastery_domingator"_s, u"img:/icon/powers/psionic_mastery_domingator_set.png"_s},
        {u"Brute_Melee"_s, u"img:/icon/powers/brute_melee_set.png"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.powerFolder.toStdString());
        Powerset powerset;
        powerset.setPowerFolder(c.powerFolder);
        data.loader.setPowersetIcon(&powerset);
        EXPECT_EQ(powerset.icon(), c.icon);
    }
}

TEST(PowerLoader, ListsPowersAndReadsThemAsTheModeSays)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    loadEnhancements(data);
    Powerset *fireBlast = listedPowerset(data.catalogue, u"blaster_ranged.fire_blast"_s);
    // Loading the enhancements has already counted reads, so the checks below compare against this
    // figure and not against zero.
    const int readsBefore = data.source.readCount();

    ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(fireBlast, -1)).failed);
    EXPECT_EQ(data.source.readCount(), readsBefore + 1) << "the powerset index only";
    EXPECT_EQ(fireBlast->icon(), u"img:/icon/powers/fire_blast_set.png"_s);
    EXPECT_EQ(fireBlast->description(), u"Fire help."_s);
    ASSERT_EQ(labels(*fireBlast->powers()), QStringList({u"Flares"_s, u"Fire Blast"_s, u"Fire Ball"_s}));
    const Power *fireBall = fireBlast->powers()->at(2);
    EXPECT_EQ(fireBall->value(), u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s);
    EXPECT_EQ(fireBall->tooltip(), u"Ranged (AoE), DMG(Fire)"_s);
    EXPECT_EQ(fireBall->level(), 1);
    // Taken over from the powerset, which listedPowerset made PRIMARY.
    EXPECT_EQ(fireBall->powersetType(), PowersetType::PRIMARY);
    EXPECT_FALSE(fireBall->loaded());
    EXPECT_FALSE(fireBlast->loaded());

    // Remembers the pointers of the listing. The mode 1 fetch has to complete these same objects,
    // since fireBall above and other holders of a listed power would otherwise keep one that never
    // loads.
    const QList<Power *> listed = fireBlast->powers()->toList();
    ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(fireBlast, 1)).failed);
    EXPECT_EQ(fireBlast->powers()->toList(), listed) << "listed once, completed in place";
    // The last three reads are the power files, asked for in the order of the index.
    EXPECT_EQ(data.reads.mid(data.reads.size() - 3),
        QStringList({u"/json/homecoming/powers/blaster_ranged/fire_blast/flares.json"_s, u"/json/homecoming/powers/blaster_ranged/fire_blast/fire_blast.json"_s,
            u"/json/homecoming/powers/blaster_ranged/fire_blast/fire_ball.json"_s}));
    EXPECT_TRUE(fireBlast->loaded());
    EXPECT_EQ(fireBall->icon(), u"img:/icon/powers/fireblast_fireball.png"_s);
    EXPECT_EQ(fireBall->description(), u"Help of Blaster_Ranged.Fire_Blast.Fire_Ball"_s);

    const int readsWhenLoaded = data.source.readCount();
    // Every mode has to find the powerset loaded and return early; a mode that skipped this check
    // would raise the count.
    for (const int mode : {1, 0, -1})
        ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(fireBlast, mode)).failed);
    EXPECT_EQ(data.source.readCount(), readsWhenLoaded) << "a loaded powerset reads nothing";
}

TEST(PowerLoader, OverlappingCallsListThePowersOnce)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    loadEnhancements(data);
    Powerset *fireBlast = listedPowerset(data.catalogue, u"blaster_ranged.fire_blast"_s);

    // A view and an import both ask for the powerset before its index has been read.
    QCoro::Task<> first = data.loader.fetchPowerset(fireBlast, 1);
    QCoro::Task<> second = data.loader.fetchPowerset(fireBlast, 1);
    EXPECT_FALSE(runToEnd(std::move(first)).failed);
    EXPECT_FALSE(runToEnd(std::move(second)).failed);
    EXPECT_EQ(fireBlast->powers()->size(), 3);
    EXPECT_TRUE(fireBlast->loaded());
    // One read each, though two calls asked: the second has to share the work of the first.
    // Reading again would also list the three powers twice.
    EXPECT_EQ(data.reads.count(u"/json/homecoming/powers/blaster_ranged/fire_blast/index.json"_s), 1);
    EXPECT_EQ(data.reads.count(u"/json/homecoming/powers/blaster_ranged/fire_blast/flares.json"_s), 1);

    // Listing without reading, overlapping a full read: still one listing, and the powers end loaded.
    Powerset *archery = listedPowerset(data.catalogue, u"blaster_ranged.archery"_s);
    // The order matters: the call that only lists comes first, and the full read that meets it
    // must still go on to the power files instead of ending with the listing.
    QCoro::Task<> listing = data.loader.fetchPowerset(archery, -1);
    QCoro::Task<> reading = data.loader.fetchPowerset(archery, 1);
    EXPECT_FALSE(runToEnd(std::move(listing)).failed);
    EXPECT_FALSE(runToEnd(std::move(reading)).failed);
    EXPECT_EQ(archery->powers()->size(), 1);
    EXPECT_TRUE(archery->loaded());
}

TEST(PowerLoader, AnUnreadableIndexLeavesThePowersetListedAndIsReadAgain)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    Powerset *missing = listedPowerset(data.catalogue, u"blaster_ranged.missing_set"_s);
    ConsoleCapture console;
    ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(missing, 1)).failed) << "caught, not passed on";
    // The start value from listedPowerset is still there, so a failed index read changes nothing
    // in the powerset.
    EXPECT_EQ(missing->icon(), u"golf_course"_s);
    EXPECT_TRUE(missing->description().isEmpty());
    EXPECT_TRUE(missing->powers()->isEmpty());
    EXPECT_FALSE(missing->loaded());
    // The failure is reported once on the console, the one place where it shows, as the outcome
    // itself is a success.
    EXPECT_EQ(console.texts().filter(u"/json/homecoming/powers/blaster_ranged/missing_set/index.json"_s).size(), 1);

    // A failed read must not be remembered as a finished listing, or the powerset would stay empty
    // for good. The count below covers both calls.
    ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(missing, 1)).failed);
    EXPECT_EQ(data.reads.count(u"/json/homecoming/powers/blaster_ranged/missing_set/index.json"_s), 2);
}

TEST(PowerLoader, AnUnknownNameStopsResolvingThatPowerOnly)
{
    LoadingCatalogue data(fixturePack(u"complete"_s));
    loadEnhancements(data);
    Powerset *manipulation = listedPowerset(data.catalogue, u"blaster_support.fire_manipulation"_s, PowersetType::SECONDARY);
    ConsoleCapture console;
    ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(manipulation, 1)).failed);

    const Power *ring = manipulation->powers()->first();
    // The unknown name stands in the middle on purpose: Accuracy is resolved before it, and Damage
    // after it is not reached, although the catalogue knows it, as Build Up below shows.
    EXPECT_EQ(ring->boostsAllowed(), QStringList({u"Enhance Accuracy"_s, u"Enhance Multiple"_s, u"Enhance Damage"_s}));
    EXPECT_FALSE(ring->loaded());
    EXPECT_EQ(labels(*ring->boosts()), QStringList{u"Accuracy"_s}) << "what resolved before the unknown name stays";
    EXPECT_EQ(console.texts(), QStringList{u"findBoost: Not found: Enhance Multiple\n\rEnhance Multiple"_s});

    // The next power of the same set is completed as usual, so the unknown name holds up neither
    // the loop nor the fetch.
    const Power *buildUp = manipulation->powers()->last();
    EXPECT_TRUE(buildUp->loaded());
    EXPECT_EQ(buildUp->level(), -1);
    EXPECT_EQ(labels(*buildUp->boosts()), QStringList({u"Damage"_s, u"Magic Boost"_s}));
    // One power that is not loaded keeps the whole powerset from counting as loaded, even though
    // the fetch did not fail.
    EXPECT_FALSE(manipulation->loaded());
}

TEST(PowerLoader, AFailedPowerFileEndsModeOneAndOnlyThatPowerInModeZero)
{
    // The set lists three powers, of which the middle one has no file. This one comes after it and
    // so shows whether reading went on.
    const QString lastPowerFile = u"/json/homecoming/powers/pool/broken/last.json"_s;
    {
        LoadingCatalogue data(fixturePack(u"missing_pool_power"_s));
        loadEnhancements(data);
        Powerset *broken = listedPowerset(data.catalogue, u"pool.broken"_s, PowersetType::POOL);
        // Mode 1 awaits the files, so the failure of the middle one reaches the caller, and the
        // message names the path that was not found.
        const Outcome outcome = runToEnd(data.loader.fetchPowerset(broken, 1));
        EXPECT_TRUE(outcome.failed);
        EXPECT_TRUE(outcome.failure.contains(u"/json/homecoming/powers/pool/broken/missing.json"_s)) << qPrintable(outcome.failure);
        EXPECT_TRUE(broken->powers()->at(0)->loaded());
        EXPECT_FALSE(broken->powers()->at(2)->loaded());
        EXPECT_FALSE(data.reads.contains(lastPowerFile)) << "the powers after the failure are not read";
    }
    {
        LoadingCatalogue data(fixturePack(u"missing_pool_power"_s));
        loadEnhancements(data);
        Powerset *broken = listedPowerset(data.catalogue, u"pool.broken"_s, PowersetType::POOL);
        // Listed on its own first, so the three powers are known to be there before mode 0 starts
        // their reads.
        ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(broken, -1)).failed);
        ASSERT_EQ(broken->powers()->size(), 3);
        // Set up before the mode 0 call, because the failure of a read nobody waits for shows only
        // on the console.
        ConsoleCapture console;
        ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(broken, 0)).failed);
        // Started, not waited for: the reads complete later, on two workers in either order.
        const bool settled = QTest::qWaitFor(
            [&] {
                return broken->powers()->at(2)->loaded() && !console.texts().filter(u"fetchPower Pool.Broken.Missing"_s).isEmpty();
            },
            10000);
        ASSERT_TRUE(settled);
        EXPECT_TRUE(broken->powers()->at(0)->loaded());
        // The failure stays with its own power: the middle one remains listed but not loaded,
        // while the last one was still read.
        EXPECT_FALSE(broken->powers()->at(1)->loaded());
        // Exactly one line, so the failure is neither lost nor reported a second time by the
        // powerset.
        EXPECT_EQ(console.texts().filter(u"fetchPower Pool.Broken.Missing"_s).size(), 1) << qPrintable(console.texts().join(u"|"_s));
    }
}
