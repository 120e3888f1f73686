#include "appstate/setbonusmodel.h"

#include "character/build.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

QString effectsText(const QList<BonusFigure> &effects)
{
    QStringList parts;
    for (const BonusFigure &figure : effects)
        parts.append(figure.effect + u' ' + formatFigure(figure));
    return parts.join(u", "_s);
}

QVariantMap bonusEntry(const ActiveBonus &bonus)
{
    return {{u"label"_s, bonus.label}, {u"effects"_s, effectsText(bonus.effects)}, {u"suppressed"_s, bonus.suppressed}};
}

QVariantList bonusEntries(const QList<ActiveBonus> &bonuses)
{
    QVariantList entries;
    entries.reserve(bonuses.size());
    for (const ActiveBonus &bonus : bonuses)
        entries.append(bonusEntry(bonus));
    return entries;
}

/// Connects each list's structural changes to @p slot.
template<typename Slot>
void onListChanges(const ObjectListModel &list, QObject *receiver, Slot slot, QList<QMetaObject::Connection> &connections)
{
    connections.append(QObject::connect(&list, &ObjectListModel::rowsInserted, receiver, slot));
    connections.append(QObject::connect(&list, &ObjectListModel::rowsRemoved, receiver, slot));
    connections.append(QObject::connect(&list, &ObjectListModel::modelReset, receiver, slot));
}

} // namespace

SetBonusModel::SetBonusModel(Build &build, QObject *parent)
    : QObject(parent)
    , m_build(build)
{
    QList<QMetaObject::Connection> lasting;
    onListChanges(
        m_build.buildSlots, this,
        [this] {
            watchBuild();
        },
        lasting);
    onListChanges(
        m_build.inherentSlots, this,
        [this] {
            watchBuild();
        },
        lasting);
    watchBuild();
}

void SetBonusModel::watchBuild()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_recordConnections))
        disconnect(connection);
    m_recordConnections.clear();
    const auto recompute = [this] {
        markStale();
    };
    for (const RecordList<BuildSlotEntry> *positions : {&m_build.buildSlots, &m_build.inherentSlots}) {
        for (BuildSlotEntry *position : *positions) {
            m_recordConnections.append(connect(position, &BuildSlotEntry::powerChanged, this, recompute));
            onListChanges(
                *position->enhancementSlots(), this,
                [this] {
                    watchBuild();
                },
                m_recordConnections);
            for (EnhancementSlot *slot : *position->enhancementSlots())
                m_recordConnections.append(connect(slot, &EnhancementSlot::boostChanged, this, recompute));
        }
    }
    markStale();
}

void SetBonusModel::markStale()
{
    m_stale = true;
    if (m_announcing)
        return;
    m_announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcing = false;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

const SetBonusSummary &SetBonusModel::summary() const
{
    if (m_stale) {
        m_summary = summarizeSetBonuses(m_build);
        m_stale = false;
    }
    return m_summary;
}

QVariantList SetBonusModel::sets() const
{
    QVariantList entries;
    entries.reserve(summary().sets.size());
    for (const SlottedSet &set : summary().sets) {
        entries.append(QVariantMap{{u"power"_s, set.powerLabel}, {u"set"_s, set.setLabel}, {u"pieces"_s, set.pieces}, {u"bonuses"_s, bonusEntries(set.bonuses)},
            {u"pvpBonuses"_s, bonusEntries(set.pvpBonuses)}});
    }
    return entries;
}

QVariantList SetBonusModel::globals() const
{
    QVariantList entries;
    entries.reserve(summary().globals.size());
    for (const GlobalBonus &global : summary().globals) {
        QVariantMap entry = bonusEntry(global.bonus);
        entry.insert(u"power"_s, global.powerLabel);
        entry.insert(u"piece"_s, global.pieceLabel);
        entries.append(entry);
    }
    return entries;
}

QVariantList SetBonusModel::totals() const
{
    QVariantList entries;
    entries.reserve(summary().totals.size());
    for (const BonusFigure &total : summary().totals)
        entries.append(QVariantMap{{u"effect"_s, total.effect}, {u"figure"_s, formatFigure(total)}});
    return entries;
}

} // namespace zarno
