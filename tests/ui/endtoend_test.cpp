// A player makes a whole build in the window, through the controls alone, as assistive technology
// drives them: the setup view's selects, the powerset cards' power icons, the build card's pills,
// slot menus, export, "New Build" and upload.

#include "accessiblesteps.h"
#include "host/bundleassets.h"
#include "hostfiledialog.h"
#include "plannerwindowtest.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

class EndToEndTest : public PlannerWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        QAccessible::setActive(true);
        PlannerWindowTest::SetUpTestSuite();
    }

    void SetUp() override
    {
        // Wide and tall enough that every card and position is laid out at once.
        ASSERT_NO_FATAL_FAILURE(openWindow({1920, 1080}));
        m_driver = std::make_unique<AccessibleDriver>(m_window);
    }

    void TearDown() override
    {
        m_driver.reset();
        PlannerWindowTest::TearDown();
    }

    /// Waits until a visible control of that name (and role) exists, then presses it.
    void press(const QString &name, int role = AccessibleDriver::anyRole)
    {
        pressWhenShown(*m_driver, name, role);
    }

    /// Opens the select by its name and chooses the option of that label.
    void choose(const QString &select, const QString &option)
    {
        chooseOption(*m_driver, select, option);
    }

    /// Presses @p button and chooses @p path in the file dialog it opens.
    void pressAndChooseFile(const QString &button, const QString &path)
    {
        press(button, QAccessible::Button);
        QObject *dialog = HostFileDialog::waitForOpen(m_planner->host());
        ASSERT_TRUE(dialog) << "no file dialog after " << button.toStdString();
        HostFileDialog::choose(*m_window, *dialog, path);
    }

    /// How many visible buttons carry @p name.
    [[nodiscard]] qsizetype countOf(const QString &name) const
    {
        const QList<QAccessibleInterface *> buttons = m_driver->all(QAccessible::Button);
        return std::count_if(buttons.cbegin(), buttons.cend(), [&](QAccessibleInterface *button) {
            return button->text(QAccessible::Name) == name;
        });
    }

    /// Opens the menu of the enhancement slot @p slot and chooses the enhancement of that caption.
    void chooseEnhancement(const QString &slot, const QString &caption)
    {
        pressInSlotMenu(*m_driver, slot, caption);
    }

    /// What the build card shows of every position: its name, its power and its slots with their enhancements.
    [[nodiscard]] QStringList buildCardContents() const
    {
        QStringList shown;
        const QVariantList controls = m_driver->controls();
        for (const QVariant &entry : controls) {
            const QVariantMap control = entry.toMap();
            const QString name = control.value(u"name"_s).toString();
            if (name.startsWith(u"Build Slot "_s))
                shown.append(name + u" | "_s + control.value(u"description"_s).toString());
        }
        return shown;
    }

    std::unique_ptr<AccessibleDriver> m_driver;
    QTemporaryDir m_files;
};

TEST_F(EndToEndTest, MakeExportAndReloadABuild)
{
    // The start-up load offers every archetype.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QObject *archetypes = m_driver->object(u"Select Archetype"_s, QAccessible::ComboBox);
            return archetypes && archetypes->property("count").toInt() == 15;
        },
        120000));

    choose(u"Select Archetype"_s, u"SCRAPPER"_s);
    choose(u"Select Primary"_s, u"Dark Melee"_s);
    choose(u"Select Secondary"_s, u"Shield Defense"_s);
    // Every pool card starts as "Select"; the first one free is the next to choose in.
    choose(u"Select Select Powers"_s, u"Speed"_s);
    choose(u"Select Select Powers"_s, u"Fighting"_s);
    ASSERT_TRUE(m_driver->exists(u"Select Speed Powers"_s, QAccessible::ComboBox));
    ASSERT_TRUE(m_driver->exists(u"Select Fighting Powers"_s, QAccessible::ComboBox));
    ASSERT_TRUE(m_driver->exists(u"View Dark Melee Powers"_s, QAccessible::Section));

    // Powers by their icons; the level order of the build rules places them.
    const QStringList powers{u"Shadow Punch"_s, u"Smite"_s, u"Deflection"_s, u"Shadow Maul"_s, u"Battle Agility"_s, u"True Grit"_s, u"Touch of Fear"_s,
        u"Hasten"_s, u"Boxing"_s, u"Tough"_s, u"Siphon Life"_s, u"Super Speed"_s};
    for (const QString &power : powers)
        press(u"Power "_s + power, QAccessible::Button);
    for (const QString &power : powers)
        EXPECT_TRUE(m_driver->object(power, QAccessible::ListItem)->property("assigned").toBool()) << power.toStdString();
    EXPECT_EQ(m_store->buildSlots()->at(0)->power()->label(), u"Shadow Punch"_s);
    EXPECT_EQ(m_store->buildSlots()->at(1)->power()->label(), u"Deflection"_s);

    // Slots by the pills, enhancements through the slot menus.
    press(u"Build Slot 1"_s, QAccessible::Section);
    press(u"Build Slot 1"_s, QAccessible::Section);
    press(u"Build Slot 2"_s, QAccessible::Section);
    ASSERT_EQ(m_store->buildSlots()->at(0)->enhancementSlots()->size(), 3);

    // A generic enhancement in Shadow Punch's first slot, a set piece in Smite's. Opening Smite's menu
    // while Shadow Punch's is open closes the latter, so only one menu's choices are in the tree.
    chooseEnhancement(u"Build Slot 1 Enhancement Slot 0"_s, u"generic<br />Accuracy"_s);
    press(u"Build Slot 1 Enhancement Slot 1"_s, QAccessible::Button);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return countOf(u"Remove Enhancement"_s) == 1;
        },
        5000));
    chooseEnhancement(u"Build Slot 2 Enhancement Slot 0"_s, u"Melee Damage<br />Kinetic Combat: Accuracy/Damage"_s);
    EXPECT_EQ(countOf(u"Remove Enhancement"_s), 0);
    const QStringList before = buildCardContents();
    EXPECT_TRUE(before.contains(u"Build Slot 1 Enhancement Slot 0 | 1 - Accuracy"_s)) << before.join(u'\n').toStdString();
    EXPECT_TRUE(before.contains(u"Build Slot 1 Enhancement Slot 1 | 3 - "_s)) << before.join(u'\n').toStdString();
    EXPECT_TRUE(before.contains(u"Build Slot 2 Enhancement Slot 0 | 2 - Kinetic Combat: Accuracy/Damage"_s)) << before.join(u'\n').toStdString();

    // Export to a file.
    const QString path = m_files.filePath(u"Zarno.mbd"_s);
    pressAndChooseFile(u"Export Build"_s, path);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QFile::exists(path);
        },
        10000));

    // "New Build" empties the build.
    press(u"New Build"_s, QAccessible::Button);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return m_store->buildSlots()->at(0)->power()->label().isEmpty();
        },
        5000));
    EXPECT_NE(buildCardContents(), before);

    // Upload the exported file: the build card shows the same build again.
    pressAndChooseFile(u"Upload Build"_s, path);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return buildCardContents() == before;
        },
        20000));
    EXPECT_EQ(buildCardContents(), before);
}

} // namespace
