// Undo and redo through the window as a user reaches them: the build card's buttons through the
// accessibility tree, the keys; the question closing the window over unsaved changes asks; and every
// editor of the build, worked through the tree, as one step that undoes, marks the title modified and
// is kept for a planner killed after it.

#include "accessiblesteps.h"
#include "appstate/sessionkeeper.h"
#include "document/buildhistory.h"
#include "plannerwindowtest.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

class UndoRedoTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openWindow({1280, 800}));
        // The keys reach the window's shortcuts only while it is active.
        m_window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
        ASSERT_NO_FATAL_FAILURE(loadCatalogue());
        // The setup view's own load ends too, so that nothing resets the history afterwards.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return m_store->loadState() == zarno::LoadState::Ready;
        }));
    }

    bool enabled(const QString &name) const
    {
        const QObject *control = AccessibleDriver(m_window).object(name, QAccessible::Button);
        return control && control->property("enabled").toBool();
    }
};

TEST_F(UndoRedoTest, TheButtonsAndKeysStepThroughTheHistory)
{
    AccessibleDriver driver(m_window);
    zarno::SelectOption *placeholder = m_store->originModel();
    zarno::SelectOption *magic = m_store->getOrigin(u"Magic"_s);
    ASSERT_TRUE(magic);
    ASSERT_FALSE(m_store->history()->canUndo()) << m_store->history()->undoText().toStdString();
    ASSERT_FALSE(m_store->history()->canRedo()) << m_store->history()->redoText().toStdString();
    EXPECT_FALSE(enabled(u"Undo"_s));
    EXPECT_FALSE(enabled(u"Redo"_s));

    m_store->setOriginModel(magic);
    EXPECT_TRUE(enabled(u"Undo"_s));
    EXPECT_EQ(driver.description(u"Undo"_s, QAccessible::Button), u"Undo Choose Origin Magic"_s);
    EXPECT_TRUE(m_window->title().contains(u"New Build [modified]"_s)) << m_window->title().toStdString();

    ASSERT_TRUE(driver.press(u"Undo"_s, QAccessible::Button));
    EXPECT_EQ(m_store->originModel(), placeholder);
    EXPECT_FALSE(enabled(u"Undo"_s));
    EXPECT_TRUE(enabled(u"Redo"_s));
    EXPECT_EQ(driver.description(u"Redo"_s, QAccessible::Button), u"Redo Choose Origin Magic"_s);
    EXPECT_FALSE(m_window->title().contains(u"[modified]"_s)) << m_window->title().toStdString();

    ASSERT_TRUE(driver.press(u"Redo"_s, QAccessible::Button));
    EXPECT_EQ(m_store->originModel(), magic);

    QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_store->originModel(), placeholder);
    QTest::keyClick(m_window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(m_store->originModel(), magic);
    QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_store->originModel(), magic);
}

TEST_F(UndoRedoTest, ClosingOverUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    AccessibleDriver driver(m_window);
    m_store->setOriginModel(m_store->getOrigin(u"Science"_s));
    ASSERT_TRUE(m_store->history()->modified());

    EXPECT_FALSE(m_window->close());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return driver.exists(u"Unsaved Changes"_s, QAccessible::Dialog);
    }));
    EXPECT_TRUE(driver.exists(u"Save"_s, QAccessible::Button));
    EXPECT_TRUE(driver.exists(u"Discard"_s, QAccessible::Button));
    ASSERT_TRUE(driver.press(u"Cancel"_s, QAccessible::Button));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !driver.exists(u"Unsaved Changes"_s, QAccessible::Dialog);
    }));
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_store->history()->modified());
    EXPECT_EQ(m_store->originModel(), m_store->getOrigin(u"Science"_s));

    // Discard closes it.
    EXPECT_FALSE(m_window->close());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return driver.exists(u"Discard"_s, QAccessible::Button);
    }));
    ASSERT_TRUE(driver.press(u"Discard"_s, QAccessible::Button));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !m_window->isVisible();
    }));
}

