/*
 * Checks that a model of set bonuses keeps its four lists (slotted sets, global bonuses, PvP
 * bonuses and totals) in step with a build. The fixture holds one power, one two-piece set and an
 * empty build; the tests put positions into the build, turn the event loop and read the lists back
 * through their role names. The turn matters: the model gathers changes and refills its lists only
 * then, so a read before processEvents still finds the old rows. The expected figures follow from
 * the fixture's three bonuses and a limit of five counted copies.
 */
#include "appstate/setbonusmodel.h"
#include "tests/testsupport.h"

#include "catalogue/boostset.h"
#include "character/build.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

/// The lines of @p model as a view reads them, through the role names.
QList<BonusLine> linesOf(const QAbstractItemModel &model)
{
    // The hash runs from role number to name, so key() searches it backwards. A name the model
    // lacks would give 0, which is Qt::DisplayRole, and the comparison of the lines would then
    // show the mismatch.
    const QHash<int, QByteArray> roles = model.roleNames();
    QList<BonusLine> lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        lines.append(BonusLine{model.data(index, roles.key("line")).toString(), model.data(index, roles.key("suppressed")).toBool()});
    }
    return lines;
}

QString headingOf(const SlottedSetModel &sets, int row)
{
    return sets.data(sets.index(row, 0), sets.roleNames().key("heading")).toString();
}

/// The bonus lines of set @p row, reached through the role the view reads.
const BonusLineModel *bonusesOf(const SlottedSetModel &sets, int row)
{
    // The variant gives a null pointer when the row does not exist, and callers dereference the
    // result at once, so they assert the row count first.
    return sets.data(sets.index(row, 0), sets.roleNames().key("bonuses")).value<BonusLineModel *>();
}

/**
 * A power "Blast" and a set "Kit" of two pieces: two pieces give 2.5% recharge (a PvP zone 10% more),
 * and piece B gives 5% recharge wherever it is slotted. Every list model has a tester attached.
 */
class SetBonusModelTest : public ::testing::Test
{
protected:
    SetBonusModelTest()
    {
        blast->setLabel(u"Blast"_s);
        set->setLabel(u"Kit"_s);
        for (const QString &name : {u"A"_s, u"B"_s}) {
            auto *boost = new Boost(set);
            boost->setLabel(u"Kit: "_s + name);
            boost->setValue(u"Kit_"_s + name);
            set->boosts()->append(boost);
        }
        // The piece bonus is keyed by the lower-case form of piece B's value: kit_b for Kit_B.
        set->setBonusRules(
            {
                SetBonus{u"kit_2"_s, u"Kit Bonus"_s, SetBonusKind::SlotCount, 2, 6, false, {{u"Recharge"_s, 0.025}}},
                SetBonus{u"kit_zone"_s, u"Kit Zone Bonus"_s, SetBonusKind::SlotCount, 2, 6, true, {{u"Recharge"_s, 0.1}}},
            },
            {{u"kit_b"_s, SetBonus{u"kit_proc"_s, u"Kit Proc"_s, SetBonusKind::Piece, 0, 0, false, {{u"Recharge"_s, 0.05}}}}});
    }

    BuildSlotEntry *makePosition(int slots)
    {
        // The position is not yet in the build's list; the test appends it when its scenario calls
        // for it.
        auto *position = new BuildSlotEntry(&build);
        position->setPower(blast);
        for (int k = 0; k < slots; ++k)
            position->enhancementSlots()->append(new EnhancementSlot(-1, &build));
        return position;
    }

    /// A position holding both pieces of the set.
    BuildSlotEntry *makeFullPosition()
    {
        BuildSlotEntry *position = makePosition(2);
        position->enhancementSlots()->at(0)->setBoost(set->boosts()->at(0));
        position->enhancementSlots()->at(1)->setBoost(set->boosts()->at(1));
        return position;
    }

