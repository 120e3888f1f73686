#pragma once

#include "plannerwindow.h"

#include <QSize>

#include <gtest/gtest.h>

#include <memory>

/**
 * @brief A test of the planner's window: each test opens its own window over the test build's pack.
 *
 * The default SetUp() opens the window at 1280 x 800 and loads the catalogue; a test that needs
 * another size, the window active or no load makes its own from openWindow() and loadCatalogue(),
 * each wrapped in ASSERT_NO_FATAL_FAILURE.
 */
class PlannerWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// Opens the window at @p size and waits until it is shown.
    void openWindow(QSize size);
    /// Waits until the shown build card lays the build out, then runs the catalogue load to its end.
    void loadCatalogue();
    /// Presses @p button and waits for the host's file dialog it opens; nullptr when none opens.
    QObject *pressForDialog(const QString &button);

    static inline const zarno::Bundle *s_bundle = nullptr;
    std::unique_ptr<PlannerWindow> m_planner;
    QQuickWindow *m_window = nullptr;
    zarno::PlannerStore *m_store = nullptr;
};
