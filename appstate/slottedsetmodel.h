#pragma once

#include "appstate/bonuslinemodel.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace zarno {

/** @brief What the set bonus view shows of one set slotted in one power. */
struct SlottedSetLines {
    /// "Power – Set (2 pieces)".
    QString heading;
    QList<BonusLine> bonuses;
};

/**
 * @brief The sets slotted in the build's powers, each with a heading and a model of its bonus lines.
 *
 * A recompute that keeps the same headings in the same order only refreshes the bonus models that
 * changed; any other change resets the list.
 */
class SlottedSetModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)

public:
    enum Role {
        HeadingRole = Qt::UserRole + 1, /**< QString: the power, the set and how many of its pieces */
        BonusesRole, /**< BonusLineModel *: the bonuses those pieces turn on, owned by this model */
    };
    Q_ENUM(Role)

    explicit SlottedSetModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// The bonus lines of row @p row.
    [[nodiscard]] BonusLineModel *bonuses(int row) const;
    void setSets(const QList<SlottedSetLines> &sets);

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        QString heading;
        BonusLineModel *bonuses;
    };

    [[nodiscard]] bool sameHeadings(const QList<SlottedSetLines> &sets) const;

    QList<Row> m_rows;
};

} // namespace zarno
