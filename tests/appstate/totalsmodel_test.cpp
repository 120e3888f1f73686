// The totals card's rows over the carried data: their order and units, and how they follow the build.

#include "appstate/totalsgroupmodel.h"
#include "appstate/totalsmodel.h"
#include "character/build.h"
#include "character/incarnates.h"
#include "character/selection.h"
#include "tests/loadtesting.h"
#include "tests/testsupport.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

/// The carried enhancements, archetypes, pools and incarnates, loaded once for the program.
LoadingCatalogue &carried()
{
    // Allocated once and not deleted, so the powers and archetypes handed out stay valid until the
    // program ends. The checks inside are EXPECT, because ASSERT returns without a value and
    // cannot stand in a function that returns one; a loading failure is reported in whichever test
    // calls this first.
    static LoadingCatalogue *loading = [] {
        auto *catalogue = new LoadingCatalogue(carriedPack());
        EXPECT_FALSE(runToEnd(catalogue->loader.fetchBoosts()).failed);
        EXPECT_FALSE(runToEnd(catalogue->loader.fetchArchetypes()).failed);
        EXPECT_FALSE(runToEnd(catalogue->loader.fetchPools()).failed);
        EXPECT_FALSE(runToEnd(catalogue->loader.fetchIncarnates()).failed);
        return catalogue;
    }();
    return *loading;
}

/// A Scrapper's build of one position, watched by a totals model.
class TotalsModelTest : public ::testing::Test
{
protected:
    // The model is a member and so exists before this body runs. The archetype, the level and the
    // position therefore reach it as changes, not as its starting state.
    TotalsModelTest()
    {
        for (Archetype *archetype : carried().catalogue.archetypes) {
            if (archetype->value() == u"scrapper"_s)
                selection.setArchetypeModel(archetype);
        }
        position->setLevel(1);
        build.buildSlots.append(position);
    }

    static Power *poolPower(const QString &fullName)
    {
        // The match is exact, including case, and gives null when no pool holds the power; the
        // tests assert the result before they slot it.
        for (const Powerset *pool : carried().catalogue.pools) {
            for (Power *power : *pool->powers()) {
                if (power->value() == fullName)
                    return power;
            }
        }
        return nullptr;
    }

    [[nodiscard]] int rowLabelled(const QString &label) const
    {
        // Labels are searched rather than row numbers fixed, so most checks do not depend on where
        // a row stands. -1 means that no row has the label.
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row).data(TotalsModel::LabelRole).toString() == label)
                return row;
        }
        return -1;
    }

    [[nodiscard]] QVariant figure(const QString &label, int role = TotalsModel::FigureRole) const
    {
        // An unknown label gives an invalid QVariant, which reads as an empty string or as 0. A
        // check for 0 alone could therefore pass on a misspelt label, while a check of the text
        // cannot.
        const int row = rowLabelled(label);
        return row < 0 ? QVariant() : model.index(row).data(role);
    }

    Build build;
    Selection selection;
    BuildSlotEntry *position = new BuildSlotEntry(&build);
    // Declared last because it takes references to the build and the selection: it is constructed
    // after them and destroyed before them.
    TotalsModel model{build, carried().catalogue, selection};
};

} // namespace

