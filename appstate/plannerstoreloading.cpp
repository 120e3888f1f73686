// PlannerStore's catalogue actions: each forwards to the catalogue loader or the load sequence.

#include "appstate/plannerstore.h"

#include "appstate/loadsequence.h"
#include "catalogue/catalogueloader.h"
#include "catalogue/detachedtask.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

void PlannerStore::fetchBoosts()
{
    startDetached(fetchBoostsTask(), u"fetchBoosts"_s);
}

QCoro::Task<> PlannerStore::fetchBoostsTask()
{
    return m_catalogueLoader->fetchBoosts();
}

void PlannerStore::fetchBoostsets(int mode)
{
    startDetached(fetchBoostsetsTask(mode), u"fetchBoostsets"_s);
}

QCoro::Task<> PlannerStore::fetchBoostsetsTask(int mode)
{
    return m_catalogueLoader->fetchBoostsets(mode);
}

void PlannerStore::fetchBoostset(BoostSet *set, const QString &group)
{
    if (set)
        startDetached(fetchBoostsetTask(set, group), u"fetchBoostset"_s);
}

QCoro::Task<> PlannerStore::fetchBoostsetTask(BoostSet *set, const QString &group)
{
    return m_catalogueLoader->fetchBoostset(set, group);
}

QCoro::Task<Boost *> PlannerStore::getBoost(const QString &name, bool importMode)
{
    return m_catalogueLoader->getBoost(name, importMode);
}

void PlannerStore::fetchPowerset(Powerset *powerset, int mode)
{
    if (powerset)
        startDetached(fetchPowersetTask(powerset, mode), u"fetchPowerset "_s + powerset->value());
}

QCoro::Task<> PlannerStore::fetchPowersetTask(Powerset *powerset, int mode)
{
    return m_catalogueLoader->fetchPowerset(powerset, mode);
}

void PlannerStore::fetchPower(Power *power)
{
    if (power)
        startDetached(fetchPowerTask(power), u"fetchPower "_s + power->value());
}

QCoro::Task<> PlannerStore::fetchPowerTask(Power *power)
{
    return m_catalogueLoader->fetchPower(power);
}

void PlannerStore::setPowersetIcon(Powerset *powerset)
{
    if (powerset)
        m_catalogueLoader->setPowersetIcon(powerset);
}

void PlannerStore::fetchArchetypes()
{
    startDetached(fetchArchetypesTask(), u"fetchArchetypes"_s);
}

QCoro::Task<> PlannerStore::fetchArchetypesTask()
{
    return m_catalogueLoader->fetchArchetypes();
}

void PlannerStore::fetchPowersets(int mode)
{
    startDetached(fetchPowersetsTask(mode), u"fetchPowersets"_s);
}

QCoro::Task<> PlannerStore::fetchPowersetsTask(int mode)
{
    return m_catalogueLoader->fetchPowersets(mode);
}

void PlannerStore::fetchEpics()
{
    startDetached(fetchEpicsTask(), u"fetchEpics"_s);
}

QCoro::Task<> PlannerStore::fetchEpicsTask()
{
    return m_catalogueLoader->fetchEpics();
}

void PlannerStore::fetchPools()
{
    startDetached(fetchPoolsTask(), u"fetchPools"_s);
}

QCoro::Task<> PlannerStore::fetchPoolsTask()
{
    return m_catalogueLoader->fetchPools();
}

void PlannerStore::fetchInherents()
{
    startDetached(fetchInherentsTask(), u"fetchInherents"_s);
}

QCoro::Task<> PlannerStore::fetchInherentsTask()
{
    return m_catalogueLoader->fetchInherents();
}

void PlannerStore::fetchDatabase()
{
    startDetached(fetchDatabaseTask(), u"fetchDatabase"_s);
}

QCoro::Task<> PlannerStore::fetchDatabaseTask()
{
    return m_loadSequence->fetchDatabase();
}

void PlannerStore::fetchDatabaseAgain()
{
    startDetached(fetchDatabaseAgainTask(), u"fetchDatabaseAgain"_s);
}

QCoro::Task<> PlannerStore::fetchDatabaseAgainTask()
{
    return m_loadSequence->fetchDatabaseAgain();
}

void PlannerStore::mapBuildInherents()
{
    startDetached(mapBuildInherentsTask(), u"mapBuildInherents"_s);
}

QCoro::Task<> PlannerStore::mapBuildInherentsTask()
{
    return m_loadSequence->mapBuildInherents();
}

} // namespace zarno
