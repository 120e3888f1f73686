// The totals of small builds on the carried data against the figures the game publishes at level 50.

#include "character/build.h"
#include "character/incarnates.h"
#include "tests/loadtesting.h"
#include "tests/totals/smallbuild.h"
#include "totals/enhancement.h"
#include "totals/totalscalculator.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

/// The carried catalogue's enhancements, archetypes, pools and inherent powers, loaded once.
LoadingCatalogue &carried()
{
    // Shared by the tests here and never deleted, so pointers to its powers and enhancements hold
    // from one test to the next. The archetypes' own powersets aren't read here; the one test that
    // needs them fetches them itself.
    static LoadingCatalogue *loading = [] {
        auto *catalogue = new LoadingCatalogue(carriedPack());
        CatalogueLoader &loader = catalogue->loader;
        EXPECT_FALSE(runToEnd(loader.fetchBoosts()).failed);
        EXPECT_FALSE(runToEnd(loader.fetchArchetypes()).failed);
        EXPECT_FALSE(runToEnd(loader.fetchPools()).failed);
        EXPECT_FALSE(runToEnd(loader.fetchInherents()).failed);
        EXPECT_FALSE(runToEnd(loader.fetchIncarnates()).failed);
        return catalogue;
    }();
    return *loading;
}

Archetype *archetype(const QString &value)
{
    for (Archetype *archetype : carried().catalogue.archetypes) {
        if (archetype->value() == value)
            return archetype;
    }
    return nullptr;
}

// Ignores case, whereas figuresOf needs the exact name. Gives null when nothing matches, which the
// callers assert against before they place the power.
Power *power(const RecordList<Powerset> &powersets, const QString &fullName)
{
    for (const Powerset *powerset : powersets) {
        for (Power *power : *powerset->powers()) {
            if (power->value().compare(fullName, Qt::CaseInsensitive) == 0)
                return power;
        }
    }
    return nullptr;
}

Boost *generic(const QString &label)
{
    return labelled(carried().catalogue.genericBoosts, label);
}

// Points into the totals passed in, so the result is good only until they are assigned again or
// destroyed. That is why the Hasten test looks its figures up afresh after each computation.
const PowerFigures *figuresOf(const BuildTotals &totals, const QString &power)
{
    for (const PowerFigures &figures : totals.powers) {
        if (figures.power == power)
            return &figures;
    }
    return nullptr;
}

} // namespace

TEST(PublishedFigures, BaseHitPointsAndTheirCap)
{
    struct Case {
        const char *archetype;
        double hitPoints;
        double cap;
    };
    // An empty build leaves only what the archetype's own tables give at level 50.
    for (const Case test : {Case{"scrapper", 1338.62, 2409.52}, Case{"tanker", 1874.07, 3533.96}, Case{"blaster", 1204.76, 1847.30}}) {
        const BuildTotals totals = computeBuildTotals(Build(), archetype(QString::fromLatin1(test.archetype)), carried().catalogue);
        EXPECT_NEAR(totals.maxHitPoints, test.hitPoints, 0.01) << test.archetype;
        EXPECT_NEAR(totals.maxHitPointsCap, test.cap, 0.01) << test.archetype;
    }
}

TEST(PublishedFigures, BaseRatesOfAnEmptyBuild)
{
    const BuildTotals totals = computeBuildTotals(Build(), archetype(u"scrapper"_s), carried().catalogue);
    EXPECT_NEAR(totals.maxEndurance, 100.0, 1e-9);
    EXPECT_NEAR(totals.recoveryPerSecond, 1.67, 0.005) << "5 % of max endurance every 3 s";
    EXPECT_NEAR(totals.regenerationPerSecond, 1338.62 / 240.0, 0.005) << "5 % of max HP every 12 s";
    EXPECT_NEAR(totals.resistance[int(DamageType::Fire)], 0.0, 1e-9);
    // Caps are looked up by name and belong to the archetype; the same key gives 0.9 for a Tanker
    // below.
    EXPECT_NEAR(totals.caps.value(u"resistance.fire"_s), 0.75, 1e-9) << "a Scrapper's resistance cap";
    EXPECT_NEAR(computeBuildTotals(Build(), archetype(u"tanker"_s), carried().catalogue).caps.value(u"resistance.fire"_s), 0.9, 1e-9);
}

