#include "appstate/totalsmodel.h"

#include "appstate/powerfigurestext.h"
#include "character/build.h"
#include "character/selection.h"
#include "totals/totalscalculator.h"

namespace zarno {

namespace {

/// Connects each list's structural changes to @p slot.
template<typename Slot>
void onListChanges(const ObjectListModel &list, QObject *receiver, Slot slot, QList<QMetaObject::Connection> &connections)
{
    connections.append(QObject::connect(&list, &ObjectListModel::rowsInserted, receiver, slot));
    connections.append(QObject::connect(&list, &ObjectListModel::rowsRemoved, receiver, slot));
    connections.append(QObject::connect(&list, &ObjectListModel::modelReset, receiver, slot));
}

} // namespace

TotalsModel::TotalsModel(Build &build, Catalogue &catalogue, Selection &selection, QObject *parent)
    : QAbstractListModel(parent)
    , m_build(build)
    , m_catalogue(catalogue)
    , m_selection(selection)
{
    const auto rewatch = [this] {
        watchBuild();
    };
    const auto stale = [this] {
        markStale();
    };
    QList<QMetaObject::Connection> lasting;
    onListChanges(m_build.buildSlots, this, rewatch, lasting);
    onListChanges(m_build.inherentSlots, this, rewatch, lasting);
    onListChanges(m_build.accolades, this, stale, lasting);
    connect(&m_build, &Build::incarnatesChanged, this, stale);
    connect(&m_selection, &Selection::archetypeModelChanged, this, stale);
    recomputeIfStale();
    watchBuild();
}

void TotalsModel::watchBuild()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_recordConnections))
        disconnect(connection);
    m_recordConnections.clear();
    const auto stale = [this] {
        markStale();
    };
    for (const RecordList<BuildSlotEntry> *positions : {&m_build.buildSlots, &m_build.inherentSlots}) {
        for (BuildSlotEntry *position : *positions) {
            m_recordConnections.append(connect(position, &BuildSlotEntry::powerChanged, this, stale));
            m_recordConnections.append(connect(position, &BuildSlotEntry::statIncludeChanged, this, stale));
            onListChanges(
                *position->enhancementSlots(), this,
                [this] {
                    watchBuild();
                },
                m_recordConnections);
            for (EnhancementSlot *slot : *position->enhancementSlots()) {
                m_recordConnections.append(connect(slot, &EnhancementSlot::boostChanged, this, stale));
                m_recordConnections.append(connect(slot, &EnhancementSlot::ioLevelChanged, this, stale));
                m_recordConnections.append(connect(slot, &EnhancementSlot::relativeLevelChanged, this, stale));
                m_recordConnections.append(connect(slot, &EnhancementSlot::gradeChanged, this, stale));
            }
        }
    }
    markStale();
}

void TotalsModel::markStale()
{
    m_stale = true;
    if (m_announcing)
        return;
    m_announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcing = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void TotalsModel::refresh()
{
    const QList<TotalsRow> before = m_rows;
    recomputeIfStale();
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (row < before.size() && before.at(row) == m_rows.at(row))
            continue;
        first = first < 0 ? row : first;
        last = row;
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(first), index(last));
    Q_EMIT changed();
}

void TotalsModel::recomputeIfStale() const
{
    if (!m_stale)
        return;
    m_totals = computeBuildTotals(m_build, m_selection.archetypeModel(), m_catalogue);
    m_rows = totalsRows(m_totals);
    // Built once per change: every build row and power tooltip reads it.
    m_powerFigures.clear();
    for (const PowerFigures &figures : m_totals.powers)
        m_powerFigures.insert(figures.power.toLower(), powerFiguresText(figures));
    m_stale = false;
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
        return row.cap > 0.0 ? row.mark / row.cap : 0.0;
    case Qt::DisplayRole:
    case AccessibleTextRole:
        return row.accessibleText();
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
    };
}

QVariantMap TotalsModel::powerFigures() const
{
    recomputeIfStale();
    return m_powerFigures;
}

} // namespace zarno
