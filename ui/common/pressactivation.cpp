#include "ui/common/pressactivation.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaType>
#include <QQmlEngine>

namespace zarno {

PressActivation::PressActivation(QObject *item)
    : QObject(item)
{
    item->installEventFilter(this);
    answerPressAction(item);
}

PressActivation *PressActivation::qmlAttachedProperties(QObject *item)
{
    return new PressActivation(item);
}

bool PressActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            Q_EMIT activated();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PressActivation::answerPressAction(QObject *item)
{
    // The item's Accessible attached object lists the press action once its signal has a receiver.
    // Its class is private to Qt Quick, so it is reached through the type QML registers for it.
    const QMetaObject *accessibleType = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!accessibleType)
        return;
    QObject *accessible = qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, accessibleType));
    const int pressAction = accessibleType->indexOfSignal("pressAction()");
    if (accessible && pressAction >= 0)
        connect(accessible, accessibleType->method(pressAction), this, QMetaMethod::fromSignal(&PressActivation::activated));
}

} // namespace zarno