TEST(PublishedFigures, Hasten)
{
    Power *hasten = power(carried().catalogue.pools, u"Pool.Speed.Hasten"_s);
    ASSERT_TRUE(hasten);
    Boost *recharge = generic(u"Recharge Reduction"_s);
    ASSERT_TRUE(recharge);
    Archetype *scrapper = archetype(u"scrapper"_s);

    SmallBuild unenhanced;
    unenhanced.place(hasten);
    BuildTotals totals = computeBuildTotals(unenhanced.build, scrapper, carried().catalogue);
    ASSERT_TRUE(figuresOf(totals, u"Pool.Speed.Hasten"_s));
    EXPECT_FALSE(figuresOf(totals, u"Pool.Speed.Hasten"_s)->included) << "a click is left out until the player includes it";
    EXPECT_NEAR(figuresOf(totals, u"Pool.Speed.Hasten"_s)->recharge, 450.0, 1e-9);
    EXPECT_NEAR(totals.recharge, 0.0, 1e-9);

    // The same build is computed again with only the switch changed, so the 0.70 can come from
    // nothing but Hasten.
    unenhanced.build.buildSlots.first()->setStatInclude(true);
    totals = computeBuildTotals(unenhanced.build, scrapper, carried().catalogue);
    EXPECT_NEAR(totals.recharge, 0.70, 1e-9) << "Hasten switched in";

    // Hasten stays switched off here, so only its slots shorten it. Three pieces of 42.38 % add up
    // to 1.2714, which diversification cuts to 0.95 + 0.2714 * 0.15 = 0.9907, and 450 / 1.9907 is
    // 226.05 s.
    SmallBuild slotted;
    slotted.place(hasten, {recharge, recharge, recharge});
    totals = computeBuildTotals(slotted.build, scrapper, carried().catalogue);
    EXPECT_NEAR(figuresOf(totals, u"Pool.Speed.Hasten"_s)->recharge, 226.05, 0.02) << "three level-50 recharge inventions";
}

TEST(PublishedFigures, InventionStrengthAtLevelFifty)
{
    Boost *recharge = generic(u"Recharge Reduction"_s);
    ASSERT_TRUE(recharge);
    EnhancementStrengths strengths;
    strengths.add({recharge, 50, 0, EnhancementGrade::None}, archetype(u"scrapper"_s)->tables());
    // One piece stays below schedule A's first threshold of 0.7, so it counts in full.
    EXPECT_NEAR(strengths.of(u"RechargeTime"_s), 0.424, 0.0005) << "schedule A at level 50";

    EnhancementStrengths boosted;
    boosted.add({recharge, 50, 5, EnhancementGrade::None}, archetype(u"scrapper"_s)->tables());
    EXPECT_NEAR(boosted.diversifiedPart.value(u"RechargeTime"_s), 0.424 * 1.25, 0.001) << "a +5 booster adds a quarter";

    // The same enhancement at single-origin grade is worth about a third. Three of them sum to
    // roughly 0.999, which comes out as 0.949 after diversification, hence the tolerance of 0.001.
    EnhancementStrengths singleOrigins;
    for (int piece = 0; piece < 3; ++piece)
        singleOrigins.add({recharge, 50, 0, EnhancementGrade::SingleO}, archetype(u"scrapper"_s)->tables());
    EXPECT_NEAR(singleOrigins.of(u"RechargeTime"_s), 0.95, 0.001);
}

TEST(PublishedFigures, FitnessInherents)
{
    Power *stamina = power(carried().catalogue.inherents, u"Inherent.Fitness.Stamina"_s);
    Power *health = power(carried().catalogue.inherents, u"Inherent.Fitness.Health"_s);
    ASSERT_TRUE(stamina && health);
    // Neither power is switched in, and both still count, unlike the click powers.
    SmallBuild build;
    build.place(stamina);
    build.place(health);
    const BuildTotals totals = computeBuildTotals(build.build, archetype(u"scrapper"_s), carried().catalogue);
    EXPECT_NEAR(totals.recovery, 0.25, 1e-9);
    EXPECT_NEAR(totals.regeneration, 0.40, 1e-9);
    EXPECT_NEAR(totals.recoveryPerSecond, 1.25 * 100.0 / 60.0, 1e-6);
    // The base rate is a quarter of the hit points per minute, the same as 5 % every 12 s. Health
    // raises it by 40 %: 0.25 * 1.4 * 1338.62 / 60 is about 7.81 per second.
    EXPECT_NEAR(totals.regenerationPerSecond, 0.25 * 1.4 * 1338.6208 / 60.0, 1e-3);
}

