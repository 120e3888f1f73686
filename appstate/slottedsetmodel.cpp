/*
 * Serves a list of headings, each paired with a child model of bonus lines. setSets chooses
 * between two paths: with unchanged headings it passes the new lines to the existing child models,
 * so the rows and their delegates survive; otherwise it rebuilds the rows inside a model reset.
 */
#include "appstate/slottedsetmodel.h"

#include <algorithm>

namespace zarno {

SlottedSetModel::SlottedSetModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int SlottedSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SlottedSetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case HeadingRole:
        return row.heading;
    case BonusesRole:
        return QVariant::fromValue(row.bonuses);
    default:
        return {};
    }
}

QHash<int, QByteArray> SlottedSetModel::roleNames() const
{
    return {{HeadingRole, "heading"}, {BonusesRole, "bonuses"}};
}

BonusLineModel *SlottedSetModel::bonuses(int row) const
{
    // The row must lie between 0 and rowCount() - 1; it is not checked here.
    return m_rows.at(row).bonuses;
}

bool SlottedSetModel::sameHeadings(const QList<SlottedSetLines> &sets) const
{
    // The four-iterator form also compares lengths, so a match guarantees as many rows as sets,
    // which the index loop in setSets relies on.
    return std::equal(m_rows.cbegin(), m_rows.cend(), sets.cbegin(), sets.cend(), [](const Row &row, const SlottedSetLines &set) {
        return row.heading == set.heading;
    });
}

void SlottedSetModel::setSets(const QList<SlottedSetLines> &sets)
{
    if (sameHeadings(sets)) {
        for (qsizetype k = 0; k < sets.size(); ++k)
            m_rows.at(k).bonuses->setLines(sets.at(k).bonuses);
        return;
    }
    // Remembered because a reset can leave the number of rows as it was, and countChanged is
    // emitted just for a real difference.
    const qsizetype before = m_rows.size();
    beginResetModel();
    // The delegates of the old rows may still hold their bonus models until they are gone.
    for (const Row &row : std::as_const(m_rows))
        row.bonuses->deleteLater();
    m_rows.clear();
    for (const SlottedSetLines &set : sets) {
        auto *bonuses = new BonusLineModel(this);
        bonuses->setLines(set.bonuses);
        m_rows.append(Row{set.heading, bonuses});
    }
    endResetModel();
    if (m_rows.size() != before)
        Q_EMIT countChanged();
}

} // namespace zarno
