/*
 * Keeps the installed store and host in file-wide pointers, from which the create() functions
 * answer each QML engine that asks for a singleton.
 */
#include "ui/frame/qmlregistration.h"

namespace zarno {

namespace {

PlannerStore *s_store = nullptr;
HostServices *s_host = nullptr;

} // namespace

void installPlannerInstances(PlannerStore *store, HostServices *host)
{
    s_store = store;
    s_host = host;
}

PlannerStore *PlannerStoreForeign::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(s_store, "PlannerStore", "installPlannerInstances() must run before the interface loads");
    // Under JavaScript ownership the engine could delete an object that belongs to C++ code.
    QJSEngine::setObjectOwnership(s_store, QJSEngine::CppOwnership);
    return s_store;
}

HostServices *HostServicesForeign::create(QQmlEngine *, QJSEngine *)
{
    static HostServices absent(HostServices::Presence::Absent);
    HostServices *host = s_host ? s_host : &absent;
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

} // namespace zarno
