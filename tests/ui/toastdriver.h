#pragma once

#include "appstate/notificationservice.h"

#include <QHash>
#include <QObject>
#include <QtQmlIntegration>

/**
 * @brief A notification service on a clock that the test moves, so that time-outs are checked
 * without waiting for them.
 */
class ToastDriver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zarno::NotificationService *service READ service CONSTANT FINAL)

public:
    explicit ToastDriver(QObject *parent = nullptr);

    [[nodiscard]] zarno::NotificationService *service() const
    {
        return m_service;
    }

    /// Raises a toast and returns the id of its handle for rewrite().
    Q_INVOKABLE int raise(zarno::notificationkinds::NotificationKind kind, const QString &message, const QString &caption = {}, const QString &accent = {},
        const QString &position = QStringLiteral("bottom-right"));
    /// Rewrites the progress of the toast raised as @p id through its handle.
    Q_INVOKABLE void rewrite(int id, const QString &caption, const QString &message);
    /// Rewrites the toast raised as @p id into one of @p kind in its own colour, as a load ends.
    Q_INVOKABLE void rewriteAs(int id, zarno::notificationkinds::NotificationKind kind, const QString &caption, const QString &message);
    /// Moves the clock on and lets the service remove what is due.
    Q_INVOKABLE void advance(int milliseconds);

private:
    qint64 m_now = 0;
    zarno::NotificationService *m_service;
    QHash<int, zarno::NotificationHandle> m_handles;
};
