/*
 * Filters the totals rows down to one group and hides those that may fold while their value is 0.
 * Source changes re-run the filter, and the resulting row insertions, removals and resets are
 * passed on as countChanged.
 */
#include "appstate/totalsgroupmodel.h"

#include "appstate/totalsmodel.h"

namespace zarno {

TotalsGroupModel::TotalsGroupModel(QAbstractItemModel &totals, TotalsGroup group, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_group(group)
{
    // A figure that turns 0 or leaves 0 folds a row away or brings it back.
    setDynamicSortFilter(true);
    setSourceModel(&totals);
    // Connected after the source is set, so attaching it does not itself emit countChanged.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TotalsGroupModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TotalsGroupModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TotalsGroupModel::countChanged);
}

QString TotalsGroupModel::title() const
{
    return totalsGroupTitle(m_group);
}

int TotalsGroupModel::count() const
{
    return rowCount();
}

bool TotalsGroupModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (row.data(TotalsModel::GroupRole).toInt() != int(m_group))
        return false;
    // The comparison is exact: a foldable row with value 0.01 stays, even if its text were rounded
    // to zero.
    return !row.data(TotalsModel::FoldsWhenZeroRole).toBool() || row.data(TotalsModel::ValueRole).toDouble() != 0.0;
}

} // namespace zarno
