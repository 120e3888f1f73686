/*
 * Pins down the empty build that a leveling table produces: its power positions, its pool of
 * enhancement slots and its inherent positions. The fixture tests load the carried pack through
 * fetchBuildLevels and compare the result with fixed numbers, so a change to the pack's table
 * shows up here. The last two tests pass small tables straight to buildEmptyBuild, without store
 * or pack.
 */
#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "character/buildskeleton.h"

#include <QCoroTask>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// Opened on the first call and kept until the program ends, so the reference outlives the data
// source of each test.
const Bundle &carriedPack()
{
    static const std::unique_ptr<Bundle> bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
    return *bundle;
}

QList<int> levelsOf(const RecordList<BuildSlotEntry> &positions)
{
    QList<int> levels;
    for (const BuildSlotEntry *position : positions)
        levels.append(position->level());
    return levels;
}

} // namespace

class BuildSkeletonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Blocks until the coroutine has finished; without the wait a test could look at a build
        // not yet filled. GoogleTest makes a new fixture for each test, so every one loads its own
        // store.
        QCoro::waitFor(fetchBuildLevels(store.build(), store.dataSource()));
    }

    // Declared before the store, which is constructed with a reference to it.
    DataSource source{carriedPack()};
    PlannerStore store{source};
};

TEST_F(BuildSkeletonTest, LaysOutTwentyFourPositionsAtTheirLevelsAndKinds)
{
    const RecordList<BuildSlotEntry> &positions = *store.buildSlots();
    EXPECT_EQ(levelsOf(positions), QList<int>({1, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 35, 38, 41, 44, 47, 49}));
    // Fatal on purpose: the fixed indexes below need the list to have this size.
    ASSERT_EQ(positions.size(), 24);
    EXPECT_EQ(positions.at(0)->powersetType(), PowersetType::PRIMARY);
    EXPECT_EQ(positions.at(1)->powersetType(), PowersetType::SECONDARY);
    for (qsizetype i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(i);
        const BuildSlotEntry *position = positions.at(i);
        // The first two positions have kinds of their own, checked above; those after them accept
        // any.
        if (i >= 2) {
            EXPECT_EQ(position->powersetType(), PowersetType::ANY);
        }
        EXPECT_TRUE(position->power()->label().isEmpty());
        EXPECT_TRUE(position->enhancementSlots()->isEmpty());
        EXPECT_FALSE(position->disabled());
    }
}

TEST_F(BuildSkeletonTest, GrantsSixtySevenPoolSlots)
{
    const RecordList<EnhancementSlot> &pool = *store.enhancementSlots();
    ASSERT_EQ(pool.size(), 67);
    EXPECT_EQ(pool.at(0)->level(), 3);
    EXPECT_EQ(pool.at(1)->level(), 3);
    EXPECT_EQ(pool.at(64)->level(), 50);
    EXPECT_EQ(pool.at(66)->level(), 50);
    // 51 entries let levels 0 to 50 serve directly as indexes.
    QList<int> counts(51, 0);
    for (const EnhancementSlot *slot : pool) {
        EXPECT_FALSE(slot->assigned());
        EXPECT_TRUE(slot->boost()->label().isEmpty());
        ++counts[slot->level()];
    }
    for (int powerLevel : {1, 2, 32, 35, 38, 41, 44, 47, 49})
        EXPECT_EQ(counts[powerLevel], 0) << "level " << powerLevel << " grants a power, no slot";
    EXPECT_EQ(counts[29], 2);
    EXPECT_EQ(counts[31], 3);
}

TEST_F(BuildSkeletonTest, MakesSevenDisabledInherentPositions)
{
    const RecordList<BuildSlotEntry> &inherents = *store.inherentSlots();
    QStringList names;
    for (const BuildSlotEntry *position : inherents) {
        names.append(position->power()->value());
        EXPECT_TRUE(position->disabled());
        // Level -1 and the disabled flag hold until an inherent power is mapped to the position.
        EXPECT_EQ(position->level(), -1);
        EXPECT_EQ(position->powersetType(), PowersetType::INHERIT);
        EXPECT_TRUE(position->power()->label().isEmpty()) << "an unmapped inherent position shows as empty";
        // The name is stored as the value of a power separate from the shared blank. Written to
        // the blank itself, it would appear in every empty position, which the last check of this
        // test rules out.
        EXPECT_NE(position->power(), blankPower()) << "each position names its inherent power without touching the blank";
    }
    EXPECT_EQ(names,
        QStringList({u"Inherent.Inherent.Brawl"_s, u"Inherent.Inherent.Sprint"_s, u"Inherent.Inherent.Rest"_s, u"Inherent.Fitness.Swift"_s,
            u"Inherent.Fitness.Hurdle"_s, u"Inherent.Fitness.Health"_s, u"Inherent.Fitness.Stamina"_s}));
    EXPECT_TRUE(blankPower()->value().isEmpty());
}

TEST(BuildEmptyBuild, NumbersTheKindsOfAStepGrantingSeveralPowers)
{
    Build build;
    // A step reads as level, powers, slots. Three powers at level 1 become primary, secondary and
    // pool, the single one at level 2 accepts any kind, and level 3 adds two slots: 3 + 1 = 4
    // positions and 2 pool slots.
    buildEmptyBuild(build, {{1, 3, 0}, {2, 1, 0}, {3, 0, 2}}, {});
    ASSERT_EQ(build.buildSlots.size(), 4);
    EXPECT_EQ(build.buildSlots.at(0)->powersetType(), PowersetType::PRIMARY);
    EXPECT_EQ(build.buildSlots.at(1)->powersetType(), PowersetType::SECONDARY);
    EXPECT_EQ(build.buildSlots.at(2)->powersetType(), PowersetType::POOL);
    EXPECT_EQ(build.buildSlots.at(3)->powersetType(), PowersetType::ANY);
    EXPECT_EQ(build.enhancementSlots.size(), 2);
    EXPECT_TRUE(build.inherentSlots.isEmpty());
}

TEST(BuildEmptyBuild, RebuildingRefillsTheSameLists)
{
    Build build;
    RecordList<BuildSlotEntry> *positions = &build.buildSlots;
    buildEmptyBuild(build, {{1, 2, 0}}, {u"Inherent.Inherent.Brawl"_s});
    // The second table must replace the first result, not add to it: 2 positions instead of 4 and
    // 1 inherent position instead of 2, while the pool grows from 0 to 2.
    buildEmptyBuild(build, {{1, 2, 0}, {3, 0, 2}}, {u"Inherent.Inherent.Brawl"_s});
    EXPECT_EQ(positions, &build.buildSlots);
    EXPECT_EQ(build.buildSlots.size(), 2);
    EXPECT_EQ(build.enhancementSlots.size(), 2);
    EXPECT_EQ(build.inherentSlots.size(), 1);
}
