/*
 * Relays a dialog's outcome as a single finished signal: whichever slot runs first sets
 * m_finished, after which later signals and the destructor stay silent.
 */
#include "host/dialogsession.h"

#include <utility>

namespace zarno {

DialogSession::DialogSession(QObject *dialog)
    : QObject(dialog)
{
    connect(dialog, SIGNAL(accepted()), this, SLOT(onAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(onRejected()));
}

DialogSession::~DialogSession()
{
    if (!m_finished)
        Q_EMIT finished(false);
}

void DialogSession::onAccepted()
{
    if (std::exchange(m_finished, true))
        return;
    Q_EMIT finished(true);
}

void DialogSession::onRejected()
{
    if (std::exchange(m_finished, true))
        return;
    Q_EMIT finished(false);
}

} // namespace zarno
