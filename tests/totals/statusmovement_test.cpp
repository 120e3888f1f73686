// Figures of the totals beyond defense and resistance, checked by hand against the carried data: the
// scale of each effect times the archetype's table at level 50, held to the archetype file's caps.

#include "appstate/plannerstore.h"
#include "catalogue/catalogueloader.h"
#include "character/build.h"
#include "tests/testsupport.h"
#include "totals/totalscalculator.h"

#include <QCoro/QCoroTask>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using zarno::testing::LoadedStoreTest;

namespace {

// Builds small Scrapper builds from pool powers and compares single figures of their totals with
// sums worked out by hand. A test passes PlacedPower entries to totalsOf(), which looks the powers
// up with poolPower(), slots the named enhancements and hands the build to computeBuildTotals().
// The tests then read the figures, uncapped values, caps or conditional effects of the result. The
// catalogue comes from the store and serves all builds, while the Build itself is new for each
// call.
struct PlacedPower {
    QString power;
    QStringList enhancements = {};
};

// One row of the hand-checked table: the powers to place, the key to look up in the figures and
// the value expected there, to within 0.001.
struct Case {
    const char *what;
    QList<PlacedPower> powers;
    QString key;
    double expected;
    /// The raw figure where the cap cut it; NaN where it did not.
    double uncapped = std::nan("");
};

// Turns lists of power names into totals. An unknown power fails the test and yields empty totals,
// so a later look at a figure fails as well.
class StatusAndMovementTotals : public LoadedStoreTest
{
protected:
    /// The pool power @p fullName ("Pool.Speed.Super_Speed"), its pool read first.
    static Power *poolPower(const QString &fullName)
    {
        for (Powerset *pool : store().catalogue().pools) {
            // The dot keeps a pool from matching another whose name merely begins the same:
            // "Pool.Speed." fits "Pool.Speed.Super_Speed" but would not fit "Pool.Speedy.X".
            if (!fullName.startsWith(pool->value() + u'.', Qt::CaseInsensitive))
                continue;
            // The pool has to be read before its powers() are searched, so the coroutine is waited
            // for here rather than left running.
            QCoro::waitFor(store().catalogueLoader().fetchPowerset(pool));
            for (Power *power : *pool->powers()) {
                if (power->value().compare(fullName, Qt::CaseInsensitive) == 0)
                    return power;
            }
        }
        return nullptr;
    }

    /// The Scrapper totals of a build of @p powers, each switched into the totals.
    BuildTotals totalsOf(const QList<PlacedPower> &powers)
    {
        Build build;
        for (const PlacedPower &placed : powers) {
            Power *power = poolPower(placed.power);
            EXPECT_TRUE(power) << qPrintable(placed.power);
            if (!power)
                return {};
            auto *position = new BuildSlotEntry(&build);
            position->setLevel(1);
            position->setPower(power);
            // Without this switch the placed power would not be asked to count towards the totals.
            position->setStatInclude(true);
            for (const QString &name : placed.enhancements) {
                Boost *boost = QCoro::waitFor(store().catalogueLoader().findImportedBoost(name));
                EXPECT_TRUE(boost) << qPrintable(name);
                auto *slot = new EnhancementSlot(-1, &build);
                slot->setBoost(boost);
                position->enhancementSlots()->append(slot);
            }
            build.buildSlots.append(position);
        }
        // Stays null when the catalogue has no archetype of that value; the expected figures hold
        // for the Scrapper's tables and caps only.
        const Archetype *scrapper = nullptr;
        for (const Archetype *archetype : store().catalogue().archetypes) {
            if (archetype->value() == u"scrapper")
                scrapper = archetype;
        }
        return computeBuildTotals(build, scrapper, store().catalogue());
    }
};

} // namespace

