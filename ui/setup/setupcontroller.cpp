/*
 * Awaits the store's database load in a detached coroutine and reports its outcome as one of two
 * signals; a controller destroyed meanwhile emits neither.
 */
#include "ui/setup/setupcontroller.h"

#include "catalogue/detachedtask.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

SetupController::SetupController(QObject *parent)
    : QObject(parent)
{
}

PlannerStore *SetupController::store() const
{
    return m_store;
}

void SetupController::setStore(PlannerStore *store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
}

void SetupController::loadCatalogue()
{
    if (!m_store)
        return;
    startDetached(runLoad(m_store), u"start-up load"_s);
}

// The store pointer comes by value, so the coroutine's frame keeps its own copy across the wait.
QCoro::Task<> SetupController::runLoad(QPointer<PlannerStore> store)
{
    // The view, and this controller with it, may be gone when the load ends.
    const QPointer<SetupController> self(this);
    // Null stands for success: an exception with an empty message gives an empty but non-null
    // string, which still counts as failure.
    QString failure;
    try {
        QCoro::Task<> load = store->loadSequence().fetchDatabase();
        co_await load;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    if (failure.isNull())
        Q_EMIT self->catalogueLoaded();
    else
        Q_EMIT self->catalogueFailed(failure);
}

} // namespace zarno
