/*
 * Checks how summarizeSetBonuses turns the pieces slotted in a build into listed sets, global
 * bonuses and totals. The fixture makes sets with known pieces and bonuses, slots them into a
 * fresh build, and each test reads the summary back. Bonuses are given as data values but totals
 * come out as the game's percent figures, so the expected sums are in percent. The tests index the
 * listed sets by the order in which positions were added and, within a position, by the first
 * piece of each set.
 */
#include "setbonuses/setbonussummary.h"
#include "tests/testsupport.h"

#include "catalogue/boostset.h"
#include "character/build.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// The label is the power plus " text", so a test that compares labels cannot pass on the power
// name by mistake. The upper bound is fixed at 6, the size of the sets made below.
SetBonus slotBonus(const QString &power, int minBoosts, QList<SetBonusEffect> effects, bool pvp = false)
{
    return SetBonus{power, power + u" text"_s, SetBonusKind::SlotCount, minBoosts, 6, pvp, std::move(effects)};
}

/// A small hand-made world: sets with their pieces, and a build of positions to slot them in.
class SetBonusSummaryTest : public ::testing::Test
{
protected:
    /// A set of six pieces "<label>: A" ... "<label>: F", one bonus per threshold from 2 to 6 pieces.
    BoostSet *makeSet(const QString &label)
    {
        auto *set = new BoostSet(&owner);
        set->setLabel(label);
        for (const QChar piece : u"ABCDEF"_s) {
            auto *boost = new Boost(set);
            boost->setLabel(label + u": "_s + piece);
            // The value keeps its capitals, as in "Crafted_Luck_F". The keys of global bonuses are
            // lower case, so a test that adds one has to convert it.
            boost->setValue(u"Crafted_"_s + label + u"_"_s + piece);
            set->boosts()->append(boost);
        }
        QList<SetBonus> steps;
        // Gives five bonuses, from 0.008 at two pieces to 0.024 at six. Each is shown as value /
        // 0.004 percent, so the n-piece bonus adds n percent.
        for (int pieces = 2; pieces <= 6; ++pieces)
            steps.append(slotBonus(label + u"_bonus_"_s + QString::number(pieces), pieces, {{u"Accuracy"_s, 0.004 * pieces}}));
        // The empty second argument means that no piece of the set has a global bonus until a test
        // sets the rules again.
        set->setBonusRules(steps, {});
        return set;
    }

    /// A position holding a power named @p powerLabel with @p boosts in its slots.
    void addPosition(const QString &powerLabel, const QList<Boost *> &boosts)
    {
        // The entry and its slots are children of the build, while the power belongs to the owner.
        auto *position = new BuildSlotEntry(&build);
        auto *power = new Power(&owner);
        power->setLabel(powerLabel);
        position->setPower(power);
        for (Boost *boost : boosts) {
            auto *slot = new EnhancementSlot(-1, &build);
            slot->setBoost(boost);
            position->enhancementSlots()->append(slot);
        }
        build.buildSlots.append(position);
    }

    static Boost *piece(const BoostSet *set, int index)
    {
        // The index counts from 0, so 0 is piece "A" and 5 is piece "F".
        return set->boosts()->at(index);
    }

    static QStringList labelsOf(const QList<ActiveBonus> &bonuses)
    {
        // Suppressed bonuses are included, since the flag is not looked at.
        QStringList labels;
        for (const ActiveBonus &bonus : bonuses)
            labels.append(bonus.label);
        return labels;
    }

    static double totalOf(const SetBonusSummary &summary, const QString &effect)
    {
        for (const BonusFigure &total : summary.totals) {
            if (total.effect == effect)
                return total.figure;
        }
        // An effect without a total reads as 0.0, so a test for the absence of totals has to look
        // at the list itself.
        return 0.0;
    }

    // Parent of the sets and powers. It is declared before the build and so destroyed after it,
    // which keeps the boosts and powers alive as long as the slots that point to them.
    QObject owner;
    Build build;
};

