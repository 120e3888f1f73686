/*
 * Resolves enhancement names to catalogue records, in plain mode for names from power files and in
 * import mode for names from build files, and checks the record found or the console line written
 * when nothing matches. A new catalogue is loaded for each test with its sets listed but unread,
 * so a piece name first has to lead to its set, which the lookup then reads. The tables pin which
 * record wins when several match, and the corrections of wording that import mode adds.
 */
#include "catalogue/boostgroup.h"
#include "tests/loadtesting.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

// The enhancement catalogue of the carried data, sets listed and read when a name points at them.
class BoostLookup : public ::testing::Test
{
protected:
    // The order is fixed: fetchBoostsets hangs its sets on the categories that fetchBoosts has
    // made. If either assertion fails, GoogleTest skips the test body, so the tests can rely on
    // filled lists.
    void SetUp() override
    {
        ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
        ASSERT_FALSE(runToEnd(data.loader.fetchBoostsets(-1)).failed);
    }

    /// The lookup of a power file's allowed name, or in @p importMode that of a build file's name.
    Boost *lookUp(const QString &name, bool importMode)
    {
        // Both finders are coroutines, since a name may need a set file first; resultOf runs the
        // chosen one to its end and gives its answer, null when nothing matches.
        return resultOf(importMode ? data.loader.findImportedBoost(name) : data.loader.findBoost(name));
    }

    // GoogleTest makes a new fixture object for each test, so sets read by one test are unread
    // again in the next.
    LoadingCatalogue data{carriedPack()};
};

} // namespace

TEST_F(BoostLookup, FindsPiecesCategoriesAndGenericsByName)
{
    struct Case {
        const char *name;
        QString query;
        bool importMode;
        QString label;
        // The group tells which kind of record answered: "generic", "category", or for a piece the
        // value of its category, such as "Defense_Sets".
        QString group;
    };
    // Names match by containment, so the order of the records decides between several hits.
    // "Leaping" fits both the category of that name and "Leaping & Sprints", and the last one
    // answers; "Luck of the Gambler: Defense" fits several pieces, and the first one answers. The
    // rows share one catalogue, so a set read for an earlier row is still loaded for a later one.
    const Case cases[] = {
        {"the first generic whose type contains the name", u"Enhance Damage"_s, false, u"Damage"_s, u"generic"_s},
        {"Defense Buff comes before Defense DeBuff", u"Enhance Defense"_s, false, u"Defense Buff"_s, u"generic"_s},
        {"an origin type", u"Magic_Boost"_s, false, u"Magic Boost"_s, u"generic"_s},
        {"a category", u"Ranged Damage"_s, false, u"Ranged Damage"_s, u"category"_s},
        {"the last category containing the name", u"Healing"_s, false, u"Healing"_s, u"category"_s},
        {"the last category, a longer label", u"Leaping"_s, false, u"Leaping & Sprints"_s, u"category"_s},
        {"a category before a generic of that very name", u"Slow"_s, false, u"Slow Movement"_s, u"category"_s},
        {"a piece by its label", u"Luck of the Gambler: Defense/Endurance"_s, false, u"Luck of the Gambler: Defense/Endurance"_s, u"Defense_Sets"_s},
        {"Invention: is dropped", u"Invention: Luck of the Gambler: Defense/Endurance"_s, false, u"Luck of the Gambler: Defense/Endurance"_s,
            u"Defense_Sets"_s},
        {"the first set of a category containing the set name", u"Blaster's Wrath: Accuracy/Damage"_s, false, u"Attuned Blaster's Wrath: Accuracy/Damage"_s,
            u"Blaster_Archetype_Sets"_s},
        {"the first piece containing the name wins", u"Luck of the Gambler: Defense"_s, false, u"Luck of the Gambler: Defense/Endurance"_s, u"Defense_Sets"_s},
        {"through the catalyst name", u"Luck of the Gambler: Defense/Increased Global Recharge Speed"_s, false, u"Luck of the Gambler: Defense/+Recharge"_s,
            u"Defense_Sets"_s},
        {"import: Accuracy +6% is +ToHit", u"Kismet: Accuracy +6%"_s, true, u"Kismet: +ToHit"_s, u"Defense_Sets"_s},
        {"import: words in another order", u"Luck of the Gambler: Recharge/Defense"_s, true, u"Luck of the Gambler: Defense/Recharge"_s, u"Defense_Sets"_s},
        {"import: a chance word is Chance", u"Blaster's Wrath: Chance for Fire Damage/Recharge"_s, true,
            u"Attuned Blaster's Wrath: Recharge/Chance for Fire Damage"_s, u"Blaster_Archetype_Sets"_s},
        {"import: RechargeTime is Recharge", u"Luck of the Gambler: RechargeTime/Defense"_s, true, u"Luck of the Gambler: Defense/Recharge"_s,
            u"Defense_Sets"_s},
        {"import: percentages go", u"Kismet: Defense (15%)/Endurance"_s, true, u"Kismet: Defense/Endurance"_s, u"Defense_Sets"_s},
        {"import: parenthesised parts go", u"Gladiator's Armor: Damage Resistance (All)/Recharge"_s, true, u"Gladiator's Armor: Damage Resistance/Recharge"_s,
            u"Resist_Damage"_s},
        // Our data spells the set "Numina's Convalescence"; other planners' files misspell it.
        {"import: Convalesence is corrected", u"Numina's Convalesence: +Recovery/+Regeneration"_s, true, u"Numina's Convalescence: +Recovery/+Regeneration"_s,
            u"Healing"_s},
        {"import: TP Protection is corrected", u"Gladiator's Armor: TP Protection +3% Def (All)"_s, true, u"Gladiator's Armor: +Def(All)"_s,
            u"Resist_Damage"_s},
        // An older file writes a space before the ":" and "Confused" for "Confuse Duration"; the data now
        // has the superior pieces, which carry those older names as their catalyst names.
        {"import: a space before the colon goes", u"Coercive Persuasion : Contagious Confusion"_s, true,
            u"Superior Coercive Persuasion: Chance for -Str(Execute_Power)"_s, u"Confuse"_s},
        {"import: Confused is Confuse Duration", u"Coercive Persuasion : Confused/Recharge"_s, true, u"Superior Coercive Persuasion: Confuse/Recharge"_s,
            u"Confuse"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Boost *boost = lookUp(c.query, c.importMode);
        // A fatal failure leaves the whole test, not just this row; the rows after it are then not
        // tried.
        ASSERT_TRUE(boost);
        EXPECT_EQ(boost->label(), c.label);
        EXPECT_EQ(boost->group(), c.group);
    }
}

TEST_F(BoostLookup, AnswersTheCatalogueRecordsThemselves)
{
    // Pointers are compared, so an equal copy would not do: callers must get the very record that
    // the catalogue lists.
    EXPECT_EQ(lookUp(u"Enhance Damage"_s, false), labelled(data.catalogue.genericBoosts, u"Damage"_s));
    EXPECT_EQ(lookUp(u"Ranged Damage"_s, false), labelled(data.catalogue.boostGroups, u"Ranged Damage"_s)->boost());
    // This lookup has to come before the check of the set, which SetUp left unread; the lookup is
    // what loads it.
    Boost *piece = lookUp(u"Kismet: +ToHit"_s, false);
    const BoostSet *kismet = labelled(*labelled(data.catalogue.boostGroups, u"Defense Sets"_s)->boostSets(), u"Kismet"_s);
    ASSERT_TRUE(kismet->loaded()) << "the set a piece name points at is read on the way";
    EXPECT_TRUE(kismet->boosts()->contains(piece));
}

TEST_F(BoostLookup, AnswersFromTheListsAsTheyAreNow)
{
    // Asked once before the reload, so that an answer remembered for this very name would show up
    // when it is asked again.
    const Boost *before = lookUp(u"Ranged Damage"_s, false);
    const Boost *genericBefore = lookUp(u"Enhance Damage"_s, false);
    // A second start-up load makes the records anew; an answer kept from the first would be stale.
    ASSERT_FALSE(runToEnd(data.loader.fetchBoosts()).failed);
    // fetchBoosts leaves the new categories without sets, so this test asks for a category and a
    // generic and for no piece.
    const Boost *after = lookUp(u"Ranged Damage"_s, false);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, labelled(data.catalogue.boostGroups, u"Ranged Damage"_s)->boost());
    EXPECT_EQ(lookUp(u"Enhance Damage"_s, false), labelled(data.catalogue.genericBoosts, u"Damage"_s));
    EXPECT_NE(lookUp(u"Enhance Damage"_s, false), genericBefore);
}

