/*
 * Keeps the loaded state of a powerset or boost group in step with its members. The constructors
 * wire the member list through latchOnMemberChanges; list changes and the members' own loaded
 * signals then run latchLoaded, which sets the latch once every member is loaded. Nothing here
 * clears it, so an unloaded member added later does not undo it.
 */
#include "catalogue/archetype.h"
#include "catalogue/boostgroup.h"
#include "catalogue/powerset.h"

#include <algorithm>

namespace zarno {

namespace {

// Runs @p latch whenever the member list changes or a member's own flag changes.
template<typename Owner, typename Member, typename MemberSignal>
void latchOnMemberChanges(Owner *owner, RecordList<Member> *members, MemberSignal memberLoadedChanged, void (Owner::*latch)())
{
    // Captures by value because the connections outlive this call. The latch also runs at once,
    // since a member may arrive already loaded.
    const auto connectRows = [=](int first, int last) {
        for (int row = first; row <= last; ++row)
            QObject::connect(members->at(row), memberLoadedChanged, owner, latch, Qt::UniqueConnection);
        (owner->*latch)();
    };
    QObject::connect(members, &QAbstractItemModel::rowsInserted, owner, [=](const QModelIndex &, int first, int last) {
        connectRows(first, last);
    });
    QObject::connect(members, &QAbstractItemModel::modelReset, owner, [=] {
        // An emptied list gives the range 0 to -1, so no row is connected.
        connectRows(0, int(members->size()) - 1);
    });
    // Removing the last unloaded member can complete the rest.
    QObject::connect(members, &QAbstractItemModel::rowsRemoved, owner, latch);
    // The latch is the answer: `loaded` changes exactly when it does.
    QObject::connect(owner, &Owner::loadedNChanged, owner, &Owner::loadedChanged);
}

template<typename Members>
bool everyMemberLoaded(const Members &members)
{
    // all_of is true for an empty list, hence the separate test.
    return !members.isEmpty() && std::all_of(members.begin(), members.end(), [](const auto *member) {
        return member->loaded();
    });
}

} // namespace

Powerset::Powerset(QObject *parent)
    : QObject(parent)
{
    latchOnMemberChanges(this, &m_powers, &Power::loadedChanged, &Powerset::latchLoaded);
}

Powerset::Powerset(const QString &label, const QString &icon, QObject *parent)
    : Powerset(parent)
{
    // Written to the member directly, so construction emits no change signal.
    m_label = label;
    m_icon = icon;
}

void Powerset::latchLoaded()
{
    if (!m_loadedN && everyMemberLoaded(m_powers))
        setLoadedN(true);
}

BoostGroup::BoostGroup(QObject *parent)
    : QObject(parent)
    , m_boost(new Boost(this))
{
    latchOnMemberChanges(this, &m_boostSets, &BoostSet::loadedChanged, &BoostGroup::latchLoaded);
}

void BoostGroup::latchLoaded()
{
    if (!m_loadedN && everyMemberLoaded(m_boostSets))
        setLoadedN(true);
}

bool BoostGroup::isLoaded(const QString &name) const
{
    return std::any_of(m_boostSets.begin(), m_boostSets.end(), [&](const BoostSet *set) {
        return set->value() == name && set->loaded();
    });
}

Archetype::Archetype(QObject *parent)
    : QObject(parent)
{
}

Archetype::Archetype(const QString &label, const QString &icon, QObject *parent)
    : QObject(parent)
{
    m_label = label;
    m_icon = icon;
}

} // namespace zarno