TEST_F(StatusAndMovementTotals, FiguresCheckedByHand)
{
    const QStringList luckOfTheGambler{u"Luck of the Gambler: Defense"_s, u"Luck of the Gambler: Defense/Endurance"_s,
        u"Luck of the Gambler: Defense/Recharge"_s, u"Luck of the Gambler: Endurance/Recharge"_s, u"Luck of the Gambler: Defense/Endurance/Recharge"_s};
    const QString tactics = u"Pool.Leadership.Tactics"_s;
    const QString combatJumping = u"Pool.Leaping.Combat_Jumping"_s;
    const QString superSpeed = u"Pool.Speed.Super_Speed"_s;
    const QString stealth = u"Pool.Invisibility.Stealth"_s;
    // In the powers column, {{a}} is one power, {{a, {x}}} one power with enhancement x, {{a},
    // {b}} two powers and {} an empty build. Worked rows: 15 x 0.2422 = 3.633 for Tactics, 21 x (1
    // + 3.5) = 94.5 for Super Speed, and 0.025 / 0.4 = 0.0625 for Luck of the Gambler. Stealth
    // with Super Speed gives 55, not 55 + 35 = 90.
    const QList<Case> cases{
        {"Tactics: 15 x Ranged_Res_Boolean 0.2422", {{tactics}}, u"mezProtection.confused"_s, 3.633},
        {"Combat Jumping: 30 x Melee_Res_Boolean 0.346", {{combatJumping}}, u"mezProtection.immobilized"_s, 10.38},
        {"Combat Jumping's immobilize resistance is PvP only", {{combatJumping}}, u"mezResistance.immobilized"_s, 0.0},
        {"Luck of the Gambler, five pieces: 2.5 % in the data, shown and given at 2.5 / 0.4", {{combatJumping, luckOfTheGambler}}, u"mezResistance.held"_s,
            0.0625},
        {"Steadfast Protection's knockback protection: magnitude 4", {{combatJumping, {u"Steadfast Protection: Knockback Protection"_s}}},
            u"mezProtection.knockback"_s, 4.0},
        {"Super Speed: 21 ft/s x (1 + Melee_SpeedRunning 3.5)", {{superSpeed}}, u"movement.runSpeed"_s, 94.5},
        {"an empty build runs at 21 ft/s", {}, u"movement.runSpeed"_s, 21.0},
        {"no fly speed without flight", {{superSpeed}}, u"movement.flySpeed"_s, 0.0},
        {"Stealth: 55 ft while unnoticed", {{stealth}}, u"stealth.pve"_s, 55.0},
        {"Stealth's 611 ft against players, held to the 571.5 ft cap", {{stealth}}, u"stealth.pvp"_s, 571.5, 611.0},
        {"Super Speed's 35 ft under the same stack key as Stealth's 55 ft: the stronger counts", {{stealth}, {superSpeed}}, u"stealth.pve"_s, 55.0},
        {"Stealth lowers the threat level of 3 by 1, but only while unnoticed", {{stealth}}, u"threatLevel"_s, 3.0},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        const BuildTotals totals = totalsOf(test.powers);
        // Checked first because value() gives 0 for a missing key, which would let the rows that
        // expect 0.0 pass without any figure.
        ASSERT_TRUE(totals.figures.contains(test.key)) << qPrintable(test.key);
        EXPECT_NEAR(totals.figures.value(test.key), test.expected, 1e-3);
        // NaN equals nothing, not even itself, so the marker needs isnan(). Rows without a raw
        // figure must have no uncapped entry at all; Stealth against players must keep 611 there
        // beside its capped 571.5.
        if (std::isnan(test.uncapped))
            EXPECT_FALSE(totals.uncapped.contains(test.key));
        else
            EXPECT_NEAR(totals.uncapped.value(test.key), test.uncapped, 1e-3);
    }
}

TEST_F(StatusAndMovementTotals, SuperSpeedRaisesTheRunSpeedCap)
{
    // attrib_max 6.46 raised by Super Speed's Maximum 1.938, to the attrib_max_max of 8.398.
    EXPECT_NEAR(totalsOf({}).caps.value(u"movement.runSpeed"_s), 21.0 * 6.46, 1e-3);
    // 6.46 + 1.938 = 8.398, so the cap goes from 135.66 ft/s in the empty build to about 176.36
    // ft/s with the power placed.
    EXPECT_NEAR(totalsOf({{u"Pool.Speed.Super_Speed"_s}}).caps.value(u"movement.runSpeed"_s), 21.0 * 8.398, 1e-3);
}

TEST_F(StatusAndMovementTotals, GatedEffectsAreListedNotCounted)
{
    const BuildTotals totals = totalsOf({{u"Pool.Invisibility.Stealth"_s}});
    // Entries read "power: effect". This is the counterpart of the table's threatLevel row, where
    // the figure stays at 3 although Stealth would lower it.
    EXPECT_TRUE(totals.conditional.contains(u"Pool.Invisibility.Stealth: ThreatLevel"_s)) << qPrintable(totals.conditional.join(u'\n'));
    for (const QString &effect : totals.conditional)
        EXPECT_FALSE(effect.contains(u"StealthRadius"_s)) << "stealth counts, as it stands while unnoticed";
}
