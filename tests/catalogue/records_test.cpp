/*
 * Checks catalogue records built by hand and two sets of pure helpers. The loaded tests flip flags
 * on members, read the derived state of the powerset or group back, and use a signal spy to count
 * how often a change is announced. Order matters in them: once the latch has closed, later edits
 * must leave the answer alone. The sort and path tests compare plain results with literal
 * expectations.
 */
#include "catalogue/boostgroup.h"
#include "catalogue/labelsort.h"
#include "catalogue/pathrules.h"
#include "catalogue/powerset.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

TEST(PowersetLoaded, NeedsEveryPowerLoadedAndThenLatches)
{
    Powerset powerset;
    EXPECT_FALSE(powerset.loaded()) << "a powerset without powers is never loaded";

    // Both powers join before either flag is set, so one loaded member out of two must still give
    // false.
    auto *first = new Power(&powerset);
    auto *second = new Power(&powerset);
    powerset.powers()->append(first);
    powerset.powers()->append(second);
    first->setLoaded(true);
    EXPECT_FALSE(powerset.loaded());

    // The spy starts after the first member is loaded, so a count of 1 belongs to the second flip
    // alone. The count is read before loaded() is called again: the signal must come from the
    // member's change, not from a later read.
    QSignalSpy loadedChanged(&powerset, &Powerset::loadedChanged);
    second->setLoaded(true);
    EXPECT_EQ(loadedChanged.count(), 1) << "a member's flag must reach views bound to the powerset";
    EXPECT_TRUE(powerset.loaded());

    // A member losing its flag and an unloaded one joining would each turn a freshly computed "all
    // loaded" false. Two of the three members are now unloaded, and the latch must still answer
    // true.
    second->setLoaded(false);
    powerset.powers()->append(new Power(&powerset));
    EXPECT_TRUE(powerset.loaded()) << "once loaded, a powerset stays loaded";
}

TEST(PowersetLoaded, AnnouncesOnlyARealChange)
{
    Powerset powerset;
    QSignalSpy loadedChanged(&powerset, &Powerset::loadedChanged);
    auto *first = new Power(&powerset);
    auto *second = new Power(&powerset);
    powerset.powers()->append(first);
    powerset.powers()->append(second);
    first->setLoaded(true);
    EXPECT_EQ(loadedChanged.count(), 0) << "members that change without changing `loaded`";

    second->setLoaded(true);
    EXPECT_EQ(loadedChanged.count(), 1);
    // Raising the flag again completes the set a second time, which would send a second signal
    // without the latch.
    second->setLoaded(false);
    second->setLoaded(true);
    powerset.powers()->append(new Power(&powerset));
    powerset.powers()->removeAt(0);
    EXPECT_EQ(loadedChanged.count(), 1) << "the latch holds, so nothing changes";
    EXPECT_TRUE(powerset.loadedN());
}

TEST(PowersetLoaded, EmptyPowersetStaysUnloadedBesideLoadedOnes)
{
    Powerset loadedOne;
    auto *power = new Power(&loadedOne);
    // The flag is set before the power joins, so the powerset must count a member that arrives
    // already loaded, with no later flag change to prompt it.
    power->setLoaded(true);
    loadedOne.powers()->append(power);
    Powerset empty;

    EXPECT_TRUE(loadedOne.loaded());
    EXPECT_FALSE(empty.loaded());
}

TEST(BoostGroupLoaded, LatchesAndAnswersIsLoadedByName)
{
    BoostGroup group;
    EXPECT_FALSE(group.loaded());

    auto *launch = new BoostSet(&group);
    // isLoaded() looks sets up by this value; no label is set here.
    launch->setValue(u"launch"_s);
    group.boostSets()->append(launch);

    EXPECT_FALSE(group.isLoaded(u"launch"_s)) << "a listed set is not loaded before its file is read";
    // An unknown name gives the same false as a listed set that is not loaded, so a caller cannot
    // tell the two apart.
    EXPECT_FALSE(group.isLoaded(u"no_such_set"_s));
    EXPECT_FALSE(group.loaded());

    launch->setLoaded(true);
    EXPECT_TRUE(group.isLoaded(u"launch"_s));
    EXPECT_TRUE(group.loaded());

    group.boostSets()->append(new BoostSet(&group));
    EXPECT_TRUE(group.loaded()) << "the latch holds after a new, unloaded set joins";
}

