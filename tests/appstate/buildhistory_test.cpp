/*
 * Drives a build store through placing, slotting, undoing, redoing and saving, and checks what its
 * history reports after each move. The fixture empties the history first, so step texts, counts
 * and the modified flag follow from the test's own actions. Edits and undo go through the store,
 * while the history object is mostly asked for its state.
 */
#include "document/buildhistory.h"
#include "tests/character/buildrulesfixture.h"

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::test;

namespace {

class BuildHistoryTest : public BuildRulesTest
{
protected:
    BuildHistoryTest()
    {
        // Drops whatever steps the base fixture left, so that canUndo() starts out false.
        store.history()->reset();
    }
    BuildHistory &history()
    {
        return *store.history();
    }
};

TEST_F(BuildHistoryTest, NamesEachStepAndUndoesAndRedoesIt)
{
    EXPECT_FALSE(history().canUndo());
    EXPECT_EQ(history().undoText(), u"Undo"_s);
    Power *smite = power(u"Dark_Melee.Smite"_s, 0, PowersetType::PRIMARY);
    BuildSlotEntry *position = store.addPowerToBuild(smite);
    ASSERT_TRUE(position);
    EXPECT_EQ(history().undoText(), u"Undo Place Smite"_s);
    store.addNextAvailableEnhancementSlotTo(position);
    EXPECT_EQ(history().undoText(), u"Undo Add Slot to Smite"_s);

    store.undo();
    // The slot left is the one that came with the power. The pointer taken before the undo is
    // still used, so undo must refill the same entry, not replace it.
    EXPECT_EQ(position->enhancementSlots()->size(), 1);
    EXPECT_EQ(history().redoText(), u"Redo Add Slot to Smite"_s);
    store.undo();
    EXPECT_EQ(position->power(), blankPower());
    EXPECT_FALSE(smite->assigned());
    EXPECT_FALSE(history().canUndo());
    store.redo();
    EXPECT_EQ(position->power(), smite);
    EXPECT_TRUE(smite->assigned());
    expectSound();
}

TEST_F(BuildHistoryTest, AnActionThatChangesNothingIsNoStepAndKeepsTheRedoSteps)
{
    Power *smite = power(u"Dark_Melee.Smite"_s, 0, PowersetType::PRIMARY);
    store.addPowerToBuild(smite);
    store.undo();
    // Smite has left the build and position 0 is empty, so neither call changes anything;
    // recording one would cost the redo step.
    store.removePowerFromBuild(smite);
    store.clearAllBuildSlotEnhancements(position(0));
    EXPECT_FALSE(history().canUndo());
    EXPECT_TRUE(history().canRedo());
}

TEST_F(BuildHistoryTest, ForgetsTheOldestStepsBeyondItsMaximum)
{
    history().setMaximumSteps(3);
    QList<Power *> powers;
    for (int i = 0; i < 5; ++i)
        powers.append(power(u"Pool.Leaping.Power_%1"_s.arg(i), 0, PowersetType::POOL));
    for (Power *placed : std::as_const(powers))
        store.addPowerToBuild(placed);
    // Placement 3 pushed out 0 and placement 4 pushed out 1, which leaves 2, 3 and 4 to take back.
    EXPECT_EQ(history().undoCount(), 3);
    while (history().canUndo())
        store.undo();
    // Back to the build after the second step, not before the first.
    EXPECT_TRUE(powers.at(1)->assigned());
    EXPECT_FALSE(powers.at(2)->assigned());
    expectSound();
}

TEST_F(BuildHistoryTest, TellsUnsavedChangesFromTheSavedBuild)
{
    EXPECT_FALSE(history().modified());
    store.addPowerToBuild(power(u"Dark_Melee.Smite"_s, 0, PowersetType::PRIMARY));
    EXPECT_TRUE(history().modified());
    store.buildSaved(u"builds/Scrapper.mbd"_s);
    EXPECT_FALSE(history().modified());
    EXPECT_EQ(store.buildName(), u"Scrapper.mbd"_s);
    store.addPowerToBuild(power(u"Dark_Melee.Shadow_Punch"_s, 0, PowersetType::PRIMARY));
    EXPECT_TRUE(history().modified());
    // This undo returns to the saved point and the next one passes it, so the flag compares places
    // in the history and is not just set by edits.
    store.undo();
    EXPECT_FALSE(history().modified());
    store.undo();
    EXPECT_TRUE(history().modified());

    // New Build is a step of its own, which undo takes back; the new build has no file yet.
    store.redo();
    store.emptyBuild();
    EXPECT_EQ(store.buildName(), u"New Build"_s);
    EXPECT_EQ(history().undoText(), u"Undo New Build"_s);
    store.undo();
    EXPECT_FALSE(position(0)->power()->label().isEmpty());
}

TEST_F(BuildHistoryTest, RefusesAStepOfAnotherSkeleton)
{
    store.addPowerToBuild(power(u"Dark_Melee.Smite"_s, 0, PowersetType::PRIMARY));
    const BuildState placed = captureBuildState(store.build(), store.selection());
    const LevelingTable &table = carriedLevelingTable();
    store.buildEmptyBuild(table.levels, table.inherents);
    EXPECT_FALSE(history().canUndo());
    // The state was captured before the rebuild, so it belongs to the former skeleton and must be
    // turned down.
    EXPECT_FALSE(restoreBuildState(store.build(), store.selection(), placed));
}

} // namespace
