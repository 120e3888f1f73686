/*
 * Keeps each raised toast's handle under its id, so that a test can rewrite the toast later by
 * number alone.
 */
#include "toastdriver.h"

ToastDriver::ToastDriver(QObject *parent)
    : QObject(parent)
    , m_service(new zarno::NotificationService(
          [this] {
              // Declared before m_service, m_now is already 0 should the service ask during its
              // construction.
              return m_now;
          },
          this))
{
}

int ToastDriver::raise(zarno::NotificationKind kind, const QString &message, const QString &caption, const QString &accent, const QString &position)
{
    const zarno::NotificationHandle handle = m_service->raise({.kind = kind, .message = message, .caption = caption, .accent = accent, .position = position});
    m_handles.insert(handle.id(), handle);
    return handle.id();
}

void ToastDriver::rewrite(int id, const QString &caption, const QString &message)
{
    // An unknown id gives a default-constructed handle here.
    m_handles.value(id).update({.caption = caption, .message = message});
}

void ToastDriver::rewriteAs(int id, zarno::NotificationKind kind, const QString &caption, const QString &message)
{
    m_handles.value(id).update({.kind = kind, .accent = QString(), .caption = caption, .message = message});
}

void ToastDriver::advance(int milliseconds)
{
    m_now += milliseconds;
    // The clock has to move first, or expiry would go by the old time.
    m_service->expire();
}
