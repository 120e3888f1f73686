/*
 * These tests drive the enhancement slot rules through the fixture's store, which shares one pool
 * of 67 slots among all positions. A test places a power first, because that gives the position
 * its own slot of level -1, and then adds, fills, clears or removes slots. Refused calls must
 * leave the store's whole snapshot as it was. Changes are checked by slot levels, by slot identity
 * and by the count of free pool slots, and mostly end with the fixture's soundness check. The two
 * additions differ: a click obeys the limit of six and the position's level, while adding a given
 * slot checks only ownership and the own slot.
 */
#include "buildrulesfixture.h"

#include "character/enhancementslotrules.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::test;

class EnhancementSlotRulesTest : public BuildRulesTest
{
protected:
    /// Places a power of a fitting kind in the build position at @p index and returns the position.
    BuildSlotEntry *placed(qsizetype index)
    {
        // Position 0 takes only a primary and position 1 only a secondary when a power is added
        // the normal way, so the helper hands out matching kinds. Index 3, for example, gives the
        // pool power Test.Set.P3.
        const PowersetType type = index == 0 ? PowersetType::PRIMARY : index == 1 ? PowersetType::SECONDARY : PowersetType::POOL;
        store.assignPowerToBuildSlot(power(u"Test.Set.P%1"_s.arg(index), 0, type), position(index));
        return position(index);
    }
    // Refused clicks give no signal here, so callers read the slot levels afterwards. Asking for
    // too many is fine: five clicks at level 49 yield three slots.
    void click(BuildSlotEntry *target, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            store.addNextAvailableEnhancementSlotTo(target);
    }
};

TEST_F(EnhancementSlotRulesTest, ClicksGiveTheLowestFreeSlotsUpToSix)
{
    BuildSlotEntry *one = placed(0);
    // The leading -1 is the own slot. The pool is sorted by level with two slots each at 3, 5 and
    // 7, so clicks one and two take the 3s, three and four the 5s, and five the first 7. The last
    // row repeats the one before it because own slot plus five pool slots reach the limit of six.
    const QList<QList<int>> afterEachClick = {
        {-1, 3},
        {-1, 3, 3},
        {-1, 3, 3, 5},
        {-1, 3, 3, 5, 5},
        {-1, 3, 3, 5, 5, 7},
        {-1, 3, 3, 5, 5, 7},
    };
    for (qsizetype i = 0; i < afterEachClick.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The snapshot covers the whole store, so the sixth click would also be caught if it
        // marked a pool slot as taken without showing it in this position.
        const QStringList before = snapshotOf(store);
        click(one);
        EXPECT_EQ(slotLevels(one), afterEachClick.at(i));
        if (i == 5) {
            EXPECT_EQ(snapshotOf(store), before) << "a sixth click changes nothing";
        }
    }
    // Only five slots left the pool, 67 - 5 = 62, since the own slot is not one of its slots.
    EXPECT_EQ(freePoolSlots(), 62);
    expectSound();
}

