// PlannerStore's catalogue actions: each starts the catalogue loader's or the load sequence's task.

#include "appstate/plannerstore.h"

#include "appstate/loadsequence.h"
#include "catalogue/catalogueloader.h"
#include "catalogue/detachedtask.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

// Hands the loader's task to startDetached and does not await it, so a caller cannot take the
// boosts as fetched when this returns. The text names the task.
void PlannerStore::fetchBoosts()
{
    startDetached(m_catalogueLoader->fetchBoosts(), u"fetchBoosts"_s);
}

void PlannerStore::fetchBoostsets(int mode)
{
    startDetached(m_catalogueLoader->fetchBoostsets(mode), u"fetchBoostsets"_s);
}

// A null set starts nothing.
void PlannerStore::fetchBoostset(BoostSet *set, const QString &group)
{
    if (set)
        startDetached(m_catalogueLoader->fetchBoostset(set, group), u"fetchBoostset"_s);
}

void PlannerStore::fetchPowerset(Powerset *powerset, int mode)
{
    // The powerset's value goes into the task's name, so that fetches of different powersets can
    // be told apart.
    if (powerset)
        startDetached(m_catalogueLoader->fetchPowerset(powerset, mode), u"fetchPowerset "_s + powerset->value());
}

// Choosing a loaded powerset again starts nothing. fetchPowerset has no such check and starts a
// task on each call with a powerset.
void PlannerStore::loadChosenPowerset(Powerset *powerset)
{
    // Placeholders ("Select ...") have no value and nothing to read.
    if (powerset && !powerset->value().isEmpty() && !powerset->loaded())
        fetchPowerset(powerset, 1);
}

void PlannerStore::fetchPower(Power *power)
{
    if (power)
        startDetached(m_catalogueLoader->fetchPower(power), u"fetchPower "_s + power->value());
}

// Calls the loader directly, without startDetached, because no task comes back to be run.
void PlannerStore::setPowersetIcon(Powerset *powerset)
{
    if (powerset)
        m_catalogueLoader->setPowersetIcon(powerset);
}

void PlannerStore::fetchArchetypes()
{
    startDetached(m_catalogueLoader->fetchArchetypes(), u"fetchArchetypes"_s);
}

void PlannerStore::fetchPowersets(int mode)
{
    startDetached(m_catalogueLoader->fetchPowersets(mode), u"fetchPowersets"_s);
}

void PlannerStore::fetchEpics()
{
    startDetached(m_catalogueLoader->fetchEpics(), u"fetchEpics"_s);
}

void PlannerStore::fetchPools()
{
    startDetached(m_catalogueLoader->fetchPools(), u"fetchPools"_s);
}

void PlannerStore::fetchInherents()
{
    startDetached(m_catalogueLoader->fetchInherents(), u"fetchInherents"_s);
}

// This and the next two actions take their task from the load sequence, not from the catalogue
// loader.
void PlannerStore::fetchDatabase()
{
    startDetached(m_loadSequence->fetchDatabase(), u"fetchDatabase"_s);
}

void PlannerStore::fetchDatabaseAgain()
{
    startDetached(m_loadSequence->fetchDatabaseAgain(), u"fetchDatabaseAgain"_s);
}

void PlannerStore::mapBuildInherents()
{
    startDetached(m_loadSequence->mapBuildInherents(), u"mapBuildInherents"_s);
}

} // namespace zarno
