#include "ui/buildcard/boostsetreader.h"

#include "catalogue/datasource.h"
#include "catalogue/detachedtask.h"
#include "host/logging.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The first group labelled @p label that still has unread sets, or nullptr.
BoostGroup *unreadGroup(PlannerStore &store, const QString &label)
{
    for (BoostGroup *group : *store.boostGroups()) {
        if (group->label() == label && !group->loaded())
            return group;
    }
    return nullptr;
}

QCoro::Task<> readSets(QPointer<PlannerStore> store, QPointer<Power> power)
{
    if (!store || !power)
        co_return;
    // The categories first: the reads below may take turns with other work that changes nothing here.
    QList<BoostGroup *> groups;
    for (Boost *boost : *power->boosts()) {
        if (boost->group() == u"generic")
            continue;
        if (BoostGroup *group = unreadGroup(*store, boost->label()); group && !groups.contains(group))
            groups.append(group);
    }
    for (BoostGroup *group : std::as_const(groups)) {
        const QList<BoostSet *> sets = group->boostSets()->toList();
        for (BoostSet *set : sets) {
            if (!store)
                co_return;
            if (set->loaded())
                continue;
            try {
                const QCoro::Task<> reading = store->catalogueLoader().fetchBoostset(set, group->value());
                co_await reading;
            } catch (const DataSourceError &error) {
                // The set's line stays empty; the other sets still fill in.
                qCWarning(uiLog).noquote() << u"fetchBoostset %1:"_s.arg(set->value()) << error.what();
            }
        }
    }
}

} // namespace

BoostSetReader::BoostSetReader(QObject *parent)
    : QObject(parent)
{
}

PlannerStore *BoostSetReader::store() const
{
    return m_store;
}

void BoostSetReader::setStore(PlannerStore *store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
}

void BoostSetReader::readSetsOf(Power *power)
{
    if (m_store && power)
        startDetached(readSets(m_store, power), u"readSetsOf "_s + power->value());
}

} // namespace zarno
