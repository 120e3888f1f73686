#pragma once

#include "appstate/totalsrows.h"
#include "totals/buildtotals.h"

#include <QAbstractListModel>
#include <QVariantMap>

namespace zarno {

class Build;
class BuildWatcher;
class Catalogue;
class Selection;
class TotalsGroupModel;

/**
 * @brief The build's totals as rows for the totals card, and each placed power's figures for its tooltip.
 *
 * Recomputed like the set bonuses: every change of the build's positions, slots, enhancement levels,
 * "Include In Totals" switches, incarnates, accolades or archetype marks the totals stale, and the
 * next turn of the event loop recomputes them once and announces the rows that changed.
 */
class TotalsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount CONSTANT FINAL)
    /// Tooltip lines per placed power, by its full name in lower case ("pool.speed.hasten").
    Q_PROPERTY(QVariantMap powerFigures READ powerFigures NOTIFY changed FINAL)
    /// How many groups the rows come in: group(0) to group(groupCount - 1).
    Q_PROPERTY(int groupCount READ groupCount CONSTANT FINAL)

public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        FigureRole,
        ValueRole,
        CapRole,
        UncappedFigureRole,
        CappedRole,
        FractionRole,
        MarkFractionRole,
        AccessibleTextRole,
        /// The TotalsGroup, as a number.
        GroupRole,
        FoldsWhenZeroRole,
    };
    Q_ENUM(Role)

    TotalsModel(Build &build, Catalogue &catalogue, Selection &selection, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const BuildTotals &totals() const;
    [[nodiscard]] QVariantMap powerFigures() const;
    [[nodiscard]] int groupCount() const;
    /// The rows of the group @p index (a TotalsGroup), in the order players read the groups.
    Q_INVOKABLE [[nodiscard]] zarno::TotalsGroupModel *group(int index) const;

Q_SIGNALS:
    /// The totals were recomputed after a change of the build.
    void changed();

private:
    void refresh();
    void recomputeIfStale() const;

    Build &m_build;
    Catalogue &m_catalogue;
    Selection &m_selection;
    mutable BuildTotals m_totals;
    mutable QList<TotalsRow> m_rows;
    /// The rows as the views last heard of them.
    QList<TotalsRow> m_announcedRows;
    mutable QVariantMap m_powerFigures;
    BuildWatcher *m_watcher;
    QList<TotalsGroupModel *> m_groups;
};

} // namespace zarno
