// Undo and redo through the window as a user reaches them: the build card's buttons through the
// accessibility tree, the keys; and the question closing the window over unsaved changes asks.

#include "accessibledriver.h"
#include "appstate/buildhistory.h"
#include "plannerwindowtest.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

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

} // namespace
