// Each power's damage on the carried data, against figures worked out by hand from its files at level 50.

#include "catalogue/pathrules.h"
#include "character/build.h"
#include "tests/loadtesting.h"
#include "tests/totals/smallbuild.h"
#include "totals/powerdamage.h"
#include "totals/procchance.h"
#include "totals/totalscalculator.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

// Powersets are left out here; loadedPower reads the few that are needed.
LoadingCatalogue &carried()
{
    static LoadingCatalogue *loading = [] {
        auto *catalogue = new LoadingCatalogue(carriedPack());
        EXPECT_FALSE(runToEnd(catalogue->loader.fetchBoosts()).failed);
        EXPECT_FALSE(runToEnd(catalogue->loader.fetchArchetypes()).failed);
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

/// The power of full name @p fullName, its powerset read (and what its powers reach) on first use.
Power *loadedPower(const QString &fullName)
{
    static QHash<QString, Powerset *> powersets;
    const QString setName = fullName.section(u'.', 0, 1).toLower();
    // A reference into the hash, so the set created below is stored without a second lookup. It
    // must not outlive another insertion, which could move the entry.
    Powerset *&powerset = powersets[setName];
    if (!powerset) {
        powerset = new Powerset(&carried().catalogue);
        // "Pool.Fighting.Boxing" gives the set "pool.fighting", with the folders "pool" and
        // "fighting". A set stays in the hash even when its fetch fails, so the failure is
        // reported once and not tried again.
        powerset->setValue(setName);
        powerset->setPowersetFolder(setName.section(u'.', 0, 0));
        powerset->setPowerFolder(setName.section(u'.', 1));
        EXPECT_FALSE(runToEnd(carried().loader.fetchPowerset(powerset, 1)).failed);
    }
    for (Power *power : *powerset->powers()) {
        if (power->value().compare(fullName, Qt::CaseInsensitive) == 0)
            return power;
    }
    return nullptr;
}

/// An enhancement read straight from its power file ("Boosts.Crafted_Apocalypse_F.Crafted_Apocalypse_F").
Boost *pieceFromFile(const QString &power, const QString &label)
{
    auto *boost = new Boost(&carried().catalogue);
    boost->setLabel(label);
    boost->setEffects(resultOf(carried().source.getPowerFile(paths::powerFile(power))).effects);
    return boost;
}

// Returns a copy because aloneFigures passes a temporary BuildTotals, which is gone when its
// statement ends. A power that isn't found records a failure and gives empty figures, so the
// caller's checks still run.
PowerFigures figuresOf(const BuildTotals &totals, const QString &power)
{
    for (const PowerFigures &figures : totals.powers) {
        if (figures.power.compare(power, Qt::CaseInsensitive) == 0)
            return figures;
    }
    ADD_FAILURE() << "no figures for " << qPrintable(power);
    return {};
}

/// The figures of @p power placed alone (with @p companions beside it) in a build of @p archetypeValue.
PowerFigures aloneFigures(const QString &archetypeValue, const QString &power, const QStringList &companions = {})
{
    SmallBuild build;
    Power *placed = loadedPower(power);
    EXPECT_TRUE(placed) << qPrintable(power);
    if (!placed)
        return {};
    build.place(placed);
    // Companions must be in the build before the totals are computed, as owning one can change the
    // power's damage: Kick raises Boxing.
    for (const QString &companion : companions)
        build.place(loadedPower(companion));
    return figuresOf(computeBuildTotals(build.build, archetype(archetypeValue), carried().catalogue), power);
}

} // namespace

// Table values at level 50: Scrapper Melee_Damage and Melee_InherentDamage 62.5631, Dominator
// Ranged_Damage 52.8311, Blaster Ranged_Damage 62.5631.
TEST(PowerFigures, DamageByHandFromTheData)
{
    struct Case {
        const char *archetype;
        const char *power;
        QStringList companions;
        double damage;
        int ticks;
        double critChance;
        const char *why;
    };
    // The first tick lands at once and the rest follow by period: 0.91 / 0.3 gives 3 whole
    // periods, so 4 ticks; 3.1 / 0.75 gives 4, so 5. A critical hit adds its chance times the
    // damage: Midnight Grasp deals 2.21 + 5 * 0.11 = 2.76, plus a tenth of that, 3.036 times
    // 62.5631, or about 189.94. Zero ticks means damage dealt in one go; a first hit beside the
    // ticks isn't counted among them.
    const Case cases[] = {
        {"dominator", "Dominator_Assault.Arsenal_Assault.Burst", {}, 4 * 0.27 * 52.8311, 4, 0.0, "0.91 s at 0.3 s: four ticks"},
        {"scrapper", "Scrapper_Melee.Dark_Melee.Midnight_Grasp", {}, (2.21 + 5 * 0.11 + 0.1 * 2.76) * 62.5631, 5, 0.1,
            "3.1 s at 0.75 s: five ticks, and a critical hit in ten against a non-minion"},
        {"scrapper", "Scrapper_Melee.Dark_Melee.Smite", {}, (1.32 + 0.1 * 1.32) * 62.5631, 0, 0.1, "the Scrapper's critical hits"},
        {"scrapper", "Pool.Fighting.Boxing", {}, 0.76 * 1.05 * 62.5631, 0, 0.05, "an expression magnitude"},
        {"scrapper", "Pool.Fighting.Boxing", {u"Pool.Fighting.Kick"_s}, 0.76 * 1.15 * 1.05 * 62.5631, 0, 0.05, "Kick owned: 15 % more"},
        {"blaster", "Blaster_Ranged.Seismic_Blast.Meteor", {}, 4.0 * 62.5631, 0, 0.0, "a pseudo-pet's pseudo-pet hits once"},
        {"blaster", "Blaster_Ranged.Energy_Blast.Sniper_Blast", {}, 2.28 * 62.5631 * (0.211 * (4.54 * 0.75 - 3.41) + 1), 0, 0.0,
            "the quick snipe of a player in combat, at the base to-hit"},
    };
    for (const Case &test : cases) {
        const PowerFigures figures = aloneFigures(QString::fromLatin1(test.archetype), QString::fromLatin1(test.power), test.companions);
        const QString what = QString::fromLatin1(test.power) + u", "_s + QString::fromLatin1(test.why);
        EXPECT_NEAR(figures.damageTotal, test.damage, 0.01) << qPrintable(what);
        EXPECT_EQ(figures.damageTicks, test.ticks) << qPrintable(what);
        EXPECT_NEAR(figures.critChance, test.critChance, 1e-9) << qPrintable(what);
        // One server tick is the least that a cast here can take, which also keeps the divisor of
        // the next check above zero.
        EXPECT_GE(figures.castTime, 0.132) << qPrintable(what);
        EXPECT_NEAR(figures.dpa, figures.damageTotal / figures.castTime, 1e-9) << qPrintable(what);
    }
}

TEST(PowerFigures, SnipeFollowsTheRedirectOfAPlayerInCombat)
{
    // The figures stay filed under the power the player picked, while the damage comes from the
    // power it redirects to.
    const PowerFigures figures = aloneFigures(u"blaster"_s, u"Blaster_Ranged.Energy_Blast.Sniper_Blast"_s);
    EXPECT_EQ(figures.redirectedTo, u"Pets.Blaster_Energy_Snipe.Sniper_Blast_Quick"_s);
    // A share of the total, so it doesn't depend on the table value at level 50.
    EXPECT_NEAR(figures.damage[int(DamageType::Energy)] / figures.damageTotal, 0.7, 1e-9);
}

// The activation is rounded up to whole ticks of 0.132 s and one more is added: 1.0 / 0.132 is
// 7.6, so 8 + 1 = 9, and 2.07 gives 16 + 1 = 17. Exactly 8 ticks must stay 8 before the extra one,
// which guards against a rounding error in the division. No activation costs no time at all.
TEST(PowerFigures, CastTimeRoundsUpToServerTicks)
{
    struct Case {
        double activation;
        double cast;
    };
    for (const Case test : {Case{1.0, 9 * 0.132}, Case{0.132 * 8, 9 * 0.132}, Case{2.07, 17 * 0.132}, Case{0.0, 0.0}})
        EXPECT_NEAR(castTimeOf(test.activation), test.cast, 1e-9) << test.activation;
}

TEST(PowerFigures, OneWithTheShieldKeepsItsRecharge)
{
    SmallBuild build;
    build.place(loadedPower(u"Scrapper_Defense.Shield_Defense.One_With_The_Shield"_s));
    BuildSlotEntry *hasten = build.place(loadedPower(u"Pool.Speed.Hasten"_s));
    // A click counts towards the totals only once it is switched in.
    hasten->setStatInclude(true);
    const BuildTotals totals = computeBuildTotals(build.build, archetype(u"scrapper"_s), carried().catalogue);
    // Fatal, because without the 70 % in force an unchanged recharge of 360 s would prove nothing.
    ASSERT_NEAR(totals.recharge, 0.7, 1e-9) << "Hasten counts";
    EXPECT_NEAR(figuresOf(totals, u"Scrapper_Defense.Shield_Defense.One_With_The_Shield"_s).recharge, 360.0, 1e-9);
    // The same bonus does shorten Hasten itself: 450 / 1.7 is about 264.7 s.
    EXPECT_NEAR(figuresOf(totals, u"Pool.Speed.Hasten"_s).recharge, 450.0 / 1.7, 1e-6) << "recharge that is allowed still counts";
}

// Apocalypse's proc: 4.5 per minute, 107.0897 negative energy at level 50 (Melee_ProcDamage).
TEST(PowerFigures, ProcChanceBySingleTargetSphereAndCone)
{
    Boost *apocalypse = pieceFromFile(u"Boosts.Crafted_Apocalypse_F.Crafted_Apocalypse_F"_s, u"Apocalypse: Chance of Damage(Negative)"_s);
    struct Case {
        const char *archetype;
        const char *power;
        double chance;
    };
    // The area factor of a cone of radius 7 and 120 degrees: 1 + 1.05 - 0.616 = 1.434, of which
    // three quarters count, plus 0.25, giving about 1.33. A full circle would lose nothing to the
    // angle.
    const double cone = (1.0 + 0.15 * 7.0 - 0.011 * 7.0 * (360.0 - 120.0) / 30.0) * 0.75 + 0.25;
    // The chance is the rate per minute times recharge plus activation time, over 60 and the area
    // factor. Smite, with a single target, gives 4.5 * 6.97 / 60 = 0.523; Fire Ball, a sphere of
    // 15, divides by 2.6875 as well and gives 0.474. Midnight Grasp stops at the ceiling of 0.9.
    const Case cases[] = {
        {"scrapper", "Scrapper_Melee.Dark_Melee.Smite", 4.5 * (6.0 + 0.97) / 60.0},
        {"blaster", "Blaster_Ranged.Fire_Blast.Fire_Ball", 4.5 * (16.0 + 1.0) / (60.0 * ((1.0 + 0.15 * 15.0) * 0.75 + 0.25))},
        {"scrapper", "Scrapper_Melee.Dark_Melee.Shadow_Maul", 4.5 * (11.0 + 2.37) / (60.0 * cone)},
        {"scrapper", "Scrapper_Melee.Dark_Melee.Midnight_Grasp", 0.9},
    };
    for (const Case &test : cases) {
        const QString name = QString::fromLatin1(test.power);
        SmallBuild build;
        build.place(loadedPower(name), {apocalypse});
        const BuildTotals totals = computeBuildTotals(build.build, archetype(QString::fromLatin1(test.archetype)), carried().catalogue);
        const PowerFigures figures = figuresOf(totals, name);
        // Fatal, since first() must not be called on an empty list.
        ASSERT_EQ(figures.procs.size(), 1) << test.power;
        EXPECT_NEAR(figures.procs.first().chance, test.chance, 1e-6) << test.power;
        // The proc counts at its average, chance times full damage: for Smite 0.523 * 107.0897,
        // about 56.
        EXPECT_NEAR(figures.procDamage, test.chance * 107.0897, 0.01) << test.power;
        const PowerFigures unslotted = aloneFigures(QString::fromLatin1(test.archetype), name);
        EXPECT_NEAR(figures.damageTotal, unslotted.damageTotal + figures.procDamage, 1e-6) << "the proc is part of the damage";
    }
}

TEST(PowerFigures, AreaFactorAndChanceBounds)
{
    PowerEffects effects;
    EXPECT_DOUBLE_EQ(areaFactorOf(effects), 1.0);
    effects.activationTime = 1.0;
    // By the formula this would be 3.5 * 1.5 / 60 = 0.0875, below the floor of 0.1025, so the
    // floor applies.
    EXPECT_NEAR(procChance(3.5, PowerKind::Click, effects, 0.5), 3.5 * 0.015 + 0.05, 1e-12) << "the floor";
    effects.activatePeriod = 10.0;
    // Ten seconds at 2 per minute give a third. Had the recharge of 1000 s been read, the result
    // would sit at the ceiling.
    EXPECT_NEAR(procChance(2.0, PowerKind::Toggle, effects, 1000.0), 2.0 * 10.0 / 60.0, 1e-12) << "a toggle reads its period, not its recharge";
    // A rate of zero gives no chance at all, not the 0.05 that the floor would leave.
    EXPECT_DOUBLE_EQ(procChance(0.0, PowerKind::Click, effects, 10.0), 0.0);
}
