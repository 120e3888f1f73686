/*
 * Runs the QML tests against the planner's real objects. Qt Quick Test calls the slots of Setup by
 * name: the application slot opens the pack and builds the data source, store and host on it, the
 * engine slot then wires an engine to the bundle and host, and the cleanup slot takes the objects
 * down after the tests.
 */
#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "host/bundleassets.h"
#include "host/hostservices.h"
#include "ui/frame/plannerengine.h"
#include "ui/frame/qmlregistration.h"

#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

/** Gives every QML test the interface's module, a store over the carried pack and the desktop host. */
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        m_bundle = zarno::Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
        if (!m_bundle)
            qFatal("The carried pack %s cannot be opened", ZARNO_PACK_FILE);
        if (!zarno::loadBundleFonts(*m_bundle))
            qFatal("The carried fonts cannot be loaded");
        m_dataSource = std::make_unique<zarno::DataSource>(*m_bundle);
        m_store = std::make_unique<zarno::PlannerStore>(*m_dataSource);
        m_host = std::make_unique<zarno::HostServices>(zarno::HostServices::Presence::Desktop);
        zarno::installPlannerInstances(m_store.get(), m_host.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        zarno::setUpPlannerEngine(*engine, *m_bundle, *m_host);
    }

    // Runs before the application goes away, which the store's timers must not outlive.
    void cleanupTestCase()
    {
        // Withdrawn first, so that QML is not handed objects about to be destroyed; the store then
        // goes before the data source it was built on.
        zarno::installPlannerInstances(nullptr, nullptr);
        m_host.reset();
        m_store.reset();
        m_dataSource.reset();
    }

private:
    std::unique_ptr<zarno::Bundle> m_bundle;
    std::unique_ptr<zarno::DataSource> m_dataSource;
    std::unique_ptr<zarno::PlannerStore> m_store;
    std::unique_ptr<zarno::HostServices> m_host;
};

QUICK_TEST_MAIN_WITH_SETUP(zarno_ui, Setup)

#include "qmltestmain.moc"
