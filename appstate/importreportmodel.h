#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

namespace zarno {

/**
 * @brief What the last import reported (moved slots, unknown powers or enhancements, dropped slots,
 * levels out of range), one entry a row, for the window's import report. The entries stay until the
 * next import; the view shows them after an import that reported something and again on request.
 */
class ImportReportModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)
    /// The entries, one a line, as "Copy Report" puts them on the clipboard.
    Q_PROPERTY(QString text READ text NOTIFY countChanged FINAL)

public:
    enum Role {
        TextRole = Qt::UserRole + 1, /**< QString: the entry as the player reads it */
    };
    Q_ENUM(Role)

    explicit ImportReportModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString text() const;
    /// Replaces the entries with what an import reported; an import that reported something is
    /// announced (reported()), one that reported nothing only empties the list.
    void setEntries(QStringList entries);

Q_SIGNALS:
    void countChanged();
    /// An import reported entries: the view opens the report.
    void reported();

private:
    QStringList m_entries;
};

} // namespace zarno
