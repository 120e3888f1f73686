/*
 * Caches the computed totals of a build, the rows made from them and the tooltip text per power,
 * and serves them to views. Changes only mark the watcher stale; the recompute happens at the next
 * read or in refresh, whichever comes first. Because a read can run ahead of the notification,
 * refresh compares the rows with the last announced ones to decide what to report.
 */
#include "appstate/totalsmodel.h"

#include "appstate/buildwatcher.h"
#include "appstate/powerfigurestext.h"
#include "appstate/totalsgroupmodel.h"
#include "character/build.h"
#include "character/selection.h"
#include "totals/totalscalculator.h"

namespace zarno {

TotalsModel::TotalsModel(Build &build, Catalogue &catalogue, Selection &selection, QObject *parent)
    : QAbstractListModel(parent)
    , m_build(build)
    , m_catalogue(catalogue)
    , m_selection(selection)
    , m_watcher(new BuildWatcher(build, {&BuildSlotEntry::powerChanged, &BuildSlotEntry::statIncludeChanged},
          {&EnhancementSlot::boostChanged, &EnhancementSlot::ioLevelChanged, &EnhancementSlot::relativeLevelChanged, &EnhancementSlot::gradeChanged}, this))
{
    // The watcher is given signals of positions and slots; accolades, incarnates and the archetype
    // are further inputs of the totals and have to mark it stale themselves.
    const auto stale = [this] {
        m_watcher->markStale();
    };
    connect(&m_build.accolades, &ObjectListModel::rowsInserted, this, stale);
    connect(&m_build.accolades, &ObjectListModel::rowsRemoved, this, stale);
    connect(&m_build.accolades, &ObjectListModel::modelReset, this, stale);
    connect(&m_build, &Build::incarnatesChanged, this, stale);
    connect(&m_selection, &Selection::archetypeModelChanged, this, stale);
    connect(m_watcher, &BuildWatcher::settled, this, &TotalsModel::refresh);
    // The rows exist from the start; the first turn of the event loop recomputes them like any change.
    recomputeIfStale();
    // Taking the first rows as announced makes the first refresh report just what differs from
    // them.
    m_announcedRows = m_rows;
    m_watcher->markStale();
    // Created in the order of the enum values, so that group(index) finds the group with that
    // number.
    for (int group = 0; group < totalsGroupCount; ++group)
        m_groups.append(new TotalsGroupModel(*this, TotalsGroup(group), this));
}

void TotalsModel::refresh()
{
    // Against what was announced, not what was computed: a read while the build was stale has
    // recomputed the rows already, and its change is still owed to the views.
    recomputeIfStale();
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (row < m_announcedRows.size() && m_announcedRows.at(row) == m_rows.at(row))
            continue;
        // One range covers all differences: if rows 2 and 5 changed, dataChanged spans 2 to 5,
        // including the unchanged rows between them.
        first = first < 0 ? row : first;
        last = row;
    }
    m_announcedRows = m_rows;
    if (first >= 0)
        Q_EMIT dataChanged(index(first), index(last));
    // Emitted even when no row differs, because the power figures, which use this signal as their
    // notifier, can change on their own.
    Q_EMIT changed();
}

// Rebuilds the totals, the rows and the power figures together, so that they describe the same
// state of the build. It is const, with mutable caches, because the const getters call it.
void TotalsModel::recomputeIfStale() const
{
    if (!m_watcher->isStale())
        return;
    m_totals = computeBuildTotals(m_build, m_selection.archetypeModel(), m_catalogue);
    m_rows = totalsRows(m_totals);
    // Built once per change: every build row and power tooltip reads it.
    m_powerFigures.clear();
    // Lookups have to use the lower-case name as well. Were two entries to share a name, the later
    // one would replace the earlier.
    for (const PowerFigures &figures : m_totals.powers)
        m_powerFigures.insert(figures.power.toLower(), powerFiguresText(figures));
    m_watcher->markRecomputed();
}

const BuildTotals &TotalsModel::totals() const
{
    recomputeIfStale();
    return m_totals;
}

int TotalsModel::rowCount(const QModelIndex &parent) const
{
    // The rows are fixed; only their figures change.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TotalsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Views may thus see new figures before dataChanged arrives; refresh still sends it
    // afterwards.
    recomputeIfStale();
    const TotalsRow &row = m_rows.at(index.row());
    switch (role) {
    case LabelRole:
        return row.label;
    case FigureRole:
        return row.figure;
    case ValueRole:
        return row.value;
    case CapRole:
        return row.cap;
    case UncappedFigureRole:
        return row.uncappedFigure;
    case CappedRole:
        return row.capped;
    case FractionRole:
        return row.fraction();
    case MarkFractionRole:
        // The mark's place along the bar: a mark of 45 under a cap of 90 gives 0.5. Without a cap
        // there is no bar to place it on, and the test avoids dividing by zero.
        return row.cap > 0.0 ? row.mark / row.cap : 0.0;
    case Qt::DisplayRole:
    case AccessibleTextRole:
        return row.accessibleText();
    case GroupRole:
        return int(row.group);
    case FoldsWhenZeroRole:
        return row.foldsWhenZero;
    default:
        return {};
    }
}

QHash<int, QByteArray> TotalsModel::roleNames() const
{
    return {
        {LabelRole, "label"},
        {FigureRole, "figure"},
        {ValueRole, "value"},
        {CapRole, "cap"},
        {UncappedFigureRole, "uncappedFigure"},
        {CappedRole, "capped"},
        {FractionRole, "fraction"},
        {MarkFractionRole, "markFraction"},
        {AccessibleTextRole, "accessibleText"},
        {GroupRole, "group"},
        {FoldsWhenZeroRole, "foldsWhenZero"},
    };
}

int TotalsModel::groupCount() const
{
    return int(m_groups.size());
}

TotalsGroupModel *TotalsModel::group(int index) const
{
    // An index out of range yields a null pointer.
    return m_groups.value(index);
}

QVariantMap TotalsModel::powerFigures() const
{
    recomputeIfStale();
    return m_powerFigures;
}

} // namespace zarno
