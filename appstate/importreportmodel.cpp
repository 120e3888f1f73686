/*
 * Holds the entries of an import report as rows and as one text; setEntries() replaces them and
 * decides separately whether the rows changed and whether to announce a report.
 */
#include "appstate/importreportmodel.h"

namespace zarno {

ImportReportModel::ImportReportModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ImportReportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant ImportReportModel::data(const QModelIndex &index, int role) const
{
    if (role != TextRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_entries.at(index.row());
}

QHash<int, QByteArray> ImportReportModel::roleNames() const
{
    return {{TextRole, "text"}};
}

QString ImportReportModel::text() const
{
    // Each entry ends in a line break, the last included: "a" and "b" give "a\nb\n". No entries
    // give an empty string, not a lone break.
    return m_entries.isEmpty() ? QString() : m_entries.join(u'\n') + u'\n';
}

void ImportReportModel::setEntries(QStringList entries)
{
    const bool changed = entries != m_entries;
    if (changed) {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
        // Emitted even when the number of rows stays the same, because the text property shares
        // this signal.
        Q_EMIT countChanged();
    }
    // Outside the comparison above, so a second import with identical entries is announced again.
    if (!m_entries.isEmpty())
        Q_EMIT reported();
}

} // namespace zarno