// No event loop turn is needed here, since reading a row brings stale figures up to date first.
TEST_F(TotalsModelTest, RowsInThePlayersOrderInTheGamesUnits)
{
    QStringList labels;
    for (int row = 0; row < model.rowCount(); ++row)
        labels << model.index(row).data(TotalsModel::LabelRole).toString();
    // 19 rows are 11 of defense (eight damage types and three positions) and 8 of resistance,
    // which has no positions.
    EXPECT_EQ(labels.mid(0, 19),
        QStringList(
            {u"Smashing Defense"_s, u"Lethal Defense"_s, u"Fire Defense"_s, u"Cold Defense"_s, u"Energy Defense"_s, u"Negative Defense"_s, u"Psionic Defense"_s,
                u"Toxic Defense"_s, u"Melee Defense"_s, u"Ranged Defense"_s, u"AoE Defense"_s, u"Smashing Resistance"_s, u"Lethal Resistance"_s,
                u"Fire Resistance"_s, u"Cold Resistance"_s, u"Energy Resistance"_s, u"Negative Resistance"_s, u"Psionic Resistance"_s, u"Toxic Resistance"_s}));
    // Then status, debuff resistance, movement and the others, each group in one run of rows.
    const QStringList inOrder{u"Hold Protection"_s, u"Knockback Protection"_s, u"Hold Resistance"_s, u"Defense Debuff Resistance"_s, u"Run Speed"_s,
        u"Jump Height"_s, u"Recharge"_s, u"Max HP"_s, u"Regeneration"_s, u"Net Endurance"_s, u"Perception"_s, u"Stealth (PvE, Unnoticed)"_s, u"Threat Level"_s};
    // Only neighbours are compared, which is enough for the whole order. A label that is missing
    // has index -1 and fails as the later one of its pair.
    for (qsizetype each = 1; each < inOrder.size(); ++each)
        EXPECT_LT(labels.indexOf(inOrder.at(each - 1)), labels.indexOf(inOrder.at(each))) << qPrintable(inOrder.at(each));
    EXPECT_FALSE(labels.contains(u"Regeneration Bonus"_s)) << "the bonus behind a rate is no row of its own";
    // Group numbers may stay or rise from row to row but not fall, so the rows of a group lie
    // together.
    int group = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_GE(model.index(row).data(TotalsModel::GroupRole).toInt(), group) << qPrintable(labels.at(row));
        group = model.index(row).data(TotalsModel::GroupRole).toInt();
    }
    ASSERT_EQ(model.groupCount(), 6);
    EXPECT_EQ(model.group(2)->title(), u"Status"_s);
    EXPECT_EQ(model.group(2)->count(), 0) << "an empty build has no status protection: its rows fold away";
    EXPECT_EQ(model.group(0)->count(), defenseTypeCount) << "defense rows never fold";
    EXPECT_EQ(figure(u"Run Speed"_s).toString(), u"21 ft/s"_s);
    EXPECT_EQ(figure(u"Perception"_s).toString(), u"500 ft"_s);

    EXPECT_EQ(figure(u"Melee Defense"_s).toString(), u"0%"_s);
    EXPECT_EQ(figure(u"Max HP"_s).toString(), u"1338.62 HP"_s);
    EXPECT_NEAR(figure(u"Max HP"_s, TotalsModel::CapRole).toDouble(), 2409.52, 0.01);
    EXPECT_EQ(figure(u"Recovery"_s).toString(), u"1.67 End/s"_s);
    EXPECT_EQ(figure(u"Max Endurance"_s).toString(), u"100"_s);
    // Equal to the recovery above, because a build without powers spends no endurance.
    EXPECT_EQ(figure(u"Net Endurance"_s).toString(), u"1.67 End/s"_s);
    EXPECT_EQ(figure(u"Fire Resistance"_s, TotalsModel::AccessibleTextRole).toString(), u"Fire Resistance 0%"_s);
    EXPECT_NEAR(figure(u"Fire Resistance"_s, TotalsModel::CapRole).toDouble(), 75.0, 1e-9);
    // The mark is placed even though the figure itself is 0%.
    EXPECT_GT(figure(u"Melee Defense"_s, TotalsModel::MarkFractionRole).toDouble(), 0.0) << "defense rows mark the 45% line";
    EXPECT_EQ(figure(u"Melee Resistance"_s), QVariant()) << "positional types have no resistance";
}

TEST_F(TotalsModelTest, FollowsTheIncludeSwitchOnceAtTheNextTurn)
{
    Power *combatJumping = poolPower(u"Pool.Leaping.Combat_Jumping"_s);
    ASSERT_TRUE(combatJumping);
    position->setPower(combatJumping);
    position->setStatInclude(false);
    // Settles the pending changes before the spy is attached below, so that it counts only what
    // the switch causes.
    QCoreApplication::processEvents();
    EXPECT_EQ(figure(u"Melee Defense"_s).toString(), u"0%"_s) << "a toggle switched out counts nothing";
    EXPECT_EQ(model.group(2)->count(), 0);

    QSignalSpy rowChanges(&model, &TotalsModel::dataChanged);
    position->setStatInclude(true);
    // A second change in the same turn, which must join the first in one announcement instead of
    // adding another.
    position->enhancementSlots()->append(new EnhancementSlot(-1, &build));
    EXPECT_EQ(rowChanges.count(), 0) << "deferred to the next turn of the event loop";
    QCoreApplication::processEvents();
    ASSERT_EQ(rowChanges.count(), 1) << "one announcement for the batch";
    const int melee = rowLabelled(u"Melee Defense"_s);
    // The signal carries the first and the last changed row. The test asks only that the melee row
    // lies between them, not that the range is as narrow as possible.
    EXPECT_LE(rowChanges.first().at(0).toModelIndex().row(), melee);
    EXPECT_GE(rowChanges.first().at(1).toModelIndex().row(), melee);
    // 2.5% x 0.75 = 1.875%, shown with two decimals as 1.88%.
    EXPECT_EQ(figure(u"Melee Defense"_s, TotalsModel::AccessibleTextRole).toString(), u"Melee Defense 1.88%"_s)
        << "Combat Jumping: 2.5% to every type, times a Scrapper's 0.75";
    EXPECT_EQ(figure(u"Immobilize Protection"_s, TotalsModel::AccessibleTextRole).toString(), u"Immobilize Protection 10.38"_s);
    ASSERT_EQ(model.group(2)->count(), 1) << "the status row that is no longer 0 shows";
    // Row 0 of the group is its first row that shows, not the first status row of the whole model.
    EXPECT_EQ(model.group(2)->index(0, 0).data(TotalsModel::LabelRole).toString(), u"Immobilize Protection"_s);

    // An enhancement in the slot added after the switch is followed as well.
    Boost *defense = labelled(carried().catalogue.genericBoosts, u"Defense Buff"_s);
    ASSERT_TRUE(defense);
    position->enhancementSlots()->first()->setBoost(defense);
    QCoreApplication::processEvents();
    // The value role is in percent and not rounded, so the figure without the enhancement is 1.875
    // here and not the 1.88 of the text.
    EXPECT_GT(figure(u"Melee Defense"_s, TotalsModel::ValueRole).toDouble(), 1.875);
    EXPECT_TRUE(model.powerFigures().value(u"pool.leaping.combat_jumping"_s).toString().contains(u"Defense: Smashing"_s));
}

