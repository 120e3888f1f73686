#pragma once

#include "accessibledriver.h"

#include <QTest>

#include <gtest/gtest.h>

// The steps the window tests take through the accessibility tree, as a player with a screen reader
// takes them. Each fails the test where the control it waits for never shows.

/// Waits until a visible control of that name (and role) exists, then presses it.
inline void pressWhenShown(const AccessibleDriver &driver, const QString &name, int role = AccessibleDriver::anyRole)
{
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return driver.exists(name, role);
        },
        10000))
        << "no control " << name.toStdString();
    ASSERT_TRUE(driver.press(name, role)) << "cannot press " << name.toStdString();
}

/// Opens the select by its name and chooses the option of that label.
inline void chooseOption(const AccessibleDriver &driver, const QString &select, const QString &option)
{
    ASSERT_NO_FATAL_FAILURE(pressWhenShown(driver, select, QAccessible::ComboBox));
    ASSERT_NO_FATAL_FAILURE(pressWhenShown(driver, option, QAccessible::ListItem));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !driver.exists(option, QAccessible::ListItem);
        },
        5000))
        << "the list closes";
}

/// Opens the menu of the enhancement slot @p slot and presses its button @p button.
inline void pressInSlotMenu(const AccessibleDriver &driver, const QString &slot, const QString &button)
{
    ASSERT_NO_FATAL_FAILURE(pressWhenShown(driver, slot, QAccessible::Button));
    ASSERT_NO_FATAL_FAILURE(pressWhenShown(driver, button, QAccessible::Button));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !driver.exists(button, QAccessible::Button);
        },
        5000))
        << "the menu closes";
}
