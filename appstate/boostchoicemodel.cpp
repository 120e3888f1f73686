/*
 * Turns a power's accepted enhancements into menu lines: row 0 holds the generic ones, and row n
 * the set at n - 1 in m_sets. Changing the store or the power, or a structural change in one of
 * the followed lists, leads to rebuild(), which works everything out anew inside one model reset.
 * readSets() starts a detached coroutine that fills the sets; it does not touch the rows itself,
 * as a row hands out its set's own list.
 */
#include "appstate/boostchoicemodel.h"

#include "catalogue/datasource.h"
#include "catalogue/detachedtask.h"
#include "catalogue/logging.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

bool isGeneric(const Boost *boost)
{
    return boost->group() == u"generic";
}

/// Reads the unread sets of @p groups in turn, each awaited, so that a menu fills in line by line.
QCoro::Task<> readUnreadSets(QPointer<PlannerStore> store, QList<BoostGroup *> groups)
{
    for (BoostGroup *group : std::as_const(groups)) {
        // Iterates over a copy, because the group's list may change while a read is awaited.
        const QList<BoostSet *> sets = group->boostSets()->toList();
        for (BoostSet *set : sets) {
            // Tested again for each set, since the store may have been destroyed during the
            // previous await.
            if (!store)
                co_return;
            // Also skips a set that something else read while this coroutine was suspended.
            if (set->loaded())
                continue;
            try {
                const QCoro::Task<> reading = store->catalogueLoader().fetchBoostset(set, group->value());
                co_await reading;
            } catch (const DataSourceError &error) {
                // The set's line stays empty; the other sets still fill in.
                qCWarning(catalogueLog).noquote() << u"fetchBoostset %1:"_s.arg(set->value()) << error.what();
            }
        }
    }
}

} // namespace

BoostChoiceModel::BoostChoiceModel(QObject *parent)
    : QAbstractListModel(parent)
{
    rebuild();
}

int BoostChoiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_sets.size()) + 1;
}

QVariant BoostChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Row 0 has no set, so set rows are shifted by one: row 3 shows m_sets.at(2).
    BoostSet *set = index.row() == 0 ? nullptr : m_sets.at(index.row() - 1);
    switch (role) {
    case BoostsRole:
        // The explicit type makes the variant hold the base class pointer that the role promises,
        // not a pointer to the record list.
        return QVariant::fromValue<ObjectListModel *>(set ? set->boosts() : m_generics);
    case SetRole:
        return QVariant::fromValue(set);
    default:
        return {};
    }
}

QHash<int, QByteArray> BoostChoiceModel::roleNames() const
{
    return {{BoostsRole, "boosts"}, {SetRole, "set"}};
}

PlannerStore *BoostChoiceModel::store() const
{
    return m_store;
}

void BoostChoiceModel::setStore(PlannerStore *store)
{
    if (m_store == store)
        return;
    m_store = store;
    rebuild();
    Q_EMIT storeChanged();
}

Power *BoostChoiceModel::power() const
{
    return m_power;
}

void BoostChoiceModel::setPower(Power *power)
{
    if (m_power == power)
        return;
    m_power = power;
    rebuild();
    Q_EMIT powerChanged();
}

void BoostChoiceModel::readSets()
{
    if (!m_store || !m_power)
        return;
    QList<BoostGroup *> unread = acceptedGroups();
    unread.removeIf([](const BoostGroup *group) {
        return group->loaded();
    });
    if (!unread.isEmpty())
        startDetached(readUnreadSets(m_store, unread), u"readSets "_s + m_power->value());
}

// Matches each non-generic enhancement to the first category with the same label, in the order of
// the power's list. Labels A, B, A give the categories A, B; a label without a category adds
// nothing. Empty without a store or a power.
QList<BoostGroup *> BoostChoiceModel::acceptedGroups() const
{
    QList<BoostGroup *> groups;
    if (!m_store || !m_power)
        return groups;
    for (const Boost *boost : *m_power->boosts()) {
        if (isGeneric(boost))
            continue;
        const RecordList<BoostGroup> &all = *m_store->boostGroups();
        const auto named = std::find_if(all.begin(), all.end(), [boost](const BoostGroup *group) {
            return group->label() == boost->label();
        });
        if (named != all.end() && !groups.contains(*named))
            groups.append(*named);
    }
    return groups;
}

void BoostChoiceModel::follow(const ObjectListModel *list)
{
    const auto again = [this] {
        rebuild();
    };
    m_followed.append(connect(list, &ObjectListModel::rowsInserted, this, again));
    m_followed.append(connect(list, &ObjectListModel::rowsRemoved, this, again));
    m_followed.append(connect(list, &ObjectListModel::modelReset, this, again));
}

void BoostChoiceModel::rebuild()
{
    // The old connections go first; otherwise each rebuild would add another set of them and one
    // change would rebuild several times.
    for (const QMetaObject::Connection &connection : std::as_const(m_followed))
        disconnect(connection);
    m_followed.clear();
    beginResetModel();
    QList<Boost *> generics;
    m_sets.clear();
    if (m_power) {
        follow(m_power->boosts());
        for (Boost *boost : *m_power->boosts()) {
            if (isGeneric(boost))
                generics.append(boost);
        }
    }
    // Followed even without a power or a matching category, so that categories arriving later
    // bring their lines in.
    if (m_store)
        follow(m_store->boostGroups());
    for (BoostGroup *group : acceptedGroups()) {
        follow(group->boostSets());
        m_sets.append(group->boostSets()->toList());
    }
    // Refills the same list object, so row 0 keeps its pointer. This list is not followed, so
    // filling it does not start another rebuild.
    m_generics->assign(generics);
    endResetModel();
}

} // namespace zarno
