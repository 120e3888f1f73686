#include "catalogue/detachedtask.h"

#include "catalogue/logging.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

QCoro::Task<> awaitAndLog(QCoro::Task<> task, QString what)
{
    try {
        co_await task;
    } catch (const std::exception &error) {
        qCCritical(catalogueLog).noquote() << what + u": "_s + QString::fromUtf8(error.what());
    } catch (...) {
        qCCritical(catalogueLog).noquote() << what + u": unknown failure"_s;
    }
}

} // namespace

void startDetached(QCoro::Task<> task, QString what)
{
    // Dropping the returned task does not stop the coroutine: it frees itself when it ends.
    awaitAndLog(std::move(task), std::move(what));
}

} // namespace zarno
