#include "appstate/setbonusmodel.h"
#include "tests/testsupport.h"

#include "catalogue/boostset.h"
#include "character/build.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

/// A set of two pieces whose two-piece bonus gives 2.5% recharge, and a build of one empty position.
class SetBonusModelTest : public ::testing::Test
{
protected:
    SetBonusModelTest()
    {
        set->setLabel(u"Kit"_s);
        for (const QString &name : {u"Kit: A"_s, u"Kit: B"_s}) {
            auto *boost = new Boost(set);
            boost->setLabel(name);
            set->boosts()->append(boost);
        }
        set->setBonusRules({SetBonus{u"kit_2"_s, u"Kit Bonus"_s, SetBonusKind::SlotCount, 2, 2, false, {{u"Recharge"_s, 0.025}}}}, {});
        build.buildSlots.append(makePosition());
    }

    BuildSlotEntry *makePosition()
    {
        auto *position = new BuildSlotEntry(&build);
        position->enhancementSlots()->append(new EnhancementSlot(-1, &build));
        return position;
    }

    QObject owner;
    BoostSet *set = new BoostSet(&owner);
    Build build;
};

TEST_F(SetBonusModelTest, FollowsSlotsAddedAndFilledAfterItsStart)
{
    SetBonusModel model(build);
    QSignalSpy changes(&model, &SetBonusModel::changed);
    BuildSlotEntry *position = build.buildSlots.first();
    auto *poolSlot = new EnhancementSlot(3, &build);
    position->enhancementSlots()->append(poolSlot);
    position->enhancementSlots()->first()->setBoost(set->boosts()->at(0));
    EXPECT_TRUE(model.totals().isEmpty());
    poolSlot->setBoost(set->boosts()->at(1));
    // Announced once for the whole batch of changes, at the next turn of the event loop.
    EXPECT_EQ(changes.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);

    ASSERT_EQ(model.sets().size(), 1);
    const QVariantMap entry = model.sets().first().toMap();
    EXPECT_EQ(entry.value(u"set"_s).toString(), u"Kit"_s);
    EXPECT_EQ(entry.value(u"pieces"_s).toInt(), 2);
    const QVariantMap bonus = entry.value(u"bonuses"_s).toList().first().toMap();
    EXPECT_EQ(bonus.value(u"label"_s).toString(), u"Kit Bonus"_s);
    EXPECT_EQ(bonus.value(u"effects"_s).toString(), u"Recharge +2.5%"_s);
    const QVariantMap total = model.totals().first().toMap();
    EXPECT_EQ(total.value(u"effect"_s).toString(), u"Recharge"_s);
    EXPECT_EQ(total.value(u"figure"_s).toString(), u"+2.5%"_s);

    position->enhancementSlots()->removeAt(1);
    EXPECT_TRUE(model.totals().isEmpty());
    poolSlot->setBoost(blankBoost());
    EXPECT_EQ(model.sets().first().toMap().value(u"pieces"_s).toInt(), 1);
}

TEST_F(SetBonusModelTest, FollowsPositionsOfANewLayout)
{
    SetBonusModel model(build);
    BuildSlotEntry *position = makePosition();
    build.buildSlots.assign({position});
    position->enhancementSlots()->first()->setBoost(set->boosts()->at(0));
    EXPECT_EQ(model.sets().size(), 1);
}

} // namespace