TEST_F(EnhancementSlotRulesTest, ClicksTakeNoSlotBelowThePosition)
{
    struct Case {
        const char *name;
        qsizetype position;
        int clicks;
        QList<int> expected;
    };
    const Case cases[] = {
        {"level 30 starts at level 31", 16, 2, {-1, 31, 31}},
        {"level 49 takes the three level-50 slots and then nothing", 23, 5, {-1, 50, 50, 50}},
        {"level 35 passes over 34", 18, 1, {-1, 36}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying returns the previous case's slots. Without it the free count below would carry
        // over from case to case.
        store.emptyBuild();
        click(placed(c.position), c.clicks);
        EXPECT_EQ(slotLevels(position(c.position)), c.expected);
        // The expected list includes the own slot, which the pool never held. For level 49 it has
        // four entries, so three pool slots are gone and 64 remain.
        EXPECT_EQ(freePoolSlots(), 67 - (c.expected.size() - 1)) << "lower slots stay free";
        expectSound();
    }
}

TEST_F(EnhancementSlotRulesTest, InherentPositionsDrawFromTheSamePool)
{
    // These two clicks use up both level-3 slots. The next free ones are the two of level 5, one
    // for the inherent position and one for the build position.
    click(placed(0), 2);
    BuildSlotEntry *brawl = store.inherentSlots()->first();
    click(brawl);
    EXPECT_EQ(slotLevels(brawl), QList<int>({-1, 5}));
    BuildSlotEntry *two = placed(2);
    click(two);
    EXPECT_EQ(slotLevels(two), QList<int>({-1, 5}));
    // Both slots are of level 5, so only comparing the pointers shows that one pool slot was not
    // handed out twice.
    EXPECT_NE(two->enhancementSlots()->last(), brawl->enhancementSlots()->last());
    expectSound();
}

TEST_F(EnhancementSlotRulesTest, APositionThatNeverHeldAPowerGetsNoSlot)
{
    const QStringList before = snapshotOf(store);
    // Both ways of adding are tried, the click and the direct addition of a given slot. Each must
    // refuse while the position has no own slot, because code and tests read the first entry as
    // the own one.
    click(position(2));
    store.addEnhancementSlotTo(poolSlot(0), position(2));
    EXPECT_EQ(snapshotOf(store), before) << "a pool slot would take the place of the own slot";
    expectSound();
}

TEST_F(EnhancementSlotRulesTest, RemoveFreesAPoolSlotOnly)
{
    BuildSlotEntry *one = placed(0);
    BuildSlotEntry *two = placed(2);
    BuildSlotEntry *four = placed(3);
    click(one, 3);
    click(two);
    // The slot is filled so that its later removal can show that a slot goes back to the pool
    // empty.
    store.addEnhancementToSlot(one->enhancementSlots()->at(1), boost(u"Accuracy"_s));

    struct Refusal {
        const char *name;
        BuildSlotEntry *from;
        EnhancementSlot *slot;
    };
    // The clicks above took pool slots 0 to 3, so slot 10 is free and belongs to nobody. The third
    // case names a slot that is taken, but by another position than the one asked, which must not
    // lose it.
    const Refusal refusals[] = {
        {"own slot", one, one->enhancementSlots()->first()},
        {"only slot", four, four->enhancementSlots()->first()},
        {"a slot of another position", two, one->enhancementSlots()->at(2)},
        {"a free pool slot", one, poolSlot(10)},
        {"no slot", one, nullptr},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        const QStringList before = snapshotOf(store);
        store.removeEnhancementSlotFrom(r.from, r.slot);
        EXPECT_EQ(snapshotOf(store), before);
    }

    // The pointer is kept because index 1 means the next slot once this one has left the list.
    EnhancementSlot *removed = one->enhancementSlots()->at(1);
    store.removeEnhancementSlotFrom(one, removed);
    EXPECT_EQ(slotLevels(one), QList<int>({-1, 3, 5})) << "the others keep their order";
    EXPECT_FALSE(removed->assigned());
    EXPECT_TRUE(removed->boost()->label().isEmpty());
    // Slots are not moved within the pool when taken or returned. The search for the lowest free
    // slot depends on that order.
    EXPECT_EQ(store.enhancementSlots()->indexOf(removed), 0) << "the slot keeps its place in the pool";
    expectSound();

    // This position already holds a level-5 slot, and the freed level-3 slot still lands last. A
    // position therefore lists its slots in the order they were added, not by level.
    click(two);
    EXPECT_EQ(two->enhancementSlots()->last(), removed) << "the pool is searched from its lowest level";
    expectSound();
}

TEST_F(EnhancementSlotRulesTest, EmptyingAPositionKeepsItsOwnSlot)
{
    struct Case {
        const char *name;
        bool dropPower;
    };
    for (const Case &c : {Case{"Remove All keeps the power", false}, Case{"the power icon takes it out", true}}) {
        SCOPED_TRACE(c.name);
        store.emptyBuild();
        BuildSlotEntry *four = placed(3);
        // The power is remembered here because the position holds the blank power, with its empty
        // label, once the power is dropped.
        Power *held = four->power();
        // Five clicks fill the position to its limit, so all five pool slots have to come back to
        // reach 67 again.
        click(four, 5);
        for (EnhancementSlot *slot : *four->enhancementSlots())
            store.addEnhancementToSlot(slot, boost(u"Damage"_s));

        store.emptyBuildSlot(four, c.dropPower);
        EXPECT_EQ(slotLevels(four), QList<int>{-1});
        EXPECT_TRUE(four->enhancementSlots()->first()->boost()->label().isEmpty());
        EXPECT_EQ(freePoolSlots(), 67);
        EXPECT_EQ(four->power() == held, !c.dropPower);
        EXPECT_EQ(held->assigned(), !c.dropPower);
        EXPECT_EQ(four->power()->label().isEmpty(), c.dropPower);
        expectSound();
    }

    const QStringList before = snapshotOf(store);
    // Position 5 has neither a power nor an own slot, and emptying it must not create one.
    store.emptyBuildSlot(position(5));
    EXPECT_EQ(snapshotOf(store), before) << "a position that never held a power has nothing to empty";
}

TEST_F(EnhancementSlotRulesTest, ClearEmptiesSlotsAndKeepsThem)
{
    BuildSlotEntry *one = placed(0);
    click(one, 2);
    // All three slots point at this one record. Clearing a slot has to detach it from the record
    // and leave the record itself alone, or the other two would change too.
    Boost *accuracy = boost(u"Accuracy"_s);
    for (EnhancementSlot *slot : *one->enhancementSlots())
        store.addEnhancementToSlot(slot, accuracy);
    EXPECT_EQ(one->enhancementSlots()->at(1)->boost(), accuracy) << "the catalogue's record itself";

    // The middle slot is cleared so that a neighbour on either side shows that nothing else was
    // touched.
    store.clearEnhancementSlotFrom(one, one->enhancementSlots()->at(1));
    EXPECT_EQ(one->enhancementSlots()->at(0)->boost(), accuracy);
    EXPECT_TRUE(one->enhancementSlots()->at(1)->boost()->label().isEmpty());
    EXPECT_EQ(one->enhancementSlots()->at(2)->boost(), accuracy);

    store.clearAllBuildSlotEnhancements(one);
    EXPECT_EQ(slotLevels(one), QList<int>({-1, 3, 3}));
    for (const EnhancementSlot *slot : *one->enhancementSlots())
        EXPECT_TRUE(slot->boost()->label().isEmpty());
    EXPECT_TRUE(one->power()->assigned());
    expectSound();
}

TEST_F(EnhancementSlotRulesTest, FindsPoolSlotsByLevel)
{
    BuildSlotEntry *one = placed(0);
    struct Case {
        const char *name;
        int assignedLevelThree; // how many of the two level-3 slots stand in a position
        bool firstFilled; // the first of them holds an enhancement
        int level;
        bool onlyFree;
        int expectedPoolIndex; // -1: nothing
    };
    // Indexes 0 and 1 are the two level-3 slots and 64 is the first of the three at level 50. The
    // cases with the first slot filled and with it empty give the same answer when only free slots
    // count: being assigned decides, not holding an enhancement.
    const Case cases[] = {
        {"level 3, any, free", 0, false, 3, false, 0},
        {"level 3, any, assigned", 1, true, 3, false, 0},
        {"level 3, only free, first assigned and filled", 1, true, 3, true, 1},
        {"level 3, only free, first assigned and empty", 1, false, 3, true, 1},
        {"level 3, only free, both assigned", 2, false, 3, true, -1},
        {"level 4: the scan stops at level 5", 0, false, 4, false, -1},
        {"level 50", 0, false, 50, true, 64},
        {"level 51", 0, false, 51, false, -1},
        {"level 1", 0, false, 1, false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The power stays, and with it the own slot, so the clicks below still work. The pool
        // slots of the previous case return empty.
        store.emptyBuildSlot(one, false);
        // Clicks take the lowest slots first, so one click assigns pool index 0 and two clicks
        // assign 0 and 1.
        click(one, c.assignedLevelThree);
        if (c.firstFilled)
            store.addEnhancementToSlot(poolSlot(0), boost(u"Accuracy"_s));
        EnhancementSlot *found = store.getEnhancementSlotByLevel(c.level, c.onlyFree);
        EXPECT_EQ(found, c.expectedPoolIndex < 0 ? nullptr : poolSlot(c.expectedPoolIndex));
    }
}

TEST_F(EnhancementSlotRulesTest, TheImportsAdditionIgnoresLimitAndLevelButNotOwnership)
{
    BuildSlotEntry *fortyNine = placed(23);
    // Integer division pairs the requests: i = 0 and 1 ask for level 3, 2 and 3 for level 5, 4 and
    // 5 for level 7, and 6 for level 9. Each added slot becomes assigned, so the second request of
    // a pair finds the other slot of that level.
    for (int i = 0; i < 7; ++i)
        store.addEnhancementSlotTo(store.getEnhancementSlotByLevel(3 + 2 * (i / 2), true), fortyNine);
    EXPECT_EQ(slotLevels(fortyNine), QList<int>({-1, 3, 3, 5, 5, 7, 7, 9}));
    expectSound(SlotLimit::Unchecked);
    // Eight slots in one position give a single violation, the one for the count. Slots below the
    // position's level 49 add none.
    EXPECT_EQ(buildInvariantViolations(store.build(), SlotLimit::Checked).size(), 1) << "past the user's limit";

    BuildSlotEntry *two = placed(2);
    // The level equals that of a real pool slot, so only its absence from the pool can get it
    // refused.
    auto *stray = new EnhancementSlot(3, &records);
    struct Refusal {
        const char *name;
        EnhancementSlot *slot;
    };
    const Refusal refusals[] = {
        {"a slot of another position", poolSlot(0)},
        {"another position's own slot", fortyNine->enhancementSlots()->first()},
        {"a slot outside the pool", stray},
        {"no slot", nullptr},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        const QStringList before = snapshotOf(store);
        store.addEnhancementSlotTo(r.slot, two);
        EXPECT_EQ(snapshotOf(store), before);
    }
    expectSound(SlotLimit::Unchecked);
}

TEST_F(EnhancementSlotRulesTest, NewBuildEmptiesAFilledBuildAndKeepsChoices)
{
    auto *primary = new Powerset(&records);
    primary->setValue(u"blaster_ranged.fire_blast"_s);
    store.setPrimaryModel(primary);
    Power *firstPower = nullptr;
    for (qsizetype i = 0; i < store.buildSlots()->size(); ++i) {
        // With one of the 24 positions skipped, 23 times three clicks ask for 69 slots, more than
        // the 67 there are. The last clicks may find nothing, and the assertion below confirms
        // that the pool is used up.
        if (i == 4)
            continue; // stays empty, to be chosen as target
        BuildSlotEntry *filled = placed(i);
        firstPower = firstPower ? firstPower : filled->power();
        click(filled, 3);
        for (EnhancementSlot *slot : *filled->enhancementSlots())
            store.addEnhancementToSlot(slot, boost(u"Damage"_s));
    }
    for (BuildSlotEntry *inherent : *store.inherentSlots()) {
        click(inherent);
        store.addEnhancementToSlot(inherent->enhancementSlots()->first(), boost(u"Recharge"_s));
    }
    store.assignUIBuildSlot(position(4));
    ASSERT_EQ(freePoolSlots(), 0);
    expectSound();

    // The powers are collected before the build is emptied, since the positions no longer point at
    // them afterwards. The list keeps the order of the positions, and index 4 contributes the
    // blank power.
    QList<Power *> buildPowers;
    for (const BuildSlotEntry *filled : *store.buildSlots())
        buildPowers.append(filled->power());

    store.emptyBuild();

    for (qsizetype i = 0; i < store.buildSlots()->size(); ++i) {
        SCOPED_TRACE(i);
        const BuildSlotEntry *emptied = position(i);
        EXPECT_TRUE(emptied->power()->label().isEmpty());
        EXPECT_FALSE(buildPowers.at(i)->assigned());
        // Position 4 never held a power and so never got an own slot. Every other position keeps
        // the one it has.
        EXPECT_EQ(slotLevels(emptied), i == 4 ? QList<int>() : QList<int>{-1});
    }
    for (const BuildSlotEntry *inherent : *store.inherentSlots()) {
        EXPECT_FALSE(inherent->power()->label().isEmpty());
        EXPECT_TRUE(inherent->power()->assigned()) << "inherent powers stay";
        EXPECT_EQ(slotLevels(inherent), QList<int>{-1});
        EXPECT_TRUE(inherent->enhancementSlots()->first()->boost()->label().isEmpty());
    }
    EXPECT_EQ(freePoolSlots(), 67);
    for (const EnhancementSlot *slot : *store.enhancementSlots())
        EXPECT_TRUE(slot->boost()->label().isEmpty());
    EXPECT_EQ(store.primaryModel(), primary) << "selections stay";
    EXPECT_TRUE(position(4)->selected()) << "the chosen target stays chosen";
    EXPECT_EQ(store.uiSelectedBuildSlot(), position(4));
    expectSound();

    // A pool power of level 0 would go to position 2 if no target were chosen. Landing in position
    // 4 shows that the choice still has its effect.
    Power *next = power(u"Test.Set.Next"_s, 0, PowersetType::POOL);
    EXPECT_EQ(store.addPowerToBuild(next), position(4)) << "and still receives the next power";
}

TEST_F(EnhancementSlotRulesTest, EveryChangeReachesTheViews)
{
    // The position starts without a power, so the first row inserted into its list is the own
    // slot.
    BuildSlotEntry *two = position(2);
    // The tester watches the list's signals and ends the run on an inconsistent one, so it has to
    // be attached before the first change.
    QAbstractItemModelTester tester(two->enhancementSlots(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy powerChanged(two, &BuildSlotEntry::powerChanged);
    QSignalSpy selectedChanged(two, &BuildSlotEntry::selectedChanged);
    QSignalSpy inserted(two->enhancementSlots(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(two->enhancementSlots(), &QAbstractItemModel::rowsRemoved);
    Power *hover = power(u"Pool.Flight.Hover"_s, 0, PowersetType::POOL);
    QSignalSpy assignedChanged(hover, &Power::assignedChanged);

    store.assignUIBuildSlot(two);
    EXPECT_EQ(selectedChanged.count(), 1);
    EXPECT_EQ(store.addPowerToBuild(hover), two);
    EXPECT_EQ(selectedChanged.count(), 2);
    EXPECT_EQ(powerChanged.count(), 1);
    EXPECT_EQ(assignedChanged.count(), 1);
    EXPECT_EQ(inserted.count(), 1) << "the own slot";

    store.addNextAvailableEnhancementSlotTo(two);
    EXPECT_EQ(inserted.count(), 2);
    EnhancementSlot *pooled = two->enhancementSlots()->last();
    // These spies start after the click, so taking the slot is not counted. The single assigned
    // change expected at the end is the slot's return to the pool.
    QSignalSpy boostChanged(pooled, &EnhancementSlot::boostChanged);
    QSignalSpy slotAssignedChanged(pooled, &EnhancementSlot::assignedChanged);
    store.addEnhancementToSlot(pooled, boost(u"Accuracy"_s));
    EXPECT_EQ(boostChanged.count(), 1);
    store.clearAllBuildSlotEnhancements(two);
    EXPECT_EQ(boostChanged.count(), 2);

    // One row goes, that of the pool slot, and the own slot stays in the list.
    store.removePowerFromBuild(hover);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(slotAssignedChanged.count(), 1);
    EXPECT_EQ(powerChanged.count(), 2);
    EXPECT_EQ(assignedChanged.count(), 2);
    EXPECT_FALSE(hover->assigned());
}

TEST_F(EnhancementSlotRulesTest, AnEnhancementKeepsTheLevelItIsGivenUntilItsSlotIsEmptied)
{
    BuildSlotEntry *one = placed(0);
    click(one, 2);
    // ioLevel counts from zero: 29 means level 30, just as the default 49 means level 50. Both
    // values differ from the defaults, so a reset can be seen.
    const SlotEnhancementLevel boosted{29, RelativeLevel::PlusFive, EnhancementGrade::None};
    const SlotEnhancementLevel singleOrigin{24, RelativeLevel::MinusOne, EnhancementGrade::SingleO};

    store.addEnhancementToSlot(one->enhancementSlots()->at(0), boost(u"Accuracy"_s));
    EXPECT_EQ(one->enhancementSlots()->at(0)->enhancementLevel(), SlotEnhancementLevel()) << "the player's choice is level 50, even, no grade";
    EXPECT_EQ(SlotEnhancementLevel().ioLevel, 49);

    // Each way of emptying a slot, from a slot filled at levels of its own.
    struct Case {
        const char *name;
        std::function<void(EnhancementSlot *)> empty;
    };
    // The lambdas capture by reference, so they use the position as it is when called, even if the
    // loop has assigned it again.
    const Case cases[] = {
        {"cleared",
            [&](EnhancementSlot *slot) {
                store.clearEnhancementSlotFrom(one, slot);
            }},
        {"all cleared",
            [&](EnhancementSlot *) {
                store.clearAllBuildSlotEnhancements(one);
            }},
        {"removed",
            [&](EnhancementSlot *slot) {
                store.removeEnhancementSlotFrom(one, slot);
            }},
        {"position emptied",
            [&](EnhancementSlot *) {
                store.emptyBuildSlot(one, false);
            }},
        {"new build",
            [&](EnhancementSlot *) {
                store.emptyBuild();
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (one->power()->label().isEmpty())
            one = placed(0);
        // Cases leave different numbers of slots behind. After "removed" two are left and one
        // click is needed, after "position emptied" one is left and two are needed.
        if (one->enhancementSlots()->size() < 3)
            click(one, 3 - int(one->enhancementSlots()->size()));
        // A pool slot is used because the own slot cannot be removed. The pointer remains usable
        // after the slot has left the position, since the pool keeps it.
        EnhancementSlot *slot = one->enhancementSlots()->at(2);
        addEnhancementToSlot(slot, boost(u"Damage"_s), boosted);
        addEnhancementToSlot(one->enhancementSlots()->at(0), boost(u"Accuracy"_s), singleOrigin);
        EXPECT_EQ(slot->enhancementLevel(), boosted);
        c.empty(slot);
        EXPECT_EQ(slot->enhancementLevel(), SlotEnhancementLevel());
        expectSound();
    }
    // The last case emptied the build, but the own slot outlives that, so index 0 still exists.
    addEnhancementToSlot(one->enhancementSlots()->at(0), boost(u"Accuracy"_s), singleOrigin);
    store.addEnhancementToSlot(one->enhancementSlots()->at(0), boost(u"Damage"_s));
    EXPECT_EQ(one->enhancementSlots()->at(0)->enhancementLevel(), SlotEnhancementLevel()) << "another choice starts from the defaults again";
}

TEST_F(EnhancementSlotRulesTest, TheNearestFreeSlotIsALaterOneElseAnEarlierOneThePositionMayHold)
{
    BuildSlotEntry *one = placed(0);
    BuildSlotEntry *thirtyFive = placed(18);
    ASSERT_EQ(thirtyFive->level(), 35);
    // Takes every free pool slot of @p level.
    const auto takeLevel = [&](int level) {
        while (EnhancementSlot *slot = store.getEnhancementSlotByLevel(level, true))
            store.addEnhancementSlotTo(slot, one);
    };
    EXPECT_EQ(nearestFreeEnhancementSlot(store.build(), 5, one), store.getEnhancementSlotByLevel(5, true)) << "its own level when free";
    takeLevel(5);
    // Levels 3 and 7 are equally far from 5 and both are free, so this shows that the later one
    // wins.
    EXPECT_EQ(nearestFreeEnhancementSlot(store.build(), 5, one)->level(), 7) << "a later level first";
    EXPECT_EQ(nearestFreeEnhancementSlot(store.build(), 3, thirtyFive)->level(), 36) << "none below the position's level";
    for (int level = 36; level <= 50; ++level)
        takeLevel(level);
    // With 36 to 50 taken nothing is left at or after 49, so the search turns back and meets level
    // 34. The level-35 position may not hold that slot and gets nothing.
    EXPECT_EQ(nearestFreeEnhancementSlot(store.build(), 49, one)->level(), 34) << "then the nearest earlier one";
    EXPECT_EQ(nearestFreeEnhancementSlot(store.build(), 49, thirtyFive), nullptr) << "the earlier ones lie below the position";
    for (int level = 3; level <= 34; ++level)
        takeLevel(level);
    EXPECT_EQ(nearestFreeEnhancementSlot(store.build(), 49, one), nullptr) << "no free slot left";
    EXPECT_EQ(nearestFreeEnhancementSlot(store.build(), 49, nullptr), nullptr);
    // By now one position holds the entire pool, so the check has to leave the limit out.
    expectSound(SlotLimit::Unchecked);
}