class EditorUndoTest : public PlannerWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        QAccessible::setActive(true);
        PlannerWindowTest::SetUpTestSuite();
    }

    void SetUp() override
    {
        // Every card and position laid out at once; active, so that the keys reach the shortcuts.
        ASSERT_NO_FATAL_FAILURE(openWindow({1920, 1080}));
        m_window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
        m_driver = std::make_unique<AccessibleDriver>(m_window);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QObject *archetypes = m_driver->object(u"Select Archetype"_s, QAccessible::ComboBox);
                return archetypes && archetypes->property("count").toInt() > 0 && m_store->loadState() == zarno::LoadState::Ready;
            },
            120000));
        ASSERT_TRUE(m_kept.isValid() && m_killed.isValid());
    }

    void TearDown() override
    {
        m_driver.reset();
        PlannerWindowTest::TearDown();
    }

public:
    // The cases of the table work the window through these.
    [[nodiscard]] zarno::PlannerStore &store() const
    {
        return *m_store;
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

    /// Opens the menu of the enhancement slot @p slot and presses its button @p button.
    void pressInSlotMenu(const QString &slot, const QString &button)
    {
        ::pressInSlotMenu(*m_driver, slot, button);
    }

    /// Opens the panel @p title unless it is open.
    void open(const QString &title)
    {
        if (m_driver->exists(u"Open "_s + title, QAccessible::Button))
            press(u"Open "_s + title, QAccessible::Button);
    }

    [[nodiscard]] QString exported() const
    {
        m_store->createMBDObject();
        return m_store->mbdText();
    }

    [[nodiscard]] bool titleModified() const
    {
        return m_window->title().contains(u"[modified]"_s);
    }

    /// The build the state file in @p folder keeps, and whether it is kept as modified.
    [[nodiscard]] static std::pair<QString, bool> keptIn(const QString &folder)
    {
        QFile file(QDir(folder).filePath(u"session.json"_s));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        return {root.value(u"build"_s).toString(), root.value(u"modified"_s).toBool()};
    }

protected:
    std::unique_ptr<AccessibleDriver> m_driver;
    /// The folder of the planner's kept session, and where a copy of it waits as a killed planner left it.
    QTemporaryDir m_kept;
    QTemporaryDir m_killed;
};

/** @brief An editor of the build as a player reaches it, and the undo step it makes. */
struct EditorCase {
    const char *name;
    /// Brings the build to where the editor has something to change; no step of the test's own.
    std::function<void(EditorUndoTest &)> prepare;
    /// The edit, through the accessibility tree.
    std::function<void(EditorUndoTest &)> edit;
    QString undoText;
};