TEST_F(BoostLookup, ReportsWhatNothingMatches)
{
    struct Case {
        const char *name;
        QString query;
        bool importMode;
        // The line holds the finder's name, the query as given, then a line feed and carriage
        // return, and the name that was really searched for.
        QString consoleLine;
    };
    // The last row shows both halves differing: "Invention: Kismet: Accuracy +6%/Nothing" loses
    // "Invention: ", then "Accuracy +6%" becomes "+ToHit", which leaves "Kismet: +ToHit/Nothing".
    // In the plain-mode rows both halves are equal.
    const Case cases[] = {
        {"no generic of that type", u"Enhance Multiple"_s, false, u"findBoost: Not found: Enhance Multiple\n\rEnhance Multiple"_s},
        {"no such set", u"Incarnate: Interface Capable"_s, false, u"findBoost: Not found: Incarnate: Interface Capable\n\rIncarnate: Interface Capable"_s},
        {"the corrections are import mode's", u"Kismet: Accuracy +6%"_s, false, u"findBoost: Not found: Kismet: Accuracy +6%\n\rKismet: Accuracy +6%"_s},
        {"the word test is import mode's", u"Luck of the Gambler: Recharge/Defense"_s, false,
            u"findBoost: Not found: Luck of the Gambler: Recharge/Defense\n\rLuck of the Gambler: Recharge/Defense"_s},
        {"the line shows the name as given and as changed", u"Invention: Kismet: Accuracy +6%/Nothing"_s, true,
            u"findImportedBoost: Not found: Invention: Kismet: Accuracy +6%/Nothing\n\rKismet: +ToHit/Nothing"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row keeps the lines of earlier rows out of the comparison.
        ConsoleCapture console;
        EXPECT_EQ(lookUp(c.query, c.importMode), nullptr);
        // The whole list is compared, so a second line for the same miss would fail too.
        EXPECT_EQ(console.texts(), QStringList{c.consoleLine});
    }
}
