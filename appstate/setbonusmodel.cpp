/*
 * Keeps four list models of display lines in step with the set bonuses of a build. The watcher's
 * settled signal runs refreshModels, which fetches the bonuses through summary(), turns each part
 * into text with the helpers below and hands the lines to the models before it emits changed. The
 * summary is a cache shared with outside callers: whoever reads it first while the watcher is
 * stale triggers the recompute.
 */
#include "appstate/setbonusmodel.h"

#include "appstate/buildwatcher.h"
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

/// "Bonus: Effect +figure, ...", or the label alone, marked when the game leaves the copy out.
QString bonusText(const ActiveBonus &bonus)
{
    // A bonus without figures gives an empty string here, which selects the bare label and avoids
    // a dangling colon.
    const QString effects = effectsText(bonus.effects);
    const QString text = effects.isEmpty() ? bonus.label : bonus.label + u": "_s + effects;
    return bonus.suppressed ? text + u' ' + SetBonusModel::tr("(not counted: more than five copies)") : text;
}

QString powerAnd(const QString &power, const QString &what)
{
    return power + u" \u2013 "_s + what;
}

QList<BonusLine> bonusLines(const QList<ActiveBonus> &bonuses)
{
    QList<BonusLine> lines;
    lines.reserve(bonuses.size());
    for (const ActiveBonus &bonus : bonuses)
        lines.append(BonusLine{bonusText(bonus), bonus.suppressed});
    return lines;
}

QList<SlottedSetLines> setLines(const QList<SlottedSet> &sets)
{
    QList<SlottedSetLines> lines;
    lines.reserve(sets.size());
    for (const SlottedSet &set : sets) {
        // The singular needs its own string, since the pattern would give "1 pieces".
        const QString pieces = set.pieces == 1 ? SetBonusModel::tr("1 piece") : SetBonusModel::tr("%1 pieces").arg(set.pieces);
        lines.append(SlottedSetLines{powerAnd(set.powerLabel, set.setLabel) + u" ("_s + pieces + u')', bonusLines(set.bonuses)});
    }
    return lines;
}

QList<BonusLine> globalLines(const QList<GlobalBonus> &globals)
{
    QList<BonusLine> lines;
    lines.reserve(globals.size());
    for (const GlobalBonus &global : globals)
        lines.append(BonusLine{powerAnd(global.powerLabel, bonusText(global.bonus)), global.bonus.suppressed});
    return lines;
}

/// PvP bonuses count nowhere, so none is struck through.
QList<BonusLine> pvpLines(const QList<SlottedSet> &sets)
{
    QList<BonusLine> lines;
    // No reserve here: the line count is the sum of the PvP bonuses over the sets, and a set
    // without any adds none.
    for (const SlottedSet &set : sets) {
        for (const ActiveBonus &bonus : set.pvpBonuses)
            lines.append(BonusLine{powerAnd(set.powerLabel, set.setLabel) + u": "_s + bonusText(bonus), false});
    }
    return lines;
}

QList<BonusLine> totalLines(const QList<BonusFigure> &totals)
{
    QList<BonusLine> lines;
    lines.reserve(totals.size());
    for (const BonusFigure &total : totals)
        lines.append(BonusLine{total.effect + u' ' + formatFigure(total), false});
    return lines;
}

} // namespace

// The watcher and the models are children of this object and are deleted with it. The models get
// their lines in refreshModels, not here.
SetBonusModel::SetBonusModel(Build &build, QObject *parent)
    : QObject(parent)
    , m_build(build)
    , m_watcher(new BuildWatcher(build, {&BuildSlotEntry::powerChanged}, {&EnhancementSlot::boostChanged}, this))
    , m_sets(new SlottedSetModel(this))
    , m_globals(new BonusLineModel(this))
    , m_pvpBonuses(new BonusLineModel(this))
    , m_totals(new BonusLineModel(this))
{
    connect(m_watcher, &BuildWatcher::settled, this, &SetBonusModel::refreshModels);
}

const SetBonusSummary &SetBonusModel::summary() const
{
    // Marking comes after the assignment, so later reads return the cached summary until the next
    // change. Callers get a reference to the member, whose content the next recompute replaces.
    if (m_watcher->isStale()) {
        m_summary = summarizeSetBonuses(m_build);
        m_watcher->markRecomputed();
    }
    return m_summary;
}

void SetBonusModel::refreshModels()
{
    // A reader may already have recomputed the summary by now. The models are filled all the same,
    // because nothing else in this class feeds them.
    const SetBonusSummary &bonuses = summary();
    m_sets->setSets(setLines(bonuses.sets));
    m_globals->setLines(globalLines(bonuses.globals));
    m_pvpBonuses->setLines(pvpLines(bonuses.sets));
    m_totals->setLines(totalLines(bonuses.totals));
    // Emitted last, so that a receiver finds all four models filled from the same summary.
    Q_EMIT changed();
}

SlottedSetModel *SetBonusModel::sets() const
{
    return m_sets;
}

BonusLineModel *SetBonusModel::globals() const
{
    return m_globals;
}

BonusLineModel *SetBonusModel::pvpBonuses() const
{
    return m_pvpBonuses;
}

BonusLineModel *SetBonusModel::totals() const
{
    return m_totals;
}

} // namespace zarno