TEST_F(EditorUndoTest, EveryEditorUndoesMarksTheTitleAndSurvivesAKill)
{
    zarno::SessionKeeper keeper(*m_store, m_kept.path());
    keeper.startKeeping();
    ASSERT_NO_FATAL_FAILURE(choose(u"Select Archetype"_s, u"SCRAPPER"_s));
    ASSERT_NO_FATAL_FAILURE(choose(u"Select Primary"_s, u"Dark Melee"_s));
    ASSERT_NO_FATAL_FAILURE(choose(u"Select Secondary"_s, u"Shield Defense"_s));
    zarno::Power *alpha = m_store->incarnateSlots()->at(0)->powers()->first();
    zarno::Power *accolade = m_store->accoladePowerset()->powers()->first();

    const auto place = [](EditorUndoTest &test) {
        test.press(u"Power Shadow Punch"_s, QAccessible::Button);
    };
    const auto placeAndSlot = [](EditorUndoTest &test) {
        test.press(u"Power Shadow Punch"_s, QAccessible::Button);
        test.press(u"Build Slot 1"_s, QAccessible::Section);
        test.pressInSlotMenu(u"Build Slot 1 Enhancement Slot 0"_s, u"generic<br />Accuracy"_s);
    };
    const std::vector<EditorCase> cases{
        {"include switch", place,
            [](EditorUndoTest &test) {
                test.press(u"Include Build Slot 1 In Totals"_s, QAccessible::CheckBox);
            },
            u"Undo Include Shadow Punch In Totals"_s},
        {"power icon", {}, place, u"Undo Place Shadow Punch"_s},
        {"build row's icon", place,
            [](EditorUndoTest &test) {
                test.press(u"Build Slot Icon 1"_s);
            },
            u"Undo Remove Shadow Punch"_s},
        {"build row", place,
            [](EditorUndoTest &test) {
                test.press(u"Build Slot 1"_s, QAccessible::Section);
            },
            u"Undo Add Slot to Shadow Punch"_s},
        {"slot menu's enhancement", place,
            [](EditorUndoTest &test) {
                test.pressInSlotMenu(u"Build Slot 1 Enhancement Slot 0"_s, u"generic<br />Accuracy"_s);
            },
            u"Undo Slot Accuracy"_s},
        {"Clear", placeAndSlot,
            [](EditorUndoTest &test) {
                test.pressInSlotMenu(u"Build Slot 1 Enhancement Slot 0"_s, u"Clear Enhancement"_s);
            },
            u"Undo Clear Enhancement of Shadow Punch"_s},
        {"Remove", placeAndSlot,
            [](EditorUndoTest &test) {
                test.pressInSlotMenu(u"Build Slot 1 Enhancement Slot 1"_s, u"Remove Enhancement"_s);
            },
            u"Undo Remove Slot from Shadow Punch"_s},
        {"Remove All", placeAndSlot,
            [](EditorUndoTest &test) {
                test.pressInSlotMenu(u"Build Slot 1 Enhancement Slot 0"_s, u"Remove all Enhancements"_s);
            },
            u"Undo Remove All Enhancements from Shadow Punch"_s},
        {"Clear All", placeAndSlot,
            [](EditorUndoTest &test) {
                test.pressInSlotMenu(u"Build Slot 1 Enhancement Slot 0"_s, u"Clear all Enhancements"_s);
            },
            u"Undo Clear Enhancements of Shadow Punch"_s},
        {"incarnate select", {},
            [alpha](EditorUndoTest &test) {
                test.open(u"Incarnates"_s);
                test.choose(u"Incarnate Alpha"_s, alpha->label());
            },
            u"Undo Choose "_s + alpha->label()},
        {"incarnate clear",
            [alpha](EditorUndoTest &test) {
                test.store().chooseIncarnate(0, alpha);
            },
            [](EditorUndoTest &test) {
                test.open(u"Incarnates"_s);
                test.press(u"Clear Incarnate Alpha"_s, QAccessible::Button);
            },
            u"Undo Clear "_s + alpha->label()},
        {"accolade box", {},
            [accolade](EditorUndoTest &test) {
                test.open(u"Accolades"_s);
                test.press(accolade->label(), QAccessible::CheckBox);
            },
            u"Undo Add "_s + accolade->label()},
        {"origin select", {},
            [](EditorUndoTest &test) {
                test.choose(u"Select Origin"_s, u"Magic"_s);
            },
            u"Undo Choose Origin Magic"_s},
    };

    for (const EditorCase &editor : cases) {
        SCOPED_TRACE(editor.name);
        m_store->emptyBuild();
        m_store->clearIncarnate(0);
        if (editor.prepare) {
            ASSERT_NO_FATAL_FAILURE(editor.prepare(*this));
        }
        // The build as it stands is opened, unmodified: the edit alone changes it.
        m_store->adoptBuild({}, false);
        const QString before = exported();
        ASSERT_FALSE(titleModified()) << m_window->title().toStdString();

        ASSERT_NO_FATAL_FAILURE(editor.edit(*this));
        const QString after = exported();
        ASSERT_NE(after, before);
        EXPECT_EQ(m_driver->description(u"Undo"_s, QAccessible::Button), editor.undoText);
        EXPECT_TRUE(titleModified()) << m_window->title().toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return keptIn(m_kept.path()) == std::pair{after, true};
            },
            5000))
            << "the edit is not kept";
        // What a planner killed now leaves behind.
        QFile::remove(QDir(m_killed.path()).filePath(u"session.json"_s));
        ASSERT_TRUE(QFile::copy(QDir(m_kept.path()).filePath(u"session.json"_s), QDir(m_killed.path()).filePath(u"session.json"_s)));

        ASSERT_NO_FATAL_FAILURE(press(u"Undo"_s, QAccessible::Button));
        EXPECT_EQ(exported(), before);
        EXPECT_FALSE(titleModified()) << m_window->title().toStdString();
        ASSERT_NO_FATAL_FAILURE(press(u"Redo"_s, QAccessible::Button));
        EXPECT_EQ(exported(), after);
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(exported(), before);

        zarno::SessionKeeper restarted(*m_store, m_killed.path());
        QCoro::waitFor(restarted.restore());
        EXPECT_EQ(exported(), after);
        EXPECT_TRUE(titleModified()) << m_window->title().toStdString();
        EXPECT_EQ(m_driver->description(u"Undo"_s, QAccessible::Button), editor.undoText);
    }
}

} // namespace
