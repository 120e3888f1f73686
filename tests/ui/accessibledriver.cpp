/*
 * Finds controls by walking the accessibility tree of a window and reads or presses what it finds.
 * The named queries go through find(), which stops at the first match, and the listing goes
 * through all(), which visits the whole visible tree; both rest on walk(). Nothing is cached
 * between calls, so a query sees the tree as it stands at that moment. The target is the only
 * state, and without a window behind it the queries report a missing control or an empty list.
 */
#include "accessibledriver.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Accepts null, so callers can pass on whatever the tree returns. Validity is tested before
// state() because an interface may outlive its object.
bool isShown(QAccessibleInterface *control)
{
    return control && control->isValid() && !control->state().invisible;
}

bool matches(QAccessibleInterface *control, int role)
{
    // anyRole is -1, which no QAccessible::Role uses, so it cannot be mistaken for a real role.
    return role == AccessibleDriver::anyRole || int(control->role()) == role;
}

// Depth first, in tree order; an invisible control hides its whole subtree, as it does on screen.
template<typename Visit>
bool walk(QAccessibleInterface *control, const Visit &visit)
{
    // False means "go on": the walk skips this branch and continues with the next sibling.
    if (!isShown(control))
        return false;
    // The parent is visited before its children, and a true from the visitor ends the walk at all
    // levels.
    if (visit(control))
        return true;
    for (int i = 0; i < control->childCount(); ++i) {
        if (walk(control->child(i), visit))
            return true;
    }
    return false;
}

QString textOf(QAccessibleInterface *control)
{
    // The value wins where there is one; a control with an empty value falls back to its text
    // interface, read from offset 0 up to, not including, characterCount().
    QString value = control->text(QAccessible::Value);
    if (!value.isEmpty())
        return value;
    if (QAccessibleTextInterface *text = control->textInterface())
        return text->text(0, text->characterCount());
    return {};
}

} // namespace

AccessibleDriver::AccessibleDriver(QObject *parent)
    : QObject(parent)
{
}

AccessibleDriver::AccessibleDriver(QWindow *window, QObject *parent)
    : QObject(parent)
    , m_target(window)
{
}

void AccessibleDriver::setTarget(QObject *target)
{
    if (m_target == target)
        return;
    // Stored before the signal goes out, so that a handler reading target() gets the new object.
    m_target = target;
    Q_EMIT targetChanged();
}

QWindow *AccessibleDriver::window() const
{
    // An item gives the window it is in at the moment of the call, or null while it is in none. A
    // destroyed target reads as null through the QPointer and gives null here too.
    if (auto *item = qobject_cast<QQuickItem *>(m_target.data()))
        return item->window();
    return qobject_cast<QWindow *>(m_target.data());
}

QAccessibleInterface *AccessibleDriver::find(const QString &name, int role) const
{
    QWindow *driven = window();
    if (!driven)
        return nullptr;
    QAccessibleInterface *found = nullptr;
    // The window may have no interface yet; walk() takes that null as nothing shown. Of several
    // controls with the same name, the first in tree order is taken.
    walk(QAccessible::queryAccessibleInterface(driven), [&](QAccessibleInterface *control) {
        if (matches(control, role) && control->text(QAccessible::Name) == name)
            found = control;
        return found != nullptr;
    });
    return found;
}

QList<QAccessibleInterface *> AccessibleDriver::all(int role) const
{
    QList<QAccessibleInterface *> found;
    if (QWindow *driven = window()) {
        walk(QAccessible::queryAccessibleInterface(driven), [&](QAccessibleInterface *control) {
            if (matches(control, role))
                found.append(control);
            // Never stops the walk, so later matches and the children of a match are collected
            // too.
            return false;
        });
    }
    return found;
}

bool AccessibleDriver::exists(const QString &name, int role) const
{
    return find(name, role) != nullptr;
}

bool AccessibleDriver::press(const QString &name, int role) const
{
    QAccessibleInterface *control = find(name, role);
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    // Only the first match is considered: if it has no press action the result is false, even when
    // a later control of that name has one.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Says that the action was triggered, not what came of it; callers wait for the effect
    // themselves.
    return true;
}

int AccessibleDriver::roleOf(const QString &name) const
{
    QAccessibleInterface *control = find(name);
    // The -1 is the same number as anyRole, so test the result before passing it on as a role.
    return control ? int(control->role()) : -1;
}

QString AccessibleDriver::description(const QString &name, int role) const
{
    QAccessibleInterface *control = find(name, role);
    // A missing control and an empty description look alike here; exists() tells them apart.
    return control ? control->text(QAccessible::Description) : QString();
}

QString AccessibleDriver::text(const QString &name, int role) const
{
    QAccessibleInterface *control = find(name, role);
    return control ? textOf(control) : QString();
}

QStringList AccessibleDriver::actionNames(const QString &name, int role) const
{
    QAccessibleInterface *control = find(name, role);
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

QObject *AccessibleDriver::object(const QString &name, int role) const
{
    QAccessibleInterface *control = find(name, role);
    return control ? control->object() : nullptr;
}

QVariantList AccessibleDriver::controls(int role) const
{
    QVariantList list;
    const QList<QAccessibleInterface *> found = all(role);
    for (QAccessibleInterface *control : found) {
        // Names and texts are copied into plain maps, which QML can read and which stay usable
        // after the controls are gone.
        list.append(QVariantMap{{QStringLiteral("name"), control->text(QAccessible::Name)}, {QStringLiteral("role"), int(control->role())},
            {QStringLiteral("description"), control->text(QAccessible::Description)}, {QStringLiteral("text"), textOf(control)}});
    }
    return list;
}
