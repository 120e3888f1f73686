/*
 * The tests call the free functions for incarnates and accolades directly on a bare build, without
 * a store. A power's dotted name decides which incarnate slot it fits or whether it is an
 * accolade. The choosing and adding functions report acceptance and emit a change signal only when
 * the build really changes. The invariant check judges the result separately, so it also catches
 * entries written past those functions.
 */
#include "character/buildinvariants.h"
#include "character/enhancementslotrules.h"
#include "character/incarnates.h"
#include "character/powerassignment.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

class IncarnatesTest : public ::testing::Test
{
protected:
    // Level -1 is the default because it keeps such powers out of the build positions. The label
    // is the last part of the name, Portal_Jockey for Temporary_Powers.Accolades.Portal_Jockey.
    Power *power(const QString &value, int level = -1)
    {
        auto *made = new Power(&owner);
        made->setValue(value);
        made->setLabel(value.section(u'.', -1));
        made->setLevel(level);
        return made;
    }

    // Parent of the powers made here. It is declared before the build and therefore destroyed
    // after it, so the build's pointers stay valid for as long as the build exists.
    QObject owner;
    Build build;
};

} // namespace

TEST_F(IncarnatesTest, NamesTellTheSlotOrTheAccolades)
{
    struct Case {
        QString name;
        int slot;
        bool accolade;
    };
    // A name needs three parts with a non-empty last one, and letter case does not matter. The
    // second part must be a slot's name in full: Alpha gives 0, but Alpha_Silent and a bare
    // Incarnate.Alpha give -1.
    const Case cases[] = {
        {u"Incarnate.Alpha.Musculature_Radial_Paragon"_s, 0, false},
        {u"Incarnate.Genesis.Data_Genesis"_s, 6, false},
        {u"incarnate.LORE.Arachnos_Ally"_s, 3, false},
        {u"Incarnate.Alpha_Silent.Damage_Common"_s, -1, false},
        {u"Incarnate.Lore_Pet_Arachnos_Boss.Boss"_s, -1, false},
        {u"Incarnate.Alpha"_s, -1, false},
        {u"Incarnate.Alpha."_s, -1, false},
        {u"Pool.Flight.Hover"_s, -1, false},
        {u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s, -1, true},
        {u"temporary_powers.accolades.portal_jockey"_s, -1, true},
        {u"Temporary_Powers.Accolades."_s, -1, false},
        {u"Temporary_Powers.Temporary_Powers.Jump_Pack"_s, -1, false},
        {QString(), -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        EXPECT_EQ(incarnateSlotOfName(c.name), c.slot);
        EXPECT_EQ(isAccoladeName(c.name), c.accolade);
    }
}

TEST_F(IncarnatesTest, APowerGoesOnlyIntoItsOwnSlot)
{
    Power *paragon = power(u"Incarnate.Alpha.Musculature_Radial_Paragon"_s);
    struct Case {
        const char *what;
        int slot;
        Power *power;
        bool chosen;
    };
    const Case cases[] = {
        {"its own slot", 0, paragon, true},
        {"another slot", 1, paragon, false},
        {"no slot", -1, paragon, false},
        {"past the last slot", Build::incarnateSlotCount, power(u"Incarnate.Genesis.Data_Genesis"_s), false},
        {"a power the slot grants", 0, power(u"Incarnate.Alpha_Silent.Damage_Common"_s), false},
        {"an accolade", 0, power(u"Temporary_Powers.Accolades.Portal_Jockey"_s), false},
        {"no power", 0, nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The build is emptied before the spy is attached, otherwise clearing the previous case's
        // choice would count as a change.
        emptyBuild(build);
        QSignalSpy changed(&build, &Build::incarnatesChanged);
        EXPECT_EQ(chooseIncarnate(build, c.slot, c.power), c.chosen);
        // Reading is allowed for slot -1 and for the slot count too, and gives the blank power, so
        // the refused cases need no branch of their own.
        EXPECT_EQ(build.incarnate(c.slot), c.chosen ? c.power : blankPower());
        EXPECT_EQ(changed.size(), c.chosen ? 1 : 0);
        EXPECT_TRUE(buildInvariantViolations(build).isEmpty());
    }
}

TEST_F(IncarnatesTest, ChoosingReplacesAndClearingEmptiesOnlyOnAChange)
{
    Power *first = power(u"Incarnate.Judgement.Cryonic_Judgement"_s);
    Power *second = power(u"Incarnate.Judgement.Void_Core_Final_Judgement"_s);
    QSignalSpy changed(&build, &Build::incarnatesChanged);
    ASSERT_TRUE(chooseIncarnate(build, 1, first));
    ASSERT_TRUE(chooseIncarnate(build, 1, second));
    EXPECT_EQ(build.incarnate(1), second);
    // The result tells whether the slot holds the power afterwards, not whether anything changed,
    // hence true without a third signal.
    EXPECT_TRUE(chooseIncarnate(build, 1, second)) << "the slot holds it";
    EXPECT_EQ(changed.size(), 2) << "choosing the power the slot holds changes nothing";

    clearIncarnate(build, 1);
    // Only the first call finds something to clear. The second meets an empty slot and 9 is no
    // slot, so the count goes from 2 to 3.
    clearIncarnate(build, 1);
    clearIncarnate(build, 9);
    EXPECT_EQ(build.incarnate(1), blankPower());
    EXPECT_EQ(changed.size(), 3);
}

TEST_F(IncarnatesTest, AnAccoladeStandsAtMostOnce)
{
    Power *atlas = power(u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s);
    QSignalSpy changed(&build, &Build::accoladesChanged);
    EXPECT_TRUE(addAccolade(build, atlas));
    EXPECT_FALSE(addAccolade(build, atlas)) << "the same record";
    // Accolades are compared by name, ignoring case, and not by record. Two records of one power
    // would otherwise both be counted.
    EXPECT_FALSE(addAccolade(build, power(u"temporary_powers.accolades.the_atlas_medallion"_s))) << "its name in other case";
    EXPECT_FALSE(addAccolade(build, power(u"Incarnate.Alpha.Cardiac_Boost"_s)));
    EXPECT_FALSE(addAccolade(build, nullptr));
    Power *jockey = power(u"Temporary_Powers.Accolades.Portal_Jockey"_s);
    EXPECT_TRUE(addAccolade(build, jockey));
    EXPECT_EQ(build.accolades.toList(), (QList<Power *>{atlas, jockey}));
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(buildInvariantViolations(build).isEmpty());

    // The first call already takes the accolade out, so the second, with the stored record itself,
    // finds nothing. Two additions and one removal make three signals.
    removeAccolade(build, power(u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s));
    removeAccolade(build, atlas);
    removeAccolade(build, nullptr);
    EXPECT_EQ(build.accolades.toList(), QList<Power *>{jockey}) << "another record of its name takes it out";
    EXPECT_EQ(changed.size(), 3);
}

TEST_F(IncarnatesTest, EmptyingTheBuildClearsThemAndTheInvariantsCatchWhatTheRulesRefuse)
{
    Power *paragon = power(u"Incarnate.Alpha.Musculature_Radial_Paragon"_s);
    Power *atlas = power(u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s);
    ASSERT_TRUE(chooseIncarnate(build, 0, paragon));
    ASSERT_TRUE(addAccolade(build, atlas));
    // The spies are attached after the setup, so each counts just the one signal that emptying
    // sends for its part of the build.
    QSignalSpy incarnates(&build, &Build::incarnatesChanged);
    QSignalSpy accolades(&build, &Build::accoladesChanged);
    emptyBuild(build);
    EXPECT_EQ(build.incarnate(0), blankPower());
    EXPECT_TRUE(build.accolades.isEmpty());
    EXPECT_EQ(incarnates.size(), 1);
    EXPECT_EQ(accolades.size(), 1);

    // Past the rules, as a faulty caller would.
    build.setIncarnate(2, paragon);
    build.accolades.append(atlas);
    build.accolades.append(power(u"Temporary_Powers.Accolades.the_atlas_medallion"_s));
    build.accolades.append(paragon);
    // setIncarnate and append perform no rule checks, which is how these entries got in. Slots are
    // reported before accolades and accolades in list order. The first atlas entry is valid, so
    // only its repetition is named, in the spelling of the repeated record.
    EXPECT_EQ(buildInvariantViolations(build),
        QStringList({u"incarnate slot Interface holds \"Incarnate.Alpha.Musculature_Radial_Paragon\" of another slot"_s,
            u"accolade \"Temporary_Powers.Accolades.the_atlas_medallion\" stands twice"_s,
            u"accolade \"Incarnate.Alpha.Musculature_Radial_Paragon\" is no accolade"_s}));
}

TEST_F(IncarnatesTest, NoBuildPositionTakesAPowerOfLevelMinusOne)
{
    BuildSlotEntry position;
    // At level 50 the position is above any level used here, so the refusal cannot come from a
    // power that is too high.
    position.setLevel(50);
    Power *paragon = power(u"Incarnate.Alpha.Musculature_Radial_Paragon"_s);
    EXPECT_FALSE(canPowerBeAssignedToBuildSlot(paragon, &position));
    paragon->setLevel(0);
    EXPECT_TRUE(canPowerBeAssignedToBuildSlot(paragon, &position)) << "the level alone keeps it out";
}
