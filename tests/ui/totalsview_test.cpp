// The totals card as a screen reader meets it: a real build uploaded through the build card, the rows
// read from the accessibility tree, a toggle's "Include In Totals" switched off and on, and an Alpha
// chosen through the incarnate select, whose damage shows in an attack's build row tooltip; the groups
// of the card, each folded away and back from its header.

#include "accessibledriver.h"
#include "hostfiledialog.h"
#include "plannerwindowtest.h"
#include "totals/totalsfields.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

class TotalsViewTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openWindow({1920, 1080}));
        ASSERT_NO_FATAL_FAILURE(loadCatalogue());
        m_driver = std::make_unique<AccessibleDriver>(m_window);
    }

    void TearDown() override
    {
        m_driver.reset();
        PlannerWindowTest::TearDown();
    }

    /// Uploads a sample through "Upload Build" and waits until the totals show its Max HP past the base.
    void upload(const QString &name)
    {
        const QString base = rowText(u"Max HP"_s);
        QObject *dialog = pressForDialog(u"Upload Build"_s);
        ASSERT_TRUE(dialog);
        HostFileDialog::choose(*m_window, *dialog, QFileInfo(QStringLiteral(ZARNO_SAMPLES_DIR "/") + name).canonicalFilePath());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return m_store->incarnates().constFirst()->label() != QString() && rowText(u"Max HP"_s) != base;
            },
            30000));
        QTest::qWait(200);
    }

    /// The accessible name of the totals row labelled @p label ("Melee Defense 11.25%"), or empty.
    [[nodiscard]] QString rowText(const QString &label) const
    {
        const QList<QAccessibleInterface *> texts = m_driver->all(QAccessible::StaticText);
        for (QAccessibleInterface *text : texts) {
            QString name = text->text(QAccessible::Name);
            if (name.startsWith(label + u' ') && name.size() > label.size() + 1 && (name.at(label.size() + 1).isDigit() || name.at(label.size() + 1) == u'-'))
                return name;
        }
        return {};
    }

    /// The figure of a percent row as a number: "Melee Defense 11.25%" -> 11.25.
    [[nodiscard]] double percentOf(const QString &label) const
    {
        QString text = rowText(label).sliced(label.size() + 1);
        text.chop(1);
        return text.toDouble();
    }

    /// The "Damage: ..." line of the figures that the build row of @p position gives to its tooltip and screen readers.
    [[nodiscard]] QString damageLine(const zarno::BuildSlotEntry *position) const
    {
        const QStringList lines = m_driver->description(u"Build Slot %1"_s.arg(position->level()), QAccessible::Section).split(u'\n');
        for (const QString &line : lines) {
            if (line.startsWith(u"Damage: "_s))
                return line;
        }
        return {};
    }

    std::unique_ptr<AccessibleDriver> m_driver;
};

} // namespace