TEST(PublishedFigures, AlphaAddsPartlyPastDiversification)
{
    Power *hasten = power(carried().catalogue.pools, u"Pool.Speed.Hasten"_s);
    Power *agility = carried().catalogue.findPower(u"Incarnate.Alpha.Agility_Core_Paragon"_s);
    Boost *recharge = generic(u"Recharge Reduction"_s);
    ASSERT_TRUE(hasten && agility && recharge);
    SmallBuild build;
    // Three pieces already exceed the last threshold, where further strength counts at only 0.15.
    // This is what makes the part that passes diversification show.
    build.place(hasten, {recharge, recharge, recharge});
    ASSERT_TRUE(chooseIncarnate(build.build, 0, agility));
    const BuildTotals totals = computeBuildTotals(build.build, archetype(u"scrapper"_s), carried().catalogue);
    // +33 % recharge, 22 % of it past diversification: 3 x 42.38 % + 11 % diversified, then + 22 %.
    const double enhancement = 0.7 + 0.2 * 0.9 + 0.1 * 0.7 + (3 * 0.4238 + 0.11 - 1.0) * 0.15 + 0.22;
    // The diversified part is 0.95 + 0.3814 * 0.15 = 1.0072, and with 0.22 on top 1.2272, so about
    // 202.05 s. Had the whole 33 % been diversified, it would be near 220.6 s.
    EXPECT_NEAR(figuresOf(totals, u"Pool.Speed.Hasten"_s)->recharge, 450.0 / (1.0 + enhancement), 0.01);
}

TEST(PublishedFigures, Accolades)
{
    SmallBuild build;
    // Accolades go in through addAccolade instead of being placed as powers, and they count
    // without being switched in.
    for (const QString &name : {u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s, u"Temporary_Powers.Accolades.Freedom_Phalanx_Reserve"_s}) {
        Power *accolade = carried().catalogue.findPower(name);
        ASSERT_TRUE(accolade) << qPrintable(name);
        ASSERT_TRUE(addAccolade(build.build, accolade));
    }
    const BuildTotals totals = computeBuildTotals(build.build, archetype(u"scrapper"_s), carried().catalogue);
    EXPECT_NEAR(totals.maxEndurance, 105.0, 1e-9) << "The Atlas Medallion: +5 endurance";
    // The bonus is a share of the base hit points: 1338.62 * 1.1 is about 1472.5. The endurance
    // above is a flat amount.
    EXPECT_NEAR(totals.maxHitPoints, 1338.62 * 1.1, 0.05) << "Freedom Phalanx Reserve: +10 % hit points";
}

TEST(PublishedFigures, AnAttackDealsItsDamageAgainstCrittersOnly)
{
    LoadingCatalogue &data = carried();
    // Two steps: the first fetch makes the powersets known, so that Dark Melee can be found by its
    // label, and the second reads that set before Smite is looked up in it.
    ASSERT_FALSE(runToEnd(data.loader.fetchPowersets(-1)).failed);
    Powerset *darkMelee = nullptr;
    for (Archetype *archetype : data.catalogue.archetypes) {
        if (archetype->value() == u"scrapper")
            darkMelee = labelled(*archetype->primaryPowersets(), u"Dark Melee"_s);
    }
    ASSERT_TRUE(darkMelee);
    ASSERT_FALSE(runToEnd(data.loader.fetchPowerset(darkMelee)).failed);
    Power *smite = labelled(*darkMelee->powers(), u"Smite"_s);
    ASSERT_TRUE(smite);
    SmallBuild build;
    build.place(smite, {generic(u"Damage"_s)});
    const BuildTotals totals = computeBuildTotals(build.build, archetype(u"scrapper"_s), data.catalogue);
    const PowerFigures *figures = figuresOf(totals, u"Scrapper_Melee.Dark_Melee.Smite"_s);
    ASSERT_TRUE(figures);
    // Base damage is free of enhancements but includes the average of the critical hits.
    const double negative = figures->baseDamage[int(DamageType::Negative)];
    // Smashing and negative energy at 0.32 : 1, and a critical hit in ten of 1.32 more negative energy;
    // the PvP damage and Fiery Embrace's chance of nothing are left out.
    EXPECT_GT(negative, 0.0);
    // The critical part is all negative, so it adds only to the divisor: 0.32 / 1.132 is about
    // 0.283. The check above keeps that divisor from being zero. As a ratio, it holds whatever the
    // table value is.
    EXPECT_NEAR(figures->baseDamage[int(DamageType::Smashing)] / negative, 0.32 / (1.0 + 0.1 * 1.32), 1e-9);
    EXPECT_NEAR(figures->damage[int(DamageType::Negative)], negative * 1.4238, 0.001) << "one level-50 damage invention";
    // Compared exactly, because no fire damage may be added at all, not even a tiny share.
    EXPECT_EQ(figures->baseDamage[int(DamageType::Fire)], 0.0);
}