TEST(LabelSort, OrdersByCharacterCodesAndKeepsEqualLabelsInPlace)
{
    QObject owner;
    // The label is the sort key; the value records the place in the input, so the result shows
    // which of two equal labels came first.
    const auto make = [&](const QString &label, const QString &value) {
        auto *powerset = new Powerset(label, {}, &owner);
        powerset->setValue(value);
        return powerset;
    };
    // "Fighting" appears as 4 and 7 and must keep that order. "Inherent Fitness" stands ahead of
    // "Inherent" so that the sort has to move the shorter prefix to the front.
    QList<Powerset *> pools{make(u"Presence"_s, u"1"_s), make(u"Concealment"_s, u"2"_s), make(u"Force of Will"_s, u"3"_s), make(u"Fighting"_s, u"4"_s),
        make(u"Inherent Fitness"_s, u"5"_s), make(u"Inherent"_s, u"6"_s), make(u"Fighting"_s, u"7"_s)};
    sortByLabel(pools);

    QStringList order;
    for (const Powerset *powerset : pools)
        order.append(powerset->label() + u'/' + powerset->value());
    EXPECT_EQ(order,
        QStringList({u"Concealment/2"_s, u"Fighting/4"_s, u"Fighting/7"_s, u"Force of Will/3"_s, u"Inherent/6"_s, u"Inherent Fitness/5"_s, u"Presence/1"_s}));
}

TEST(PathRules, BuildTheDataSetPaths)
{
    struct Case {
        const char *name;
        QString path;
        QString expected;
    };
    // In a power's path, dots become slashes, a colon becomes "_" and a dash stays:
    // "Target:LKT-1700" gives "target_lkt-1700". Underscores are not merged, so ":_" gives "__".
    // Lowercasing covers letters beyond ASCII, and an empty category leaves a double slash.
    const Case cases[] = {
        {"power with colon and dash", paths::powerFile(u"Inherent.Inherent.Target:LKT-1700_Rocket_Pack"_s),
            u"/json/homecoming/powers/inherent/inherent/target_lkt-1700_rocket_pack.json"_s},
        {"power with colon and blank", paths::powerFile(u"Teamwork.Teamwork.Combat_Training:_Defensive"_s),
            u"/json/homecoming/powers/teamwork/teamwork/combat_training__defensive.json"_s},
        {"mixed-case power", paths::powerFile(u"Blaster_Ranged.Fire_Blast.Flares"_s), u"/json/homecoming/powers/blaster_ranged/fire_blast/flares.json"_s},
        {"power beyond ASCII", paths::powerFile(u"Pool.Ÿ_Set.Élan:X"_s), u"/json/homecoming/powers/pool/ÿ_set/élan_x.json"_s},
        {"category with capitals", paths::categoryIndex(u"Blaster_RANGED"_s), u"/json/homecoming/powers/blaster_ranged/index.json"_s},
        {"empty category", paths::categoryIndex({}), u"/json/homecoming/powers//index.json"_s},
        {"powerset index", paths::powersetIndex(u"Pool"_s, u"Force_Of_Will"_s), u"/json/homecoming/powers/pool/force_of_will/index.json"_s},
        {"archetype file", paths::archetypeFile(u"arachnos_soldier"_s), u"/json/homecoming/archetypes/arachnos_soldier.json"_s},
        {"set file", paths::boostSetFile(u"launch"_s), u"/json/homecoming/boost_sets/launch.json"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.path, c.expected);
    }
}
