#pragma once

#include <QList>
#include <QObject>

namespace zarno {

class Build;
class BuildSlotEntry;
class EnhancementSlot;

/**
 * @brief Follows the build's positions and enhancement slots for a model computed from them.
 *
 * A change of a followed property, or of the positions or slots the build holds, marks the build
 * stale at once, so that a model read in between recomputes on the spot; `settled` follows once at
 * the next turn of the event loop, so that an import filling a hundred slots is recomputed once.
 */
class BuildWatcher : public QObject
{
    Q_OBJECT

public:
    using PositionSignal = void (BuildSlotEntry::*)();
    using SlotSignal = void (EnhancementSlot::*)();

    /// Follows @p positionSignals of every position and @p slotSignals of every enhancement slot.
    BuildWatcher(Build &build, const QList<PositionSignal> &positionSignals, const QList<SlotSignal> &slotSignals, QObject *parent);

    [[nodiscard]] bool isStale() const;
    /// Marks the build stale for a change the model follows itself.
    void markStale();
    /// The model has recomputed from the build as it is now.
    void markRecomputed();

Q_SIGNALS:
    /// The build changed since the last turn of the event loop.
    void settled();

private:
    /// Follows every position and slot the build holds now.
    void watchBuild();
    /// The build's positions or slots changed: the build is stale, and followed anew once recomputed.
    void listsChanged();

    Build &m_build;
    QList<PositionSignal> m_positionSignals;
    QList<SlotSignal> m_slotSignals;
    bool m_stale = true;
    bool m_announcing = false;
    bool m_listsChanged = false;
    QList<QMetaObject::Connection> m_recordConnections;
};

} // namespace zarno
