#pragma once

#include <QCoroTask>
#include <QString>

namespace zarno {

/**
 * Lets @p task run to its end with nobody awaiting it (a read started and not waited for, an action
 * started from QML). The coroutine keeps itself alive; a failure that reaches it is written to the
 * catalogue's debug console as "<what>: <reason>" and goes no further.
 */
void startDetached(QCoro::Task<> task, QString what);

} // namespace zarno