    /// Attaches the model testers before the model is filled, as they require.
    void attachTesters(const SetBonusModel &model)
    {
        for (QAbstractItemModel *list : std::initializer_list<QAbstractItemModel *>{model.sets(), model.globals(), model.pvpBonuses(), model.totals()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(list, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    // Declared before the power and the set, which take its address, and before the build, so that
    // the build is destroyed while the power and pieces its slots point to still exist.
    QObject owner;
    Power *blast = new Power(&owner);
    BoostSet *set = new BoostSet(&owner);
    Build build;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(SetBonusModelTest, RolesHoldTheLinesTheViewShows)
{
    SetBonusModel model(build);
    attachTesters(model);
    build.buildSlots.append(makeFullPosition());
    QCoreApplication::processEvents();

    ASSERT_EQ(model.sets()->rowCount(), 1);
    EXPECT_EQ(headingOf(*model.sets(), 0), u"Blast \u2013 Kit (2 pieces)"_s);
    EXPECT_EQ(linesOf(*bonusesOf(*model.sets(), 0)), (QList<BonusLine>{{u"Kit Bonus: Recharge +2.5%"_s, false}}));
    EXPECT_EQ(linesOf(*model.globals()), (QList<BonusLine>{{u"Blast \u2013 Kit Proc: Recharge +5%"_s, false}}));
    EXPECT_EQ(linesOf(*model.pvpBonuses()), (QList<BonusLine>{{u"Blast \u2013 Kit: Kit Zone Bonus: Recharge +10%"_s, false}}));
    // 2.5% from the pair plus 5% from piece B; the PvP zone's 10% is not added.
    EXPECT_EQ(linesOf(*model.totals()), (QList<BonusLine>{{u"Recharge +7.5%"_s, false}}));
}

TEST_F(SetBonusModelTest, CopiesPastTheFifthAreMarkedAndLeftOutOfTheTotals)
{
    SetBonusModel model(build);
    attachTesters(model);
    // Six full positions would give 6 x 7.5% = 45%, but only five copies of each bonus count: 5 x
    // 7.5% = 37.5%.
    for (int k = 0; k < 6; ++k)
        build.buildSlots.append(makeFullPosition());
    QCoreApplication::processEvents();

    ASSERT_EQ(model.sets()->rowCount(), 6);
    // Row 4 is the fifth copy, the last that counts; row 5 is the sixth.
    EXPECT_EQ(linesOf(*bonusesOf(*model.sets(), 4)), (QList<BonusLine>{{u"Kit Bonus: Recharge +2.5%"_s, false}}));
    EXPECT_EQ(linesOf(*bonusesOf(*model.sets(), 5)), (QList<BonusLine>{{u"Kit Bonus: Recharge +2.5% (not counted: more than five copies)"_s, true}}));
    EXPECT_EQ(linesOf(*model.globals()).last(), (BonusLine{u"Blast \u2013 Kit Proc: Recharge +5% (not counted: more than five copies)"_s, true}));
    // PvP bonuses count nowhere: none is struck through, whatever its copy.
    EXPECT_FALSE(linesOf(*model.pvpBonuses()).last().suppressed);
    EXPECT_EQ(linesOf(*model.totals()), (QList<BonusLine>{{u"Recharge +37.5%"_s, false}}));
}

TEST_F(SetBonusModelTest, FollowsSlotsAddedAndFilledAfterItsStart)
{
    BuildSlotEntry *position = makePosition(1);
    build.buildSlots.append(position);
    SetBonusModel model(build);
    attachTesters(model);
    QSignalSpy changes(&model, &SetBonusModel::changed);
    auto *poolSlot = new EnhancementSlot(3, &build);
    position->enhancementSlots()->append(poolSlot);
    // One slot was there when the model started and the other was added later; both pieces must be
    // noticed for the pair to form.
    position->enhancementSlots()->first()->setBoost(set->boosts()->at(0));
    poolSlot->setBoost(set->boosts()->at(1));
    // Announced once for the whole batch of changes, at the next turn of the event loop, with the models filled.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(model.totals()->rowCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.totals()->rowCount(), 1);

    // Without piece B its own bonus goes, and one piece is too few for the pair bonus. The set
    // itself stays listed, with the singular in its heading.
    position->enhancementSlots()->removeAt(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.totals()->rowCount(), 0);
    ASSERT_EQ(model.sets()->rowCount(), 1);
    EXPECT_EQ(headingOf(*model.sets(), 0), u"Blast \u2013 Kit (1 piece)"_s);
}

TEST_F(SetBonusModelTest, FollowsPositionsOfANewLayout)
{
    build.buildSlots.append(makePosition(1));
    SetBonusModel model(build);
    BuildSlotEntry *position = makePosition(1);
    // The piece goes in only after the whole list was replaced, and no event loop turn lies
    // between, so the row appears only if the model follows the new position.
    build.buildSlots.assign({position});
    position->enhancementSlots()->first()->setBoost(set->boosts()->at(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(model.sets()->rowCount(), 1);
}

} // namespace
