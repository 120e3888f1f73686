/*
 * Proves that buildInvariantViolations reports the kinds of damage listed in one table. A row
 * starts from a build shown to be free of faults, breaks it through store calls or by editing
 * lists and flags directly, and then looks for its phrase in the report. Direct edits bypass the
 * store's bookkeeping, so the loop puts lists, flags and powers back by hand before the next row.
 */
#include "buildrulesfixture.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::test;

// A test body belongs to a class derived from this one, and C++ does not let it reach protected
// members through a plain BuildInvariantsTest reference, which is what the steps receive. The
// using-declarations make those members public.
class BuildInvariantsTest : public BuildRulesTest
{
public:
    // The corrupting steps of the table reach the fixture from outside the test body.
    using BuildRulesTest::poolSlot;
    using BuildRulesTest::position;
    using BuildRulesTest::power;
    using BuildRulesTest::store;
};

TEST_F(BuildInvariantsTest, NamesEachKindOfFault)
{
    struct Case {
        const char *name;
        std::function<void(BuildInvariantsTest &)> corrupt;
        QString expected;
    };
    const Case cases[] = {
        {"a pool slot in two positions",
            [](BuildInvariantsTest &t) {
                // Both positions get a power, and with it an own slot at the head, so the shared
                // slot follows a proper head. The row relies on the store handing out pool slot 0
                // first, as that is the one appended to position 3.
                t.store.assignPowerToBuildSlot(t.power(u"Test.Set.A"_s, 0, PowersetType::POOL), t.position(2));
                t.store.assignPowerToBuildSlot(t.power(u"Test.Set.B"_s, 0, PowersetType::POOL), t.position(3));
                t.store.addNextAvailableEnhancementSlotTo(t.position(2));
                t.position(3)->enhancementSlots()->append(t.poolSlot(0));
            },
            u"also stands in build position 2"_s},
        {"a pool slot in a position but free",
            [](BuildInvariantsTest &t) {
                t.store.assignPowerToBuildSlot(t.power(u"Test.Set.A"_s, 0, PowersetType::POOL), t.position(2));
                t.position(2)->enhancementSlots()->append(t.poolSlot(0));
            },
            u"is a pool slot in a position but not assigned"_s},
        {"an assigned pool slot in no position",
            [](BuildInvariantsTest &t) {
                // The expected text names index and level, so this row also depends on the carried
                // leveling table.
                t.poolSlot(5)->setAssigned(true);
            },
            u"pool slot 5 (level 7) is assigned but stands in no position"_s},
        {"a pool slot at the head",
            [](BuildInvariantsTest &t) {
                // The flag is set so that the slot's place at the head of an empty list is the
                // fault, not a missing assignment.
                t.poolSlot(0)->setAssigned(true);
                t.position(2)->enhancementSlots()->append(t.poolSlot(0));
            },
            u"heads the list but is not an own slot"_s},
        {"a second own slot",
            [](BuildInvariantsTest &t) {
                t.store.assignPowerToBuildSlot(t.power(u"Test.Set.A"_s, 0, PowersetType::POOL), t.position(2));
                t.position(2)->enhancementSlots()->append(new EnhancementSlot(-1, t.position(2)));
            },
            u"follows the head but is not a pool slot"_s},
        {"an own slot in two positions",
            [](BuildInvariantsTest &t) {
                t.store.assignPowerToBuildSlot(t.power(u"Test.Set.A"_s, 0, PowersetType::POOL), t.position(2));
                t.position(3)->enhancementSlots()->append(t.position(2)->enhancementSlots()->first());
            },
            u"is also the own slot of build position 2"_s},
        {"a power without its own slot",
            [](BuildInvariantsTest &t) {
                // Setting the power directly skips assignPowerToBuildSlot, which would have added
                // the own slot.
                t.position(2)->setPower(t.power(u"Test.Set.A"_s, 0, PowersetType::POOL));
            },
            u"holds a power but has no own slot"_s},
        {"more than six slots",
            [](BuildInvariantsTest &t) {
                t.store.assignPowerToBuildSlot(t.power(u"Test.Set.A"_s, 0, PowersetType::POOL), t.position(2));
                // Six pool slots join the own slot, 1 + 6 = 7; this lower-level call does not stop
                // at six.
                for (int i = 0; i < 6; ++i)
                    t.store.addEnhancementSlotTo(t.poolSlot(i), t.position(2));
            },
            u"holds 7 slots, more than 6"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.emptyBuild();
        for (BuildSlotEntry *position : *store.buildSlots())
            position->enhancementSlots()->clear();
        // Without a clean start, a fault left by an earlier row could supply the expected phrase.
        ASSERT_EQ(buildInvariantViolations(store.build()), QStringList());
        c.corrupt(*this);
        const QStringList violations = buildInvariantViolations(store.build());
        ASSERT_FALSE(violations.isEmpty());
        EXPECT_TRUE(violations.join(u'\n').contains(c.expected)) << violations.join(u'\n').toStdString();
        // Leave the next case a sound pool.
        for (BuildSlotEntry *position : *store.buildSlots())
            position->enhancementSlots()->clear();
        // Emptying the lists is not enough: a flag left set would count as a slot assigned but in
        // no position.
        for (EnhancementSlot *slot : *store.enhancementSlots())
            slot->setAssigned(false);
        // A power left beside an emptied list would be reported as lacking its own slot.
        for (BuildSlotEntry *position : *store.buildSlots())
            position->setPower(blankPower());
    }
}
