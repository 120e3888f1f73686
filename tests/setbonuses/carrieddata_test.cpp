/*
 * Checks the set bonuses that come out of the real carried pack. Each boost set file is joined
 * once with the set bonus table, and the tests look the results up by set name. The names come
 * from the game data folder on disk while the contents come from the pack, so a set must be
 * present in both to be read. The expected counts and values are those of the carried data, so new
 * data can change them.
 */
#include "catalogue/documentreader.h"
#include "catalogue/pathrules.h"
#include "catalogue/setbonusparser.h"
#include "tests/loadtesting.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

const QString dataDir = QStringLiteral(ZARNO_GAMEDATA_DIR "/json/homecoming");

/// The bonuses of every carried set, read from the carried pack as the catalogue reads them and joined
/// with the carried set bonus table, by set name.
const QHash<QString, SetFileBonuses> &carriedBonuses()
{
    // The lambda runs on the first call only, so the set files are parsed once per test program
    // and the returned reference stays valid. A failed expectation in here is therefore reported
    // by whichever test asks first.
    static const QHash<QString, SetFileBonuses> bonuses = [] {
        const Bundle &pack = carriedPack();
        const QHash<QString, SetBonusSources> table = parseSetBonusTable(readDocument(pack, paths::setBonusTable.toString()).document);
        QHash<QString, SetFileBonuses> sets;
        const QDir setDir(dataDir + u"/boost_sets"_s);
        for (const QString &fileName : setDir.entryList({u"*.json"_s})) {
            // The index matches the *.json filter too. Read as a set called "index" it would upset
            // the count of 227 below.
            if (fileName == u"index.json")
                continue;
            // Drops ".json", so "karma.json" gives the set name "karma".
            const QString name = fileName.chopped(5);
            const DocumentRead setFile = readDocument(pack, paths::boostSetFile(name), {}, DocumentForm::SetFile);
            EXPECT_EQ(setFile.error, QString()) << name.toStdString();
            // A set the table does not know gets default-constructed sources here, so it still has
            // an entry and is still counted.
            sets.insert(name, parseSetFileBonuses(setFile.setFile, table.value(name)));
        }
        return sets;
    }();
    return bonuses;
}

TEST(CarriedSetBonuses, LuckOfTheGambler)
{
    const SetFileBonuses luck = carriedBonuses().value(u"luck_of_the_gambler"_s);
    ASSERT_EQ(luck.steps.size(), 5);
    const SetBonus &first = luck.steps.first();
    EXPECT_EQ(first.power, u"set_bonus.set_bonus.improved_regeneration_4"_s);
    EXPECT_EQ(first.label, u"Large Improved Regeneration Bonus"_s);
    EXPECT_EQ(first.minBoosts, 2);
    EXPECT_EQ(first.maxBoosts, 6);
    EXPECT_EQ(first.effects, (QList<SetBonusEffect>{{u"Regeneration"_s, 0.04}}));
    EXPECT_EQ(luck.steps.last().effects.size(), 3); // psionic and toxic resistance, mez resistance

    ASSERT_EQ(luck.globals.size(), 2); // the crafted and the attuned form of the sixth piece
    // A missing key yields a default SetBonus, which then fails the expectations instead of
    // stopping the test.
    for (const QString &piece : {u"crafted_luck_of_the_gambler_f"_s, u"attuned_luck_of_the_gambler_f"_s}) {
        const SetBonus global = luck.globals.value(piece);
        EXPECT_EQ(global.kind, SetBonusKind::Piece);
        EXPECT_EQ(global.label, u"Luck of the Gambler: Recharge Speed"_s);
        EXPECT_EQ(global.effects, (QList<SetBonusEffect>{{u"Recharge"_s, 0.075}})) << piece.toStdString();
    }
}

TEST(CarriedSetBonuses, PvpBonusesAreMarkedAndCarryOnlyPvpEffects)
{
    const SetFileBonuses armor = carriedBonuses().value(u"gladiators_armor"_s);
    QList<SetBonus> pvp;
    for (const SetBonus &bonus : armor.steps) {
        if (bonus.pvp)
            pvp.append(bonus);
    }
    // Stops the test on a wrong count, because first() must not be called on an empty list.
    ASSERT_EQ(pvp.size(), 5);
    EXPECT_EQ(pvp.first().label, u"Large Increased Endurance Bonus (PVP)"_s);
    EXPECT_EQ(pvp.first().effects, (QList<SetBonusEffect>{{u"Maximum Endurance"_s, 0.9}}));
    EXPECT_EQ(armor.steps.first().effects, (QList<SetBonusEffect>{{u"Recovery"_s, 0.01}}));

    int pvpBonuses = 0;
    QSet<QString> pvpSets;
    for (auto it = carriedBonuses().cbegin(); it != carriedBonuses().cend(); ++it) {
        // Only the threshold bonuses are counted, not the globals. 45 over nine sets fits the five
        // that gladiators_armor has.
        for (const SetBonus &bonus : it->steps) {
            if (bonus.pvp) {
                ++pvpBonuses;
                pvpSets.insert(it.key());
            }
        }
    }
    EXPECT_EQ(pvpBonuses, 45);
    EXPECT_EQ(pvpSets.size(), 9);
}

TEST(CarriedSetBonuses, EveryBonusHasItsTextAndEffects)
{
    ASSERT_EQ(carriedBonuses().size(), 227);
    for (auto it = carriedBonuses().cbegin(); it != carriedBonuses().cend(); ++it) {
        for (const SetBonus &bonus : it->steps) {
            // A label equal to the power's name counts as a bonus without a text of its own.
            EXPECT_NE(bonus.label, bonus.power) << it.key().toStdString();
            EXPECT_FALSE(bonus.effects.isEmpty()) << it.key().toStdString() << " " << bonus.power.toStdString();
        }
    }
}

TEST(CarriedSetBonuses, KarmasKnockbackProtectionIsGrantedOnce)
{
    const SetFileBonuses karma = carriedBonuses().value(u"karma"_s);
    // The whole list is compared, so the same effect listed twice would fail.
    EXPECT_EQ(karma.globals.value(u"crafted_karma_c"_s).effects, (QList<SetBonusEffect>{{u"Knockback Protection"_s, 4.0}}));
}

} // namespace
