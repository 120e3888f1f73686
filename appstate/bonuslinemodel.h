#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace zarno {

/** @brief One line of the set bonus view: its text as shown, and whether the game leaves it out. */
struct BonusLine {
    QString line;
    /// A copy past the fifth of one bonus power: shown dimmed and struck through.
    bool suppressed = false;

    friend bool operator==(const BonusLine &, const BonusLine &) = default;
};

/**
 * @brief Lines of bonuses for a list of the set bonus view (a set's bonuses, the globals, the PvP
 * bonuses, the totals); replaced whole when the set bonuses are recomputed.
 */
class BonusLineModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)

public:
    enum Role {
        LineRole = Qt::UserRole + 1, /**< QString: the text of the line, effects included */
        SuppressedRole, /**< bool: whether the game leaves this copy out */
    };
    Q_ENUM(Role)

    explicit BonusLineModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<BonusLine> &lines() const;
    /// Resets the model when @p lines differ from the ones it holds; otherwise does nothing.
    void setLines(QList<BonusLine> lines);

Q_SIGNALS:
    void countChanged();

private:
    QList<BonusLine> m_lines;
};

} // namespace zarno
