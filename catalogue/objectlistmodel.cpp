/*
 * Serves a flat list of record pointers to views. Reads go straight to the list; changes run
 * through three mutators, which bracket them with the model's begin and end calls. The count is
 * announced last, once the model is consistent again.
 */
#include "catalogue/objectlistmodel.h"

namespace zarno {

int ObjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_objects.size());
}

QVariant ObjectListModel::data(const QModelIndex &index, int role) const
{
    if (role != RecordRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_objects.at(index.row()));
}

QHash<int, QByteArray> ObjectListModel::roleNames() const
{
    return {{RecordRole, QByteArrayLiteral("record")}};
}

int ObjectListModel::count() const
{
    return int(m_objects.size());
}

QObject *ObjectListModel::get(int row) const
{
    return row >= 0 && row < m_objects.size() ? m_objects.at(row) : nullptr;
}

void ObjectListModel::insertObject(qsizetype row, QObject *object)
{
    beginInsertRows({}, int(row), int(row));
    m_objects.insert(row, object);
    // Raised before endInsertRows(), so that a slot on rowsInserted already sees the new revision.
    ++m_revision;
    endInsertRows();
    Q_EMIT countChanged();
}

void ObjectListModel::removeObjectAt(qsizetype row)
{
    beginRemoveRows({}, int(row), int(row));
    m_objects.removeAt(row);
    ++m_revision;
    endRemoveRows();
    Q_EMIT countChanged();
}

void ObjectListModel::assignObjects(QList<QObject *> objects)
{
    // Compared before the move replaces the old list: three records for three others reset the
    // model without countChanged.
    const bool countChanges = objects.size() != m_objects.size();
    beginResetModel();
    m_objects = std::move(objects);
    ++m_revision;
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

} // namespace zarno
