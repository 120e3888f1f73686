#include "catalogue/archetype.h"
#include "catalogue/boostgroup.h"
#include "catalogue/powerset.h"

#include <algorithm>

namespace zarno {

namespace {

// Re-announces `loaded` whenever a member's own flag or the member list changes.
template<typename Owner, typename Member, typename MemberSignal>
void forwardMemberLoaded(Owner *owner, RecordList<Member> *members, MemberSignal memberLoadedChanged)
{
    const auto connectRows = [=](int first, int last) {
        for (int row = first; row <= last; ++row)
            QObject::connect(members->at(row), memberLoadedChanged, owner, &Owner::loadedChanged, Qt::UniqueConnection);
        Q_EMIT owner->loadedChanged();
    };
    QObject::connect(members, &QAbstractItemModel::rowsInserted, owner, [=](const QModelIndex &, int first, int last) {
        connectRows(first, last);
    });
    QObject::connect(members, &QAbstractItemModel::modelReset, owner, [=] {
        connectRows(0, int(members->size()) - 1);
    });
    QObject::connect(members, &QAbstractItemModel::rowsRemoved, owner, &Owner::loadedChanged);
}

template<typename Members, typename IsLoaded>
bool latchLoaded(bool &latch, const Members &members, IsLoaded isLoaded)
{
    if (latch)
        return true;
    if (members.isEmpty() || !std::all_of(members.begin(), members.end(), isLoaded))
        return false;
    latch = true;
    return true;
}

} // namespace

Powerset::Powerset(QObject *parent)
    : QObject(parent)
{
    forwardMemberLoaded(this, &m_powers, &Power::loadedChanged);
}

Powerset::Powerset(const QString &label, const QString &icon, QObject *parent)
    : Powerset(parent)
{
    m_label = label;
    m_icon = icon;
}

bool Powerset::loaded()
{
    bool latch = m_loadedN;
    const bool answer = latchLoaded(latch, m_powers, [](const Power *power) {
        return power->loaded();
    });
    setLoadedN(latch);
    return answer;
}

BoostGroup::BoostGroup(QObject *parent)
    : QObject(parent)
    , m_boost(new Boost(this))
{
    forwardMemberLoaded(this, &m_boostSets, &BoostSet::loadedChanged);
}

bool BoostGroup::loaded()
{
    bool latch = m_loadedN;
    const bool answer = latchLoaded(latch, m_boostSets, [](const BoostSet *set) {
        return set->loaded();
    });
    setLoadedN(latch);
    return answer;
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