TEST_F(TotalsViewTest, ReadsTheTotalsAndFollowsIncludeAndAlpha)
{
    upload(u"Scrapper - Dark-Shield.mbd"_s);
    for (const QString &label : {u"Smashing Defense"_s, u"Melee Defense"_s, u"AoE Defense"_s, u"Fire Resistance"_s, u"Recharge"_s, u"Damage"_s, u"Accuracy"_s,
             u"Max HP"_s, u"Regeneration"_s, u"Recovery"_s, u"Net Endurance"_s})
        EXPECT_FALSE(rowText(label).isEmpty()) << "no totals row " << label.toStdString();
    EXPECT_TRUE(rowText(u"Max HP"_s).endsWith(u" HP"_s));
    EXPECT_TRUE(rowText(u"Recovery"_s).endsWith(u" End/s"_s));

    // A toggle of the build that gives melee defense and counts now.
    const zarno::BuildTotals &totals = m_store->totals()->totals();
    zarno::BuildSlotEntry *toggle = nullptr;
    for (zarno::BuildSlotEntry *position : *m_store->buildSlots()) {
        if (toggle || position->level() <= 1 || position->power()->kind() != zarno::PowerKind::Toggle || !position->statInclude())
            continue;
        for (const zarno::PowerFigures &figures : totals.powers) {
            if (figures.power == position->power()->value() && figures.defense.at(int(zarno::DefenseType::Melee)) > 0.0)
                toggle = position;
        }
    }
    ASSERT_TRUE(toggle) << "the build has no toggle with melee defense";
    const QString switchName = u"Include Build Slot %1 In Totals"_s.arg(toggle->level());
    QAccessibleInterface *includeSwitch = m_driver->find(switchName, QAccessible::CheckBox);
    ASSERT_TRUE(includeSwitch);
    EXPECT_TRUE(includeSwitch->state().checked);
    const double meleeBefore = percentOf(u"Melee Defense"_s);
    ASSERT_TRUE(m_driver->press(switchName, QAccessible::CheckBox));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return percentOf(u"Melee Defense"_s) < meleeBefore - 1.0;
    })) << "melee defense stayed at "
        << meleeBefore;
    EXPECT_FALSE(toggle->statInclude());
    EXPECT_FALSE(m_driver->find(switchName, QAccessible::CheckBox)->state().checked);

    // Space on the focused switch counts the toggle in again.
    auto *switchItem = qobject_cast<QQuickItem *>(m_driver->object(switchName, QAccessible::CheckBox));
    ASSERT_TRUE(switchItem);
    switchItem->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_window, Qt::Key_Space);
    EXPECT_TRUE(toggle->statInclude());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return qAbs(percentOf(u"Melee Defense"_s) - meleeBefore) < 1e-9;
    }));

    // Musculature in place of Agility: the enhanced damage of an attack, in its build row's tooltip.
    zarno::BuildSlotEntry *attack = nullptr;
    for (zarno::BuildSlotEntry *position : *m_store->buildSlots()) {
        for (const zarno::PowerFigures &figures : m_store->totals()->totals().powers) {
            if (!attack && position->level() > 1 && figures.power == position->power()->value() && std::ranges::any_of(figures.damage, [](double each) {
                    return each > 0.0;
                }))
                attack = position;
        }
    }
    ASSERT_TRUE(attack) << "the build has no attack";
    const QString damageBefore = damageLine(attack);
    ASSERT_TRUE(damageBefore.startsWith(u"Damage: "_s)) << qPrintable(damageBefore);
    // The incarnates card opens from its header, as a player opens it.
    ASSERT_TRUE(m_driver->press(u"Open Incarnates"_s, QAccessible::Button));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return m_driver->exists(u"Incarnate Alpha"_s, QAccessible::ComboBox);
    }));
    auto *alphaSelect = qobject_cast<QQuickItem *>(m_driver->object(u"Incarnate Alpha"_s, QAccessible::ComboBox));
    ASSERT_TRUE(alphaSelect);
    alphaSelect->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(m_driver->press(u"Incarnate Alpha"_s, QAccessible::ComboBox));
    // The list shows a few dozen options at a time: the arrow keys walk down to the one wanted.
    const zarno::RecordList<zarno::Power> &alphas = *m_store->incarnateSlots()->at(0)->powers();
    const auto musculature = std::ranges::find_if(alphas, [](const zarno::Power *power) {
        return power->label() == u"Musculature Core Paragon"_s;
    });
    ASSERT_NE(musculature, alphas.end());
    const int target = int(std::distance(alphas.begin(), musculature));
    for (int step = 0; step < alphas.size() && alphaSelect->property("highlightedIndex").toInt() != target; ++step)
        QTest::keyClick(m_window, alphaSelect->property("highlightedIndex").toInt() < target ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return m_driver->exists(u"Musculature Core Paragon"_s, QAccessible::ListItem);
    }));
    ASSERT_TRUE(m_driver->press(u"Musculature Core Paragon"_s, QAccessible::ListItem));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return m_store->incarnates().constFirst()->label() == u"Musculature Core Paragon"_s;
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QString now = damageLine(attack);
        return now.startsWith(u"Damage: "_s) && now != damageBefore;
    })) << "the damage stayed "
        << qPrintable(damageBefore);
}

TEST_F(TotalsViewTest, ShowsAFigureOfEachGroupAndFoldsGroupsAway)
{
    upload(u"Scrapper - Dark-Shield.mbd"_s);
    const zarno::BuildTotals &totals = m_store->totals()->totals();
    const auto shown = [this](const QString &label) {
        const QString text = rowText(label);
        QAccessibleInterface *row = text.isEmpty() ? nullptr : m_driver->find(text, QAccessible::StaticText);
        return row && !row->state().invisible;
    };
    // The first row of each group that is not 0: the Scrapper's status protection, defense debuff
    // resistance, speeds, perception.
    for (const zarno::TotalsGroup group :
        {zarno::TotalsGroup::Status, zarno::TotalsGroup::DebuffResistance, zarno::TotalsGroup::Movement, zarno::TotalsGroup::Other}) {
        const QList<zarno::TotalsField> &fields = zarno::totalsFields();
        const auto field = std::ranges::find_if(fields, [&](const zarno::TotalsField &each) {
            return each.group == group && each.row && totals.figures.value(each.key) > 0.0;
        });
        ASSERT_NE(field, fields.end()) << qPrintable(zarno::totalsGroupTitle(group)) << " is all 0";
        EXPECT_EQ(rowText(field->label), field->label + u' ' + zarno::totalsFigureText(totals.figures.value(field->key), field->unit));
    }
    EXPECT_GT(totals.figures.value(u"debuffResistance.defense"_s), 0.0) << "Shield Defense resists defense debuffs";
    EXPECT_TRUE(rowText(u"Run Speed"_s).endsWith(u" ft/s"_s));
    EXPECT_FALSE(shown(u"Fly Speed"_s)) << "a build that does not fly folds its fly speed away";

    ASSERT_TRUE(m_driver->press(u"Collapse Debuff Resistance"_s, QAccessible::Button));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !shown(u"Defense Debuff Resistance"_s);
    }));
    EXPECT_TRUE(shown(u"Run Speed"_s)) << "the other groups stay open";
    ASSERT_TRUE(m_driver->press(u"Expand Debuff Resistance"_s, QAccessible::Button));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return shown(u"Defense Debuff Resistance"_s);
    }));
}
