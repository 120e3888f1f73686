// The status, movement and other totals from hand-made sums and archetype figures: caps the archetype
// file names and caps it leaves out, stack keys, flight.

#include "catalogue/archetypetables.h"
#include "totals/attributesums.h"
#include "totals/buildtotals.h"
#include "totals/movementtotals.h"
#include "totals/othertotals.h"
#include "totals/statustotals.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// Feeds hand-made sums and archetype figures to the functions that fill BuildTotals, so the
// expected values can be worked out by hand without loading a catalogue. Effects go into
// AttributeSums first, and the add functions then write the result under dotted keys: the held
// figure, the value before capping and the cap. The helper stores one value per attribute path,
// and that value serves for the level 50 the tests ask for. A path left out of the list stands for
// a figure that the archetype does not name.
ArchetypeTables tablesWith(const QList<std::pair<QString, double>> &attributes)
{
    ArchetypeTables tables;
    for (const auto &[path, value] : attributes)
        tables.attributes.insert(path, LevelFigure({value}));
    return tables;
}

} // namespace

TEST(AttributeSums, EffectsUnderOneStackKeyDoNotAdd)
{
    // Under one key only the strongest effect counts, so 35 and 55 give 55. The other key adds its
    // 30, and the two effects without a key add up to 20, which makes 105 in all.
    AttributeSums sums;
    sums.add(u"StealthRadius_PVE"_s, u"Current"_s, 35.0, u"StealthToggle"_s);
    sums.add(u"StealthRadius_PVE"_s, u"Current"_s, 55.0, u"StealthToggle"_s);
    sums.add(u"StealthRadius_PVE"_s, u"Current"_s, 30.0, u"OtherKey"_s);
    sums.add(u"StealthRadius_PVE"_s, u"Current"_s, 10.0, QString());
    sums.add(u"StealthRadius_PVE"_s, u"Current"_s, 10.0, QString());
    EXPECT_DOUBLE_EQ(sums.of(u"StealthRadius_PVE"_s, u"Current"_s), 55.0 + 30.0 + 20.0);
    // Aspects of an attribute are summed apart, and one that was never added reads as 0.
    EXPECT_DOUBLE_EQ(sums.of(u"StealthRadius_PVE"_s, u"Resistance"_s), 0.0);

    // A plain maximum would pick -4 here.
    AttributeSums protection;
    protection.add(u"Held"_s, u"Current"_s, -4.0, u"Key"_s);
    protection.add(u"Held"_s, u"Current"_s, -10.0, u"Key"_s);
    EXPECT_DOUBLE_EQ(protection.of(u"Held"_s, u"Current"_s), -10.0) << "the strongest is the largest magnitude, of either sign";
}

TEST(StatusTotals, ResistanceHeldToTheCapsTheArchetypeNames)
{
    AttributeSums sums;
    sums.add(u"Knockback"_s, u"Resistance"_s, 1.5, {});
    sums.add(u"Held"_s, u"Resistance"_s, 1.5, {});
    sums.add(u"Held"_s, u"Current"_s, -10.38, {});
    sums.add(u"Stunned"_s, u"Current"_s, 2.0, {});
    sums.add(u"Base_Defense"_s, u"Resistance"_s, 0.3, {});
    // The names differ between the sums, the archetype paths and the totals: Knockback is capped
    // by knock_back and shown as knockback, and the resistance of Base_Defense becomes
    // debuffResistance.defense.
    const ArchetypeTables tables = tablesWith({{u"attrib_resistance_max.knock_back"_s, 0.99}, {u"attrib_resistance_max.defense"_s, 0.95}});
    BuildTotals totals;
    addStatusTotals(totals, sums, tables, 50);

    EXPECT_DOUBLE_EQ(totals.figures.value(u"mezResistance.knockback"_s), 0.99);
    EXPECT_DOUBLE_EQ(totals.uncapped.value(u"mezResistance.knockback"_s), 1.5);
    EXPECT_DOUBLE_EQ(totals.figures.value(u"mezResistance.held"_s), 1.5) << "the file names no cap for held";
    // A cap that is not named leaves no entry, so a reader must look for the key before using it.
    EXPECT_FALSE(totals.caps.contains(u"mezResistance.held"_s));
    // Protection is the negated sum: -10.38 becomes 10.38, while the positive 2.0 of the stun
    // would become -2 and is held at 0.
    EXPECT_DOUBLE_EQ(totals.figures.value(u"mezProtection.held"_s), 10.38);
    EXPECT_DOUBLE_EQ(totals.figures.value(u"mezProtection.stunned"_s), 0.0) << "a stun on oneself is no negative protection";
    EXPECT_DOUBLE_EQ(totals.figures.value(u"debuffResistance.defense"_s), 0.3);
    // The cap is recorded even when the figure stays below it.
    EXPECT_DOUBLE_EQ(totals.caps.value(u"debuffResistance.defense"_s), 0.95);
}

