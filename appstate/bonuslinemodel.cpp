/*
 * Serves a list of bonus lines to a view; setLines() is the one place where the rows change, and
 * the reading methods work straight from the same list.
 */
#include "appstate/bonuslinemodel.h"

namespace zarno {

BonusLineModel::BonusLineModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int BonusLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant BonusLineModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BonusLine &line = m_lines.at(index.row());
    switch (role) {
    case LineRole:
        return line.line;
    case SuppressedRole:
        return line.suppressed;
    default:
        return {};
    }
}

QHash<int, QByteArray> BonusLineModel::roleNames() const
{
    return {{LineRole, "line"}, {SuppressedRole, "suppressed"}};
}

const QList<BonusLine> &BonusLineModel::lines() const
{
    return m_lines;
}

void BonusLineModel::setLines(QList<BonusLine> lines)
{
    // Equal lines end here, so a recomputation with the same outcome does not make the view
    // rebuild its rows.
    if (lines == m_lines)
        return;
    // Taken before the move, since countChanged() is due only when the number of rows differs.
    const qsizetype before = m_lines.size();
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
    if (m_lines.size() != before)
        Q_EMIT countChanged();
}

} // namespace zarno
