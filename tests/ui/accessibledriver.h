#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QWindow>
#include <QtQmlIntegration>

/**
 * @brief Drives a window as assistive technology does: through the QAccessible tree of the window,
 * the tree that Qt's platform bridge (AT-SPI on Linux) exports.
 *
 * Controls are found by accessible name and, optionally, role, depth first in tree order; controls
 * whose state is invisible do not count. Presses go through QAccessibleActionInterface, as a screen
 * reader's "press" does. QML tests use it as the element AccessibleDriver of ZarnoTest with
 * @c target set to any item of the window; C++ tests construct it on the window.
 */
class AccessibleDriver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The window to drive, or any QQuickItem in it.
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY targetChanged FINAL)

public:
    static constexpr int anyRole = -1;

    explicit AccessibleDriver(QObject *parent = nullptr);
    explicit AccessibleDriver(QWindow *window, QObject *parent = nullptr);

    [[nodiscard]] QObject *target() const
    {
        return m_target;
    }
    void setTarget(QObject *target);

    /// The first visible control named @p name (with @p role unless anyRole), or nullptr.
    [[nodiscard]] QAccessibleInterface *find(const QString &name, int role = anyRole) const;
    /// Every visible control with @p role (every visible control for anyRole), in tree order.
    [[nodiscard]] QList<QAccessibleInterface *> all(int role = anyRole) const;

    /// True when a visible control of that name (and role) exists.
    Q_INVOKABLE [[nodiscard]] bool exists(const QString &name, int role = anyRole) const;
    /// Presses the control through its accessibility "press" action; false when it is missing or has none.
    Q_INVOKABLE bool press(const QString &name, int role = anyRole) const;
    /// The control's accessible role as a QAccessible::Role value, or -1 when it is missing.
    Q_INVOKABLE [[nodiscard]] int roleOf(const QString &name) const;
    /// The control's accessible description (the planner puts each control's tooltip there).
    Q_INVOKABLE [[nodiscard]] QString description(const QString &name, int role = anyRole) const;
    /// The control's text: its value, else the whole of its text interface.
    Q_INVOKABLE [[nodiscard]] QString text(const QString &name, int role = anyRole) const;
    /// The names of the control's accessibility actions.
    Q_INVOKABLE [[nodiscard]] QStringList actionNames(const QString &name, int role = anyRole) const;
    /// The object behind the control (a QQuickItem in a Qt Quick window), or nullptr.
    Q_INVOKABLE [[nodiscard]] QObject *object(const QString &name, int role = anyRole) const;
    /// Every visible control with @p role as {name, role, description, text}, in tree order.
    Q_INVOKABLE [[nodiscard]] QVariantList controls(int role = anyRole) const;

Q_SIGNALS:
    void targetChanged();

private:
    [[nodiscard]] QWindow *window() const;

    QPointer<QObject> m_target;
};