TEST_F(SetBonusSummaryTest, ThresholdsFollowTheNumberOfDistinctPieces)
{
    BoostSet *set = makeSet(u"Kit"_s);
    for (int pieces = 1; pieces <= 6; ++pieces) {
        QList<Boost *> boosts;
        for (int i = 0; i < pieces; ++i)
            boosts.append(piece(set, i));
        addPosition(u"Power %1"_s.arg(pieces), boosts);
    }
    // No bonus occurs more than five times: the 2-piece one is reached by powers 2 to 6, the
    // 6-piece one by the last alone. The limit on counted copies thus cuts nothing, and Accuracy
    // sums to 10 + 12 + 12 + 10 + 6 = 50.
    const SetBonusSummary summary = summarizeSetBonuses(build);
    // Six and not five, because a power with a single piece is listed as well, just without
    // bonuses.
    ASSERT_EQ(summary.sets.size(), 6);
    for (int pieces = 1; pieces <= 6; ++pieces) {
        const SlottedSet &slotted = summary.sets.at(pieces - 1);
        SCOPED_TRACE(pieces);
        EXPECT_EQ(slotted.powerLabel, u"Power %1"_s.arg(pieces));
        EXPECT_EQ(slotted.setLabel, u"Kit"_s);
        EXPECT_EQ(slotted.pieces, pieces);
        QStringList expected;
        for (int step = 2; step <= pieces; ++step)
            expected.append(u"Kit_bonus_%1 text"_s.arg(step));
        EXPECT_EQ(labelsOf(slotted.bonuses), expected);
    }
    // Accuracy 0.004 * n is held at 0.4 of the game's figure: n percent per bonus, 5 + 4 * 2 + ... counted.
    EXPECT_DOUBLE_EQ(totalOf(summary, u"Accuracy"_s), 5 * 2 + 4 * 3 + 3 * 4 + 2 * 5 + 1 * 6);
}

TEST_F(SetBonusSummaryTest, TwoCopiesOfOnePieceCountOnce)
{
    BoostSet *set = makeSet(u"Kit"_s);
    // A crafted and an attuned copy are the one catalogue piece, slotted twice.
    addPosition(u"Strike"_s, {piece(set, 0), piece(set, 0), piece(set, 1)});
    const SetBonusSummary summary = summarizeSetBonuses(build);
    ASSERT_EQ(summary.sets.size(), 1);
    // Three slots are filled but only pieces A and B are distinct, so the 3-piece bonus must stay
    // off.
    EXPECT_EQ(summary.sets.first().pieces, 2);
    EXPECT_EQ(labelsOf(summary.sets.first().bonuses), QStringList{u"Kit_bonus_2 text"_s});
}

TEST_F(SetBonusSummaryTest, PiecesOfOneSetInTwoPowersCountApart)
{
    BoostSet *set = makeSet(u"Kit"_s);
    BoostSet *other = makeSet(u"Gear"_s);
    // The two sets are interleaved on purpose: pieces are counted per set, whatever their order in
    // the slots.
    addPosition(u"Strike"_s, {piece(set, 0), piece(other, 0), piece(set, 1), piece(other, 1), piece(other, 2)});
    addPosition(u"Punch"_s, {piece(set, 2)});
    const SetBonusSummary summary = summarizeSetBonuses(build);
    ASSERT_EQ(summary.sets.size(), 3);
    EXPECT_EQ(summary.sets.at(0).setLabel, u"Kit"_s);
    EXPECT_EQ(summary.sets.at(0).pieces, 2);
    EXPECT_EQ(summary.sets.at(1).setLabel, u"Gear"_s);
    EXPECT_EQ(summary.sets.at(1).pieces, 3);
    // This is Kit's third distinct piece in the build, yet it stands alone in its power and so
    // reaches no threshold.
    EXPECT_EQ(summary.sets.at(2).pieces, 1);
    EXPECT_TRUE(summary.sets.at(2).bonuses.isEmpty());
}

