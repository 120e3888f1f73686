#include "appstate/buildwatcher.h"

#include "character/build.h"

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

BuildWatcher::BuildWatcher(Build &build, const QList<PositionSignal> &positionSignals, const QList<SlotSignal> &slotSignals, QObject *parent)
    : QObject(parent)
    , m_build(build)
    , m_positionSignals(positionSignals)
    , m_slotSignals(slotSignals)
{
    const auto rewatch = [this] {
        listsChanged();
    };
    QList<QMetaObject::Connection> lasting;
    onListChanges(m_build.buildSlots, this, rewatch, lasting);
    onListChanges(m_build.inherentSlots, this, rewatch, lasting);
    watchBuild();
    markStale();
}

bool BuildWatcher::isStale() const
{
    return m_stale;
}

void BuildWatcher::markRecomputed()
{
    // The records the build holds now are followed from here on; until this recompute the build
    // was stale anyway, whatever they did.
    if (m_listsChanged) {
        m_listsChanged = false;
        watchBuild();
    }
    m_stale = false;
}

void BuildWatcher::listsChanged()
{
    // An import adds hundreds of slots one by one: following them all anew after each would cost
    // the square of their number.
    m_listsChanged = true;
    markStale();
}

void BuildWatcher::watchBuild()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_recordConnections))
        disconnect(connection);
    m_recordConnections.clear();
    const auto stale = [this] {
        markStale();
    };
    const auto rewatch = [this] {
        listsChanged();
    };
    for (const RecordList<BuildSlotEntry> *positions : {&m_build.buildSlots, &m_build.inherentSlots}) {
        for (BuildSlotEntry *position : *positions) {
            for (const PositionSignal positionSignal : std::as_const(m_positionSignals))
                m_recordConnections.append(connect(position, positionSignal, this, stale));
            onListChanges(*position->enhancementSlots(), this, rewatch, m_recordConnections);
            for (EnhancementSlot *slot : *position->enhancementSlots()) {
                for (const SlotSignal slotSignal : std::as_const(m_slotSignals))
                    m_recordConnections.append(connect(slot, slotSignal, this, stale));
            }
        }
    }
}

void BuildWatcher::markStale()
{
    m_stale = true;
    if (m_announcing)
        return;
    m_announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcing = false;
            Q_EMIT settled();
        },
        Qt::QueuedConnection);
}

} // namespace zarno
