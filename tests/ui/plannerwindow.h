#pragma once

#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "host/bundleassets.h"
#include "host/hostservices.h"
#include "ui/frame/plannerengine.h"
#include "ui/frame/qmlregistration.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

/**
 * @brief The planner's window as main() builds it (store, desktop host, engine, Main.qml) over a
 * pack that the test chooses. The bundle must outlive it.
 */
class PlannerWindow
{
public:
    explicit PlannerWindow(const zarno::Bundle &bundle)
        : m_dataSource(bundle)
        , m_store(m_dataSource)
        , m_host(zarno::HostServices::Presence::Desktop)
    {
        zarno::installPlannerInstances(&m_store, &m_host);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        zarno::setUpPlannerEngine(*m_engine, bundle, m_host);
        m_engine->load(zarno::mainWindowUrl());
        if (!m_engine->rootObjects().isEmpty())
            m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    }

    ~PlannerWindow()
    {
        m_engine.reset();
        zarno::installPlannerInstances(nullptr, nullptr);
    }

    /// The test build's pack with its fonts registered, opened once per process; nullptr if either fails.
    static const zarno::Bundle *openPack()
    {
        static const zarno::Bundle *const pack = [] {
            std::unique_ptr<zarno::Bundle> bundle = zarno::Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
            return bundle && zarno::loadBundleFonts(*bundle) ? bundle.release() : nullptr;
        }();
        return pack;
    }

    PlannerWindow(const PlannerWindow &) = delete;
    PlannerWindow &operator=(const PlannerWindow &) = delete;

    /// The window, or nullptr when Main.qml failed to load.
    [[nodiscard]] QQuickWindow *window() const
    {
        return m_window;
    }
    [[nodiscard]] zarno::PlannerStore &store()
    {
        return m_store;
    }
    [[nodiscard]] zarno::HostServices &host()
    {
        return m_host;
    }

private:
    zarno::DataSource m_dataSource;
    zarno::PlannerStore m_store;
    zarno::HostServices m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
