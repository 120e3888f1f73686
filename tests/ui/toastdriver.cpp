#include "toastdriver.h"

ToastDriver::ToastDriver(QObject *parent)
    : QObject(parent)
    , m_service(new zarno::NotificationService(
          [this] {
              return m_now;
          },
          this))
{
}

int ToastDriver::raise(const QString &type, const QString &message, const QString &caption, const QString &color, const QString &position)
{
    const zarno::NotificationHandle handle = m_service->raise({.type = type, .message = message, .caption = caption, .color = color, .position = position});
    m_handles.insert(handle.id(), handle);
    return handle.id();
}

void ToastDriver::rewrite(int id, const QString &type, const QString &color, const QString &caption, const QString &message)
{
    m_handles.value(id).update({.type = type, .color = color, .caption = caption, .message = message});
}

void ToastDriver::advance(int milliseconds)
{
    m_now += milliseconds;
    m_service->expire();
}
