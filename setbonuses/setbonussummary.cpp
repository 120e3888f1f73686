/*
 * Adds up the set bonuses of a build. summarizeSetBonuses() feeds each position to one
 * SummaryBuilder, which lists the position's globals first, then its sets, and passes both through
 * activate(). That method counts the copies of each bonus power across the whole build and adds
 * the counted ones to m_totals, so the order of the positions decides which copies are marked
 * suppressed. finish() comes last and turns the totals into a list.
 */
#include "setbonuses/setbonussummary.h"

#include "catalogue/boostset.h"
#include "character/build.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace zarno {

namespace {

/// Walks the build in order, applying the rule of five as it meets each bonus power.
class SummaryBuilder
{
public:
    void addPosition(const BuildSlotEntry &position)
    {
        const QString powerLabel = position.power()->label();
        // Sets in the order of their first piece here, each with its distinct pieces.
        QList<std::pair<const BoostSet *, QList<const Boost *>>> setsHere;
        for (const EnhancementSlot *slot : *position.enhancementSlots()) {
            const Boost *boost = slot->boost();
            const auto *set = qobject_cast<const BoostSet *>(boost->parent());
            if (!set || boost->label().isEmpty())
                continue;
            auto it = std::find_if(setsHere.begin(), setsHere.end(), [set](const auto &entry) {
                return entry.first == set;
            });
            if (it == setsHere.end())
                it = setsHere.insert(setsHere.end(), {set, {}});
            if (!it->second.contains(boost))
                it->second.append(boost);
            // Runs for each slot, outside the check for distinct pieces, so a piece slotted twice
            // in a power grants its global twice.
            if (const SetBonus *global = set->globalBonus(boost->value().toLower()))
                m_summary.globals.append({powerLabel, boost->label(), activate(*global)});
        }
        for (const auto &[set, pieces] : std::as_const(setsHere)) {
            SlottedSet slotted{powerLabel, set->label(), int(pieces.size()), {}, {}};
            for (const SetBonus &bonus : set->bonusSteps()) {
                // With 3 distinct pieces, a bonus for 2 to 6 pieces is on and one for 4 to 6 is
                // not.
                if (slotted.pieces < bonus.minBoosts || slotted.pieces > bonus.maxBoosts)
                    continue;
                (bonus.pvp ? slotted.pvpBonuses : slotted.bonuses).append(activate(bonus));
            }
            m_summary.sets.append(slotted);
        }
    }

    [[nodiscard]] SetBonusSummary finish()
    {
        for (auto it = m_totals.cbegin(); it != m_totals.cend(); ++it)
            m_summary.totals.append(it.value());
        // The summary is moved out, so the builder is spent after this call.
        return std::move(m_summary);
    }

private:
    ActiveBonus activate(const SetBonus &bonus)
    {
        ActiveBonus active{bonus.power, bonus.label, {}, false};
        for (const SetBonusEffect &effect : bonus.effects)
            active.effects.append(inGameFigure(bonus.kind, effect));
        // Returning before the count keeps PvP bonuses from using up copies or entering the
        // totals.
        if (bonus.pvp)
            return active;
        // The fifth copy compares 5 > 5 and counts; the sixth compares 6 > 5 and is suppressed.
        active.suppressed = ++m_copies[bonus.power] > countedCopiesLimit;
        if (!active.suppressed) {
            for (const BonusFigure &figure : std::as_const(active.effects)) {
                BonusFigure &total = m_totals[figure.effect];
                total.effect = figure.effect;
                total.unit = figure.unit;
                total.figure += figure.figure;
            }
        }
        return active;
    }

    SetBonusSummary m_summary;
    QHash<QString, int> m_copies;
    QMap<QString, BonusFigure> m_totals;
};

} // namespace

SetBonusSummary summarizeSetBonuses(const Build &build)
{
    SummaryBuilder builder;
    for (const BuildSlotEntry *position : build.buildSlots)
        builder.addPosition(*position);
    for (const BuildSlotEntry *position : build.inherentSlots)
        builder.addPosition(*position);
    return builder.finish();
}

} // namespace zarno
