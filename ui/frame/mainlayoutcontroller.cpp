/*
 * Holds the store through a QPointer, so a download asked for before a store is set, or after it
 * is destroyed, does nothing.
 */
#include "ui/frame/mainlayoutcontroller.h"

#include "appstate/plannerstore.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

MainLayoutController::MainLayoutController(QObject *parent)
    : QObject(parent)
{
}

PlannerStore *MainLayoutController::store() const
{
    return m_store;
}

void MainLayoutController::setStore(PlannerStore *store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
}

QString MainLayoutController::toolkitVersion() const
{
    // qVersion() gives the version of the Qt library loaded at run time, not the one compiled
    // against.
    return u"Qt v"_s + QString::fromLatin1(qVersion());
}

QString MainLayoutController::buildHash() const
{
    return u"14b371e4"_s;
}

void MainLayoutController::downloadDatabase()
{
    if (m_store)
        m_store->fetchDatabaseAgain();
}

} // namespace zarno