TEST_F(TotalsModelTest, AReadWhileStaleStillAnnouncesTheChange)
{
    Power *combatJumping = poolPower(u"Pool.Leaping.Combat_Jumping"_s);
    ASSERT_TRUE(combatJumping);
    position->setPower(combatJumping);
    position->setStatInclude(false);
    QCoreApplication::processEvents();

    QSignalSpy rowChanges(&model, &TotalsModel::dataChanged);
    position->setStatInclude(true);
    // A view reads before the next turn: the rows are recomputed then, but the views still owe the change.
    EXPECT_EQ(figure(u"Melee Defense"_s, TotalsModel::AccessibleTextRole).toString(), u"Melee Defense 1.88%"_s);
    QCoreApplication::processEvents();
    // A count of 0 would mean that the read used up the change and left other views with old
    // figures; 2 would mean that it was announced twice.
    ASSERT_EQ(rowChanges.count(), 1);
    EXPECT_LE(rowChanges.first().at(0).toModelIndex().row(), rowLabelled(u"Melee Defense"_s));
    EXPECT_GE(rowChanges.first().at(1).toModelIndex().row(), rowLabelled(u"Melee Defense"_s));
}

TEST_F(TotalsModelTest, FollowsIncarnatesAccoladesAndTheArchetype)
{
    Power *hasten = poolPower(u"Pool.Speed.Hasten"_s);
    Power *agility = carried().catalogue.findPower(u"Incarnate.Alpha.Agility_Core_Paragon"_s);
    Power *atlas = carried().catalogue.findPower(u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s);
    ASSERT_TRUE(hasten && agility && atlas);
    position->setPower(hasten);
    QCoreApplication::processEvents();
    // The figures are keyed by the power's full name in lower case, unlike the mixed case that
    // finds the power in the catalogue.
    const QString unenhanced = model.powerFigures().value(u"pool.speed.hasten"_s).toString();
    // Without enhancements the effective and the base recharge are the same.
    EXPECT_TRUE(unenhanced.startsWith(u"Recharge: 450.00 s (base 450.00 s)"_s)) << qPrintable(unenhanced);
    EXPECT_TRUE(unenhanced.endsWith(u"Not counted in the totals"_s)) << "a click is out until switched in";

    ASSERT_TRUE(chooseIncarnate(build, 0, agility));
    QCoreApplication::processEvents();
    const QString withAlpha = model.powerFigures().value(u"pool.speed.hasten"_s).toString();
    EXPECT_NE(withAlpha, unenhanced) << "the Alpha enhances Hasten's recharge";
    // The base figure must stay as it was: the incarnate changes only the effective recharge.
    EXPECT_TRUE(withAlpha.contains(u"(base 450.00 s)"_s));

    ASSERT_TRUE(addAccolade(build, atlas));
    QCoreApplication::processEvents();
    // 100 for the build without accolades, as the first test reads it, and 5 more with this one.
    EXPECT_EQ(figure(u"Max Endurance"_s).toString(), u"105"_s);

    // Only the selection changes here and the build is left alone, so the new hit points show that
    // the model listens to both.
    for (Archetype *archetype : carried().catalogue.archetypes) {
        if (archetype->value() == u"tanker"_s)
            selection.setArchetypeModel(archetype);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(figure(u"Max HP"_s).toString(), u"1874.07 HP"_s);
}

// Stands outside the fixture, whose constructor would already have chosen an archetype.
TEST(TotalsModelBeforeAnArchetype, ReadsNotAvailable)
{
    // A fresh selection holds the "Select Archetype" placeholder, which is no archetype.
    Build build;
    Selection selection;
    TotalsModel model{build, carried().catalogue, selection};
    QCoreApplication::processEvents();
    // The rows stay in place without an archetype; only their texts change, so labels can still be
    // read from each.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString label = model.index(row).data(TotalsModel::LabelRole).toString();
        EXPECT_EQ(model.index(row).data(TotalsModel::AccessibleTextRole).toString(), label + u" not available"_s);
        EXPECT_FALSE(model.index(row).data(TotalsModel::CappedRole).toBool()) << label.toStdString();
    }
}

