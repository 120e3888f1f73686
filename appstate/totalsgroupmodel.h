#pragma once

#include "totals/totalsfields.h"

#include <QSortFilterProxyModel>

namespace zarno {

/**
 * @brief The rows of one group of the totals (Status, Movement, ...), for the group's part of the card.
 *
 * Rows that tell nothing while they are 0 (no hold protection, no fly speed) fold away.
 */
class TotalsGroupModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    TotalsGroupModel(QAbstractItemModel &totals, TotalsGroup group, QObject *parent = nullptr);

    [[nodiscard]] QString title() const;
    [[nodiscard]] int count() const;

Q_SIGNALS:
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TotalsGroup m_group;
};

} // namespace zarno