TEST_F(SetBonusSummaryTest, TheSixthCopyOfABonusIsListedButNotCounted)
{
    BoostSet *set = makeSet(u"Kit"_s);
    for (int power = 1; power <= 6; ++power)
        addPosition(u"Power %1"_s.arg(power), {piece(set, 0), piece(set, 1)});
    const SetBonusSummary summary = summarizeSetBonuses(build);
    ASSERT_EQ(summary.sets.size(), 6);
    for (int power = 0; power < 6; ++power) {
        ASSERT_EQ(summary.sets.at(power).bonuses.size(), 1);
        // Copies are counted in the order of the positions: the first five count and the sixth is
        // flagged, which leaves 5 * 2 percent.
        EXPECT_EQ(summary.sets.at(power).bonuses.first().suppressed, power >= countedCopiesLimit) << power;
    }
    EXPECT_DOUBLE_EQ(totalOf(summary, u"Accuracy"_s), 5 * 2.0);
}

TEST_F(SetBonusSummaryTest, AGlobalPieceGrantsItsBonusWherever)
{
    BoostSet *set = makeSet(u"Luck"_s);
    const SetBonus global{u"luck_global"_s, u"Luck: Recharge Speed"_s, SetBonusKind::Piece, 1, 1, false, {{u"Recharge"_s, 0.075}}};
    // setBonusRules takes steps and globals together, so the existing steps are passed back in to
    // keep the thresholds. The key is the piece's value in lower case, "crafted_luck_f".
    set->setBonusRules(set->bonusSteps(), {{piece(set, 5)->value().toLower(), global}});
    addPosition(u"Armor"_s, {piece(set, 5)});
    addPosition(u"Shield"_s, {piece(set, 5), piece(set, 0)});
    const SetBonusSummary summary = summarizeSetBonuses(build);
    ASSERT_EQ(summary.globals.size(), 2);
    EXPECT_EQ(summary.globals.at(0).powerLabel, u"Armor"_s);
    EXPECT_EQ(summary.globals.at(0).pieceLabel, u"Luck: F"_s);
    EXPECT_EQ(summary.globals.at(1).bonus.label, u"Luck: Recharge Speed"_s);
    // Each 0.075 of Recharge shows as 7.5 percent, and the two positions both count.
    EXPECT_DOUBLE_EQ(totalOf(summary, u"Recharge"_s), 15.0);
    // The second position's two pieces turn on the set's 2-piece bonus as well.
    EXPECT_EQ(summary.sets.at(1).bonuses.size(), 1);
}

TEST_F(SetBonusSummaryTest, PvpBonusesStayApartAndOutOfTheTotals)
{
    BoostSet *set = makeSet(u"Arena"_s);
    QList<SetBonus> steps = set->bonusSteps();
    // Same threshold and effect as the set's own 2-piece bonus. If it leaked into the totals, its
    // 0.04 would add 10 percent to the expected 2.
    steps.append(slotBonus(u"arena_pvp_2"_s, 2, {{u"Accuracy"_s, 0.04}}, true));
    set->setBonusRules(steps, {});
    addPosition(u"Strike"_s, {piece(set, 0), piece(set, 1)});
    const SetBonusSummary summary = summarizeSetBonuses(build);
    ASSERT_EQ(summary.sets.size(), 1);
    EXPECT_EQ(labelsOf(summary.sets.first().bonuses), QStringList{u"Arena_bonus_2 text"_s});
    EXPECT_EQ(labelsOf(summary.sets.first().pvpBonuses), QStringList{u"arena_pvp_2 text"_s});
    EXPECT_DOUBLE_EQ(totalOf(summary, u"Accuracy"_s), 2.0);
}

TEST_F(SetBonusSummaryTest, GenericEnhancementsAndEmptySlotsGrantNothing)
{
    // Its parent is the plain owner and not a BoostSet, so it belongs to no set.
    auto *generic = new Boost(&owner);
    generic->setLabel(u"Accuracy"_s);
    addPosition(u"Strike"_s, {generic, blankBoost()});
    const SetBonusSummary summary = summarizeSetBonuses(build);
    EXPECT_TRUE(summary.sets.isEmpty());
    EXPECT_TRUE(summary.globals.isEmpty());
    EXPECT_TRUE(summary.totals.isEmpty());
}

} // namespace