TEST(TotalsRows, CappedFiguresKeepTheirUncappedFigure)
{
    BuildTotals totals;
    // A name here is what lets the figures show; the next test leaves it out and gets dashes. The
    // rows are made from the totals alone, with no model or catalogue.
    totals.archetype = u"Scrapper"_s;
    totals.setCapped(u"defense.melee"_s, 0.1125, 0.9);
    // 82.34% against a cap of 75%: the figure is cut to the cap and the full amount is kept beside
    // it.
    totals.setCapped(u"resistance.fire"_s, 0.8234, 0.75);
    const QList<TotalsRow> rows = totalsRows(totals);

    // Defense rows come first, in the order of DefenseType, and resistance rows follow in the
    // order of DamageType. That is why the fire row below is offset by defenseTypeCount.
    const TotalsRow &melee = rows.at(int(DefenseType::Melee));
    EXPECT_EQ(melee.accessibleText(), u"Melee Defense 11.25%"_s);
    EXPECT_FALSE(melee.capped);
    EXPECT_EQ(melee.uncappedFigure, melee.figure);
    // The fraction is the share of the cap: 11.25 of 90 is 0.125.
    EXPECT_NEAR(melee.fraction(), 0.125, 1e-9);
    EXPECT_NEAR(melee.mark, 45.0, 1e-9);

    const TotalsRow &fire = rows.at(defenseTypeCount + int(DamageType::Fire));
    EXPECT_EQ(fire.figure, u"75%"_s);
    EXPECT_EQ(fire.uncappedFigure, u"82.34%"_s);
    EXPECT_TRUE(fire.capped);
    // The bar stops at full, although 82.34 of 75 would be about 1.098.
    EXPECT_NEAR(fire.fraction(), 1.0, 1e-9);

    // Feet per second keep their own unit in the figure, the cap and the uncapped figure.
    totals.setCapped(u"movement.runSpeed"_s, 150.0, 135.66);
    // A new list rather than the old one refilled, so the references into the first list remain
    // valid.
    const QList<TotalsRow> withSpeed = totalsRows(totals);
    const auto runSpeed = std::ranges::find(withSpeed, u"Run Speed"_s, &TotalsRow::label);
    // Must stop the test here, because the lines below dereference the iterator.
    ASSERT_NE(runSpeed, withSpeed.end());
    EXPECT_EQ(runSpeed->accessibleText(), u"Run Speed 135.66 ft/s"_s);
    EXPECT_EQ(runSpeed->uncappedFigure, u"150 ft/s"_s);
    EXPECT_NEAR(runSpeed->cap, 135.66, 1e-9);
    EXPECT_TRUE(runSpeed->capped);
}

TEST(TotalsRows, WithoutAnArchetypeEveryRowShowsADashAndNoCap)
{
    // What the calculator leaves for no archetype, and a stray cut cap: neither may show.
    BuildTotals totals;
    totals.setFigure(u"recharge"_s, -1.0);
    totals.setCapped(u"damage"_s, 5.0, 4.0);
    const QList<TotalsRow> rows = totalsRows(totals);
    // With no rows at all the loop below would check nothing and pass.
    ASSERT_FALSE(rows.isEmpty());
    for (const TotalsRow &row : rows) {
        SCOPED_TRACE(row.label.toStdString());
        EXPECT_EQ(row.figure, u"\u2014"_s);
        EXPECT_EQ(row.accessibleText(), row.label + u" not available"_s);
        EXPECT_FALSE(row.capped) << "no warning colour";
        EXPECT_EQ(row.cap, 0.0) << "no bar and no uncapped tooltip";
    }
}

TEST(TotalsRows, PercentsWithUpToTwoDecimals)
{
    // Trailing zeros are dropped, so 45.00 reads 45% and 2.50 reads 2.5%. A small negative such as
    // -0.004 rounds to zero and must lose its sign too, or it would read -0%.
    const QList<std::pair<double, QString>> cases{
        {11.25, u"11.25%"_s}, {45.0, u"45%"_s}, {2.5, u"2.5%"_s}, {0.004, u"0%"_s}, {-0.004, u"0%"_s}, {-3.333, u"-3.33%"_s}};
    for (const auto &[percent, text] : cases)
        EXPECT_EQ(percentText(percent), text) << percent;
}
