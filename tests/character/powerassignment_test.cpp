/*
 * These tests cover which position a power may take, which one it gets, and what happens when it
 * leaves. A power is added to the chosen target if there is one, otherwise to the first free
 * position that fits its level and kind. The assigned flag on the power, the power held by the
 * position and the position's slots have to change together. Direct assignment, the import's way,
 * skips the fit checks, so several tests use it to set up a state. Refusals are compared by
 * snapshots of the whole store.
 */
#include "buildrulesfixture.h"

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::test;

namespace {

// Indexes of the carried table's build positions.
constexpr int levelOnePrimary = 0;
constexpr int levelOneSecondary = 1;
constexpr int levelTwo = 2;
// The following indexes are used as offsets from this one: plus 1 is level 6 and plus 2 is level
// 8.
constexpr int levelFour = 3;
constexpr int levelThirtyFive = 18;

} // namespace

class PowerAssignmentTest : public BuildRulesTest
{
};

TEST_F(PowerAssignmentTest, FitsPowersByLevelAndKind)
{
    struct Case {
        const char *name;
        int powerLevel;
        PowersetType powerType;
        int position;
        bool fits;
    };
    // A power fits when its level is below the position's: 34 fits at 35, but 35 does not. The two
    // level-1 positions also demand their own kind, while the later ones take every kind.
    const Case cases[] = {
        {"primary of level 0 at the level-1 primary position", 0, PowersetType::PRIMARY, levelOnePrimary, true},
        {"secondary of level 0 not at the primary position", 0, PowersetType::SECONDARY, levelOnePrimary, false},
        {"secondary of level 0 at the secondary position", 0, PowersetType::SECONDARY, levelOneSecondary, true},
        {"primary of level 0 not at the secondary position", 0, PowersetType::PRIMARY, levelOneSecondary, false},
        {"pool power of level 0 not at a level-1 position", 0, PowersetType::POOL, levelOnePrimary, false},
        {"primary of level 1 not at level 1", 1, PowersetType::PRIMARY, levelOnePrimary, false},
        {"primary of level 1 at level 2", 1, PowersetType::PRIMARY, levelTwo, true},
        {"pool power of level 0 at level 2, a position of any kind", 0, PowersetType::POOL, levelTwo, true},
        {"level 2 not at level 2", 2, PowersetType::PRIMARY, levelTwo, false},
        {"level 3 at level 4", 3, PowersetType::SECONDARY, levelFour, true},
        {"level 4 not at level 4", 4, PowersetType::SECONDARY, levelFour, false},
        {"epic of level 34 at level 35", 34, PowersetType::EPIC, levelThirtyFive, true},
        {"epic of level 35 not at level 35", 35, PowersetType::EPIC, levelThirtyFive, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The candidate is only tested and never placed, so all positions stay empty and no case
        // affects the next.
        Power *candidate = power(u"Test.Set.Candidate"_s, c.powerLevel, c.powerType);
        EXPECT_EQ(store.canPowerBeAssignedToBuildSlot(candidate, position(c.position)), c.fits);
    }

    Power *held = power(u"Test.Set.Held"_s, 0, PowersetType::POOL);
    // Level 0 and the pool kind would fit here, so the refusal that follows can only come from the
    // position being filled.
    store.assignPowerToBuildSlot(held, position(levelTwo));
    EXPECT_FALSE(store.canPowerBeAssignedToBuildSlot(power(u"Test.Set.Other"_s, 0, PowersetType::POOL), position(levelTwo)))
        << "a position holding a power takes no other";
    EXPECT_FALSE(store.canPowerBeAssignedToBuildSlot(power(u"Test.Set.Other"_s, 0, PowersetType::POOL), nullptr));
}

TEST_F(PowerAssignmentTest, AddsEachPowerToTheFirstPositionItFits)
{
    struct Case {
        const char *name;
        // Powers added before, as (level, kind), each expected to be placed.
        QList<std::pair<int, PowersetType>> before;
        int level;
        PowersetType type;
        int expectedPosition; // -1: placed nowhere
    };
    // The search runs from the lowest index. For the second primary, position 0 is filled and
    // position 1 wants a secondary, so index 2 is the answer. Level 49 fails even at the last
    // position, because 49 is not below 49.
    const Case cases[] = {
        {"first primary goes to the primary position", {}, 0, PowersetType::PRIMARY, levelOnePrimary},
        {"second primary skips the secondary position", {{0, PowersetType::PRIMARY}}, 0, PowersetType::PRIMARY, levelTwo},
        {"secondary goes to its position while free", {{0, PowersetType::PRIMARY}}, 0, PowersetType::SECONDARY, levelOneSecondary},
        {"second secondary goes to level 2", {{0, PowersetType::SECONDARY}}, 0, PowersetType::SECONDARY, levelTwo},
        {"primary of level 1 never goes to level 1", {}, 1, PowersetType::PRIMARY, levelTwo},
        {"pool power goes to the first position of any kind", {}, 0, PowersetType::POOL, levelTwo},
        {"pool power after level 2 is taken", {{0, PowersetType::POOL}}, 0, PowersetType::POOL, levelFour},
        {"epic of level 34 goes to level 35", {}, 34, PowersetType::EPIC, levelThirtyFive},
        {"level -1 is never placed", {}, -1, PowersetType::POOL, -1},
        {"level 49 finds no position", {}, 49, PowersetType::POOL, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.emptyBuild();
        int n = 0;
        // The running number gives each power its own name. A second power of the same name would
        // be refused and the setup would fail.
        for (const auto &[level, type] : c.before)
            ASSERT_NE(store.addPowerToBuild(power(u"Test.Before.P%1"_s.arg(n++), level, type)), nullptr);
        Power *added = power(u"Test.Set.Added"_s, c.level, c.type);
        BuildSlotEntry *received = store.addPowerToBuild(added);
        if (c.expectedPosition < 0) {
            EXPECT_EQ(received, nullptr);
            EXPECT_FALSE(added->assigned());
            continue;
        }
        ASSERT_EQ(received, position(c.expectedPosition));
        EXPECT_EQ(received->power(), added) << "the catalogue's own record, not a copy";
        EXPECT_TRUE(added->assigned());
        EXPECT_EQ(slotLevels(received), QList<int>{-1}) << "the position gets its own slot";
        expectSound();
    }
}

TEST_F(PowerAssignmentTest, RefusesWithoutChangingAnything)
{
    Power *placed = power(u"Pool.Flight.Hover"_s, 0, PowersetType::POOL);
    ASSERT_EQ(store.addPowerToBuild(placed), position(levelTwo));
    Power *sameValue = power(u"Pool.Flight.Hover"_s, 0, PowersetType::POOL);
    Power *markedAssigned = power(u"Pool.Flight.Fly"_s, 0, PowersetType::POOL);
    // The flag is set although the power stands in no position. It is enough on its own to have
    // the power refused.
    markedAssigned->setAssigned(true);

    const QStringList before = snapshotOf(store);
    // The attempts cover every reason in turn: the placed record, its name, the flag, the level
    // and a blank selection. Position 4 and others are free, so lack of room is not the cause.
    EXPECT_EQ(store.addPowerToBuild(placed), nullptr) << "already placed";
    EXPECT_EQ(store.addPowerToBuild(sameValue), nullptr) << "another record of the same value is placed";
    EXPECT_EQ(store.addPowerToBuild(markedAssigned), nullptr);
    EXPECT_EQ(store.addPowerToBuild(power(u"Pool.Flight.Afterburner"_s, -1, PowersetType::POOL)), nullptr);
    EXPECT_EQ(store.addPowerToBuild(), nullptr) << "the selected power is the blank one";
    EXPECT_EQ(snapshotOf(store), before);
    EXPECT_FALSE(sameValue->assigned());
}

TEST_F(PowerAssignmentTest, FallsBackToTheSelectedPower)
{
    Power *hovered = power(u"Pool.Flight.Hover"_s, 0, PowersetType::POOL);
    store.setUiSelectedPower(hovered);
    // Without an argument the store takes the power selected in the interface, which then goes
    // through the same search as any other.
    EXPECT_EQ(store.addPowerToBuild(), position(levelTwo));
    EXPECT_EQ(position(levelTwo)->power(), hovered);
}

TEST_F(PowerAssignmentTest, RefusesEveryPowerOnceAllPositionsAreFilled)
{
    ASSERT_NE(store.addPowerToBuild(power(u"Test.Primary.P"_s, 0, PowersetType::PRIMARY)), nullptr);
    ASSERT_NE(store.addPowerToBuild(power(u"Test.Secondary.S"_s, 0, PowersetType::SECONDARY)), nullptr);
    // Two powers fill the level-1 positions and 22 pool powers the rest, 24 in all. Pool powers of
    // level 0 fit every position from level 2 on.
    for (int i = 0; i < 22; ++i)
        ASSERT_NE(store.addPowerToBuild(power(u"Test.Pool.P%1"_s.arg(i), 0, PowersetType::POOL)), nullptr) << i;
    const QStringList before = snapshotOf(store);
    // All four kinds are tried because the level-1 positions accept other kinds than the rest. The
    // name can be reused, since none of these powers is ever placed.
    for (PowersetType type : {PowersetType::PRIMARY, PowersetType::SECONDARY, PowersetType::POOL, PowersetType::EPIC})
        EXPECT_EQ(store.addPowerToBuild(power(u"Test.Late.L"_s, 0, type)), nullptr);
    EXPECT_EQ(snapshotOf(store), before);
    expectSound();
}

TEST_F(PowerAssignmentTest, WalksTheTargetStateMachine)
{
    BuildSlotEntry *four = position(levelFour);
    BuildSlotEntry *six = position(levelFour + 1);

    store.assignUIBuildSlot(four);
    EXPECT_TRUE(four->selected());
    EXPECT_EQ(store.uiSelectedBuildSlot(), four);

    store.assignUIBuildSlot(six);
    EXPECT_FALSE(four->selected()) << "choosing another position ends the earlier choice";
    EXPECT_TRUE(six->selected());
    EXPECT_EQ(store.uiSelectedBuildSlot(), six);

    store.assignUIBuildSlot(four);
    // Level 5 is too high for the level-4 target but would fit at level 6. The null result shows
    // that the search does not move on when a target is chosen.
    Power *tooHigh = power(u"Test.Set.LevelFive"_s, 5, PowersetType::POOL);
    EXPECT_EQ(store.addPowerToBuild(tooHigh), nullptr) << "a chosen target is the only candidate, though level 6 is free";
    EXPECT_FALSE(tooHigh->assigned());
    EXPECT_TRUE(four->selected()) << "a refused power leaves the target chosen";

    // Level 3 is below 4, so the target accepts it. Level 2 could not hold it.
    Power *fits = power(u"Test.Set.LevelThree"_s, 3, PowersetType::POOL);
    EXPECT_EQ(store.addPowerToBuild(fits), four) << "not level 2, the first position it would otherwise fit";
    EXPECT_FALSE(four->selected()) << "placing the power ends the choice";

    Power *next = power(u"Test.Set.Next"_s, 0, PowersetType::POOL);
    EXPECT_EQ(store.addPowerToBuild(next), position(levelTwo)) << "with no target the first fit wins";

    store.assignUIBuildSlot(six);
    // Choosing works as a toggle on the same position. The remembered pointer alone is therefore
    // no target, and code has to look at the selected flag as well.
    store.assignUIBuildSlot(six);
    EXPECT_FALSE(six->selected()) << "clicking the target again ends the choice";
    EXPECT_EQ(store.uiSelectedBuildSlot(), six) << "the last choice is still remembered, unselected";
    // The power arrives at level 6 as the first free position, since levels 2 and 4 were filled
    // above, and not because that position was chosen before.
    EXPECT_EQ(store.addPowerToBuild(power(u"Test.Set.Free"_s, 0, PowersetType::POOL)), position(levelFour + 1));

    BuildSlotEntry *eight = position(levelFour + 2);
    store.assignUIBuildSlot(eight);
    store.assignPowerToBuildSlot(power(u"Test.Set.Imported"_s, 0, PowersetType::POOL), eight);
    EXPECT_FALSE(eight->selected()) << "a power placed by the import ends the choice";
    expectSound();
}

TEST_F(PowerAssignmentTest, RemovingAPowerFreesItsPositionAndSlots)
{
    Power *hover = power(u"Pool.Flight.Hover"_s, 0, PowersetType::POOL);
    BuildSlotEntry *two = store.addPowerToBuild(hover);
    ASSERT_EQ(two, position(levelTwo));
    store.addNextAvailableEnhancementSlotTo(two);
    store.addNextAvailableEnhancementSlotTo(two);
    store.addEnhancementToSlot(two->enhancementSlots()->first(), boost(u"Accuracy"_s));
    store.addEnhancementToSlot(two->enhancementSlots()->last(), boost(u"Damage"_s));

    // The power passed in is a new record that was never placed. Removal looks for the name and
    // clears the flag on the record that the position really holds.
    store.removePowerFromBuild(power(u"Pool.Flight.Hover"_s, 0, PowersetType::POOL));
    EXPECT_FALSE(hover->assigned()) << "a record of the same value finds the placed power";
    EXPECT_TRUE(two->power()->label().isEmpty());
    ASSERT_EQ(slotLevels(two), QList<int>{-1}) << "the own slot stays";
    EXPECT_TRUE(two->enhancementSlots()->first()->boost()->label().isEmpty());
    EXPECT_EQ(freePoolSlots(), 67);
    EXPECT_TRUE(poolSlot(0)->boost()->label().isEmpty()) << "a returned slot comes back empty";
    expectSound();

    // A primary of level 1 replaces a pool power here, so the position is not tied to the kind it
    // held before.
    Power *other = power(u"Test.Set.Other"_s, 1, PowersetType::PRIMARY);
    EXPECT_EQ(store.addPowerToBuild(other), two) << "the freed position takes any power that fits";
    EXPECT_EQ(slotLevels(two), QList<int>{-1}) << "its own slot is reused, not doubled";

    const QStringList before = snapshotOf(store);
    // The three calls name a power already removed, one never placed and one in an inherent
    // position. Removal searches the build positions only, so none of them has an effect.
    store.removePowerFromBuild(hover);
    store.removePowerFromBuild(power(u"Test.Set.Never"_s, 0, PowersetType::POOL));
    store.removePowerFromBuild(store.inherentSlots()->first()->power());
    EXPECT_EQ(snapshotOf(store), before) << "powers in no build position, inherent ones included, are left alone";
}

TEST_F(PowerAssignmentTest, AssigningOverAPowerReplacesItAndKeepsTheSlots)
{
    Power *first = power(u"Test.Set.First"_s, 0, PowersetType::POOL);
    BuildSlotEntry *two = store.addPowerToBuild(first);
    store.addNextAvailableEnhancementSlotTo(two);
    Power *second = power(u"Test.Set.Second"_s, 0, PowersetType::POOL);
    // Direct assignment does not mind that the position is filled, whereas addPowerToBuild would
    // pass over it. Own slot and pool slot stay as they are.
    store.assignPowerToBuildSlot(second, two);
    EXPECT_EQ(two->power(), second);
    EXPECT_TRUE(second->assigned());
    // A caller that replaces a power this way has to know that the old one keeps its flag, and
    // addPowerToBuild refuses a power that carries it.
    EXPECT_TRUE(first->assigned()) << "the replaced power is not released";
    EXPECT_EQ(slotLevels(two), QList<int>({-1, 3}));
    expectSound();
}

TEST_F(PowerAssignmentTest, FindsBuildPositionsByLevel)
{
    struct Case {
        const char *name;
        int filledBefore; // how many of the two level-1 positions hold a power, PRIMARY first
        int level;
        bool onlyEmpty;
        int expected; // -1: nothing
    };
    // Level 1 is the only level here with two positions, so it shows both the order of the search
    // and the effect of asking for empty ones. A level without a position gives null and not the
    // nearest one.
    const Case cases[] = {
        {"level 1, only empty, both free", 0, 1, true, levelOnePrimary},
        {"level 1, only empty, primary taken", 1, 1, true, levelOneSecondary},
        {"level 1, only empty, both taken", 2, 1, true, -1},
        {"level 1, any, both taken", 2, 1, false, levelOnePrimary},
        {"level 3 has no position", 0, 3, false, -1},
        {"level 4 holding a power, any", 0, 4, false, levelFour},
        {"level 4 holding a power, only empty", 0, 4, true, -1},
        {"level 49", 0, 49, false, 23},
        {"level 50 has no position", 0, 50, false, -1},
    };
    // Done once before the loop, which empties only the two level-1 positions, so level 4 stays
    // filled in every case.
    store.assignPowerToBuildSlot(power(u"Test.Set.AtFour"_s, 0, PowersetType::POOL), position(levelFour));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without a second argument emptying also takes the power out, which makes the position
        // count as empty again.
        store.emptyBuildSlot(position(levelOnePrimary));
        store.emptyBuildSlot(position(levelOneSecondary));
        // The cast turns i = 0 and 1 into the enum values 1 and 2, so this line depends on the
        // order in which the kinds are declared.
        for (int i = 0; i < c.filledBefore; ++i)
            store.assignPowerToBuildSlot(power(u"Test.Set.L%1"_s.arg(i), 0, PowersetType(i + 1)), position(i));
        BuildSlotEntry *found = store.getBuildSlotByLevel(c.level, c.onlyEmpty);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : position(c.expected));
    }
}

TEST_F(PowerAssignmentTest, TogglesAndAutosCountForTotalsOnceChosenAndNothingOnceRemoved)
{
    struct Case {
        const char *name;
        PowerKind kind;
        bool counted;
    };
    const Case cases[] = {
        {"click", PowerKind::Click, false},
        {"toggle", PowerKind::Toggle, true},
        {"auto", PowerKind::Auto, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Power *chosen = power(u"Pool.Test.%1"_s.arg(QString::fromLatin1(c.name)), 0, PowersetType::POOL);
        // The kind has to be set before the power is added, because adding it is what decides
        // whether the position counts for the totals.
        chosen->setKind(c.kind);
        BuildSlotEntry *position = store.addPowerToBuild(chosen);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->statInclude(), c.counted);
        // Removal clears the position's mark as well as its power. It also frees the position, so
        // the next case starts from the same state.
        store.removePowerFromBuild(chosen);
        EXPECT_FALSE(position->statInclude());
    }
}
