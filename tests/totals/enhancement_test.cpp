/*
 * Checks how summed enhancement strength is cut by diversification: each schedule splits the sum
 * into bands that count in full, then at 0.9, 0.7 and 0.15. Other cases fix which schedule a boost
 * table's name leads to, and how a strength is keyed so that resistance to fire isn't summed with
 * fire damage.
 */
#include "totals/enhancement.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

TEST(EnhancementDiversification, CountsEachBandAtItsShare)
{
    struct Case {
        double strength;
        Schedule schedule;
        double counted;
    };
    // The bands end at 0.7, 0.9 and 1.0 on schedule A, 0.4, 0.5 and 0.6 on B, 0.8, 1.0 and 1.2 on
    // C, and 1.2, 1.5 and 1.8 on D.
    const Case cases[] = {
        {0.5, Schedule::A, 0.5}, // below the first threshold in full
        {0.7, Schedule::A, 0.7},
        {1.0, Schedule::A, 0.7 + 0.2 * 0.9 + 0.1 * 0.7},
        {0.999, Schedule::A, 0.7 + 0.18 + 0.099 * 0.7}, // three single-origin pieces of 33.3 %
        {1.272, Schedule::A, 0.7 + 0.18 + 0.07 + 0.272 * 0.15},
        {0.6, Schedule::B, 0.4 + 0.1 * 0.9 + 0.1 * 0.7},
        {0.3, Schedule::B, 0.3},
        {1.3, Schedule::C, 0.8 + 0.2 * 0.9 + 0.2 * 0.7 + 0.1 * 0.15},
        {2.0, Schedule::D, 1.2 + 0.3 * 0.9 + 0.3 * 0.7 + 0.2 * 0.15},
        {0.0, Schedule::A, 0.0},
    };
    for (const Case &test : cases)
        EXPECT_NEAR(diversified(test.strength, test.schedule), test.counted, 1e-9) << test.strength << " on schedule " << int(test.schedule);
    EXPECT_NEAR(diversified(3.0 / 3.0, Schedule::A), 0.95, 0.001) << "three single-origin enhancements after diversification";
}

TEST(EnhancementDiversification, SchedulesComeFromTheBoostTables)
{
    EXPECT_EQ(scheduleOfTable(u"melee_boosts_33"_s), Schedule::A);
    EXPECT_EQ(scheduleOfTable(u"ranged_boosts_20"_s), Schedule::B);
    EXPECT_EQ(scheduleOfTable(u"melee_boosts_40"_s), Schedule::C);
    EXPECT_EQ(scheduleOfTable(u"melee_boosts_60"_s), Schedule::D);
    // A table name without a number at its end falls to schedule A.
    EXPECT_EQ(scheduleOfTable(u"melee_ones"_s), Schedule::A);
}

TEST(EnhancementDiversification, ResistanceStrengthsStandApartFromDamage)
{
    EXPECT_EQ(enhancementKey(u"Fire_Dmg"_s, false), u"Fire_Dmg"_s);
    EXPECT_NE(enhancementKey(u"Fire_Dmg"_s, true), enhancementKey(u"Fire_Dmg"_s, false));
    EXPECT_EQ(enhancementKey(u"RechargeTime"_s, true), u"RechargeTime"_s);
}