TEST(MovementTotals, SpeedsInFeetHeldToCapsTheBuildRaises)
{
    const ArchetypeTables tables = tablesWith({{u"attrib_base.speed_running"_s, 1.0}, {u"attrib_max.speed_running"_s, 6.46},
        {u"attrib_max_max.speed_running"_s, 8.398}, {u"attrib_base.speed_flying"_s, 1.5}, {u"attrib_max.speed_flying"_s, 4.095},
        {u"attrib_base.jump_height"_s, 1.0}, {u"attrib_max.jump_height"_s, 50.0}});
    AttributeSums sums;
    sums.add(u"RunningSpeed"_s, u"Current"_s, 9.0, {});
    sums.add(u"RunningSpeed"_s, u"Maximum"_s, 5.0, {});
    sums.add(u"FlyingSpeed"_s, u"Current"_s, 1.0, {});
    sums.add(u"JumpHeight"_s, u"Current"_s, 2.0, {});
    BuildTotals totals;
    addMovementTotals(totals, sums, tables, 50);
    // The cap of 6.46 is raised by 5.0 to 11.46 but limited to 8.398. Base 1.0 plus 9.0 gives a
    // speed of 10.0, which is therefore cut to 8.398 and multiplied by 21 to give feet per second.
    EXPECT_NEAR(totals.figures.value(u"movement.runSpeed"_s), 21.0 * 8.398, 1e-9) << "the raised cap stops at the cap of caps";
    EXPECT_NEAR(totals.uncapped.value(u"movement.runSpeed"_s), 21.0 * 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(totals.figures.value(u"movement.flySpeed"_s), 0.0) << "a fly speed bonus without flight";
    // Base 1.0 plus 2.0 gives 3.0, and at four feet per unit that is 12, well below the cap.
    EXPECT_DOUBLE_EQ(totals.figures.value(u"movement.jumpHeight"_s), 12.0);

    // Any flight effect in the sums lets the fly speed count: 1.5 + 1.0 = 2.5, below the cap of
    // 4.095. A second BuildTotals keeps the earlier figures out of the result.
    sums.add(u"Fly"_s, u"Current"_s, 1.0, {});
    BuildTotals flying;
    addMovementTotals(flying, sums, tables, 50);
    EXPECT_NEAR(flying.figures.value(u"movement.flySpeed"_s), 21.0 * 2.5, 1e-9);
}

TEST(OtherTotals, StrengthsAndAbsorbHeldToTheirCaps)
{
    const ArchetypeTables tables
        = tablesWith({{u"attrib_strength_max.range"_s, 5.0}, {u"attrib_strength_max.damage_type.heal"_s, 4.0}, {u"attrib_base.perception_radius"_s, 500.0},
            {u"attrib_max.perception_radius"_s, 1153.0}, {u"attrib_base.threat_level"_s, 3.0}, {u"attrib_max.threat_level"_s, 5.0}});
    AttributeSums sums;
    sums.add(u"Range"_s, u"Strength"_s, 0.25, {});
    sums.add(u"Heal_Dmg"_s, u"Strength"_s, 3.5, {});
    sums.add(u"PerceptionRadius"_s, u"Current"_s, 0.5, {});
    sums.add(u"Absorb"_s, u"Current"_s, 2000.0, {});
    BuildTotals totals;
    // This has to be set before the call, because absorb is capped by it: 2000 comes down to
    // 1338.62.
    totals.maxHitPoints = 1338.62;
    addOtherTotals(totals, sums, tables, 50);
    EXPECT_DOUBLE_EQ(totals.figures.value(u"range"_s), 0.25);
    // The strength cap of 4.0 includes the base of 1.0, so at most 3.0 is left for bonuses and 3.5
    // is cut.
    EXPECT_DOUBLE_EQ(totals.figures.value(u"healing"_s), 3.0);
    EXPECT_DOUBLE_EQ(totals.uncapped.value(u"healing"_s), 3.5);
    // The bonus is a share of the base: 500 * (1 + 0.5) = 750, below the cap of 1153.
    EXPECT_DOUBLE_EQ(totals.figures.value(u"perception"_s), 750.0);
    // Nothing was added for the threat level, so the archetype's base remains.
    EXPECT_DOUBLE_EQ(totals.figures.value(u"threatLevel"_s), 3.0);
    EXPECT_DOUBLE_EQ(totals.figures.value(u"absorb"_s), 1338.62) << "absorb stops at max hit points";
    EXPECT_FALSE(totals.caps.contains(u"enduranceDiscount"_s)) << "the file names no strength cap here";
}
