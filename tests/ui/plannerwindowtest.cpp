/*
 * Gives each window test a fresh PlannerWindow over one pack that the suite opens once and shares.
 * openWindow() must come before loadCatalogue(), since it sets the store that the load works on.
 */
#include "plannerwindowtest.h"

#include "accessibledriver.h"
#include "hostfiledialog.h"

#include <QTest>

#include <QCoroTask>

void PlannerWindowTest::SetUpTestSuite()
{
    s_bundle = PlannerWindow::openPack();
    ASSERT_TRUE(s_bundle);
}

void PlannerWindowTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(openWindow({1280, 800}));
    ASSERT_NO_FATAL_FAILURE(loadCatalogue());
}

void PlannerWindowTest::TearDown()
{
    // The window and the store belong to the planner, so m_window and m_store must not be used
    // after this.
    m_planner.reset();
}

void PlannerWindowTest::openWindow(QSize size)
{
    ASSERT_TRUE(s_bundle);
    m_planner = std::make_unique<PlannerWindow>(*s_bundle);
    m_window = m_planner->window();
    ASSERT_TRUE(m_window);
    m_store = &m_planner->store();
    m_window->resize(size);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
}

void PlannerWindowTest::loadCatalogue()
{
    // The shown card lays the build out; the catalogue load then maps the inherent powers.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return m_store->buildSlots()->count() == 24;
    }));
    m_store->setFetchLoadType(1);
    QCoro::Task<> loading = m_store->loadSequence().fetchDatabase();
    // Runs the event loop until the coroutine finishes, so the caller continues with the load
    // ended.
    QCoro::waitFor(loading);
}

QObject *PlannerWindowTest::pressForDialog(const QString &button)
{
    AccessibleDriver driver(m_window);
    if (!driver.press(button, QAccessible::Button))
        return nullptr;
    return HostFileDialog::waitForOpen(m_planner->host());
}
