// The effect expressions as the planner values them: what it can decide, and what it leaves undecided.

#include "totals/expression.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// A Scrapper who owns Kick and nothing else, so that ownership can be tested both ways. Fields not
// set here keep their defaults, among them the to-hit of 0.75 that one magnitude below relies on.
ExpressionContext scrapperWithKick()
{
    ExpressionContext context;
    context.archetype = u"scrapper"_s;
    context.ownsPower = [](const QString &name) {
        return name.compare(u"Pool.Fighting.Kick"_s, Qt::CaseInsensitive) == 0;
    };
    context.standardResult = -10.0;
    context.scale = 0.5;
    context.activationTime = 2.0;
    context.rechargeTime = 8.0;
    context.areaFactor = 2.0;
    return context;
}

} // namespace

TEST(Expression, MagnitudesItCanDecide)
{
    struct Case {
        const char *expression;
        double value;
    };
    // Cross Punch isn't owned and counts 0, Kick counts 1: -10 * (0 + 0.15 + 1) = -11.5. minmax
    // holds its first value between the other two, so a recharge of 8 stays 8 and gives -10 * 1.64
    // / 2 = -8.2. Equal operators group from the left: 2 - 3 - 4 is -5, not 3. Zero times an
    // unknown is still zero.
    const Case cases[] = {
        {"@StdResult", -10.0},
        {"@StdResult * (0.15 * source.ownPowerNum?(Pool.Fighting.Cross_Punch) + 0.15 * source.ownPowerNum?(Pool.Fighting.Kick) + 1)", -11.5},
        {"0.066 * power.base>activatetime / power.base>areafactor", 0.066},
        {"@StdResult * (0.16 * minmax(power.base>rechargetime, 1, 30) + 0.36) / power.base>areafactor", -10.0 * (0.16 * 8 + 0.36) / 2},
        {"@StdResult * minmax(power.base>activatetime, 0, 3) / power.base>areafactor", -10.0},
        {"0.25 * pow(2, 3) - -1", 3.0},
        {"@StdResult * (0.211 * minmax(4.54 * source>cur.kToHit - 3.41, -1, 1) + 1)", -10.0 * (0.211 * (4.54 * 0.75 - 3.41) + 1)},
        {"-1", -1.0},
        {"2 - 3 - 4", -5.0},
        {"12 / 3 / 2", 2.0},
        {"0 * distance", 0.0},
    };
    for (const Case &test : cases) {
        const auto value = evaluateExpression(QString::fromLatin1(test.expression), scrapperWithKick());
        ASSERT_TRUE(value.has_value()) << test.expression;
        EXPECT_NEAR(*value, test.value, 1e-9) << test.expression;
    }
}

TEST(Expression, WhatItCannotKnowStaysUndecided)
{
    // Two kinds share one answer: well-formed expressions that need a fact of the fight, such as
    // distance or rage, and those that can't be worked out, such as a division by zero, an open
    // bracket or quote, a missing argument or a stray second number. An empty magnitude is
    // undecided too, while an empty requirement below holds.
    for (const char *expression : {"@StdResult * (minmax(distance - 25, 0, 40) / 40 + 1)", "0.003 * minmax(60 - source>kHitPoints%, 0, 100)",
             "0.01 * source>kRage", "5 * target.EventCount>ActivateAttackClick", "@StdResult * source.TeamSize>30", "1 / 0", "@StdResult * (", "minmax(1, 2)",
             "'unclosed", "1 2", ""}) {
        EXPECT_FALSE(evaluateExpression(QString::fromLatin1(expression), scrapperWithKick()).has_value()) << expression;
    }
}

TEST(Expression, RequirementsAgainstANonMinionCritter)
{
    struct Case {
        const char *expression;
        std::optional<bool> holds;
    };
    // An unknown part leaves the whole open only when it could change the answer: false && unknown
    // is false, true || unknown is true, but true && unknown stays undecided. Names compare
    // without regard to case, and a bare word such as Scrapper counts as text.
    const Case cases[] = {
        {"", true},
        {"target>enttype eq 'critter'", true},
        {"target>enttype eq 'player'", false},
        {"(target>arch eq 'Class_Minion_Grunt') || (target>arch eq 'Class_Minion_Pets')", false},
        {"!((target>arch eq 'Class_Minion_Grunt') || (target>arch eq 'Class_Minion_Swarm') || (target>enttype eq 'player'))", true},
        {"target>arch eq 'Class_Boss_Grunt'", std::nullopt},
        {"(source>arch eq 'Scrapper') && (target>enttype eq 'critter')", true},
        {"source>arch == Scrapper", true},
        {"source>arch eq 'Stalker' && (source>kMeter < 0.9)", false},
        {"(target>enttype eq 'critter') && (source>kMeter > 0)", std::nullopt},
        {"(target>enttype eq 'player') && (source>kMeter > 0)", false},
        {"target>enttype eq 'critter' || rand() < 0.5", true},
        {"!target.isFriend? && (target>enttype eq 'critter')", true},
        {"Source.Mode?(kEngaged) || source.ownPower?(Set_Bonus.Set_Bonus.Experienced_Marksman)", true},
        {"Source.Mode?(kDefensiveAdaptation)", std::nullopt},
        {"source.ownPower?(Pool.Fighting.Kick) && !source.ownPower?(Pool.Fighting.Boxing)", true},
        {"(source.TeamSize>30 * 0.03 + 0.07 >= rand())", std::nullopt},
        {"1 >= 1 && 2 <= 1", false},
        {"1 != 2", true},
        {"Always", true},
    };
    // Comparing the optionals themselves keeps undecided apart from false.
    for (const Case &test : cases)
        EXPECT_EQ(requirementHolds(QString::fromLatin1(test.expression), scrapperWithKick()), test.holds) << test.expression;
}
