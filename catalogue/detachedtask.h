#pragma once

#include <QCoroTask>
#include <QString>

#include <exception>

namespace zarno {

/// Writes the failure of a task nobody awaits to the catalogue's debug console as "<what>: <reason>".
void logDetachedFailure(const QString &what, const char *reason);

/**
 * Lets @p task run to its end with nobody awaiting it (a read started and not waited for, an action
 * started from QML); its result is dropped. The coroutine keeps itself alive; a failure that reaches
 * it is written to the catalogue's debug console as "<what>: <reason>" and goes no further.
 */
template<typename T>
void startDetached(QCoro::Task<T> task, QString what)
{
    // Dropping the returned task does not stop the coroutine: it frees itself when it ends.
    [](QCoro::Task<T> detached, QString name) -> QCoro::Task<> {
        try {
            co_await detached;
        } catch (const std::exception &error) {
            logDetachedFailure(name, error.what());
        } catch (...) {
            logDetachedFailure(name, "unknown failure");
        }
    }(std::move(task), std::move(what));
}

} // namespace zarno
