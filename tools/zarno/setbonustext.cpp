/*
 * Formats a finished set bonus summary as indented plain text in four sections. The headings are
 * written even when a section has no entries. Nothing is added up here: the totals come from the
 * summary, and bonuses marked as suppressed are still listed, with a remark.
 */
#include "setbonustext.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

namespace {

// Gives "label: effect figure, effect figure"; without effects the colon is left out too.
QString bonusLine(const ActiveBonus &bonus)
{
    QStringList effects;
    for (const BonusFigure &figure : bonus.effects)
        effects.append(figure.effect + u' ' + formatFigure(figure));
    QString line = bonus.label;
    if (!effects.isEmpty())
        line += u": "_s + effects.join(u", "_s);
    if (bonus.suppressed)
        line += u" (not counted: more than five copies)"_s;
    return line;
}

} // namespace

void printSetBonuses(QTextStream &out, const SetBonusSummary &summary)
{
    out << "set bonuses:\n";
    for (const SlottedSet &set : summary.sets) {
        out << "  " << set.powerLabel << " - " << set.setLabel << " (" << set.pieces << (set.pieces == 1 ? " piece)\n" : " pieces)\n");
        for (const ActiveBonus &bonus : set.bonuses)
            out << "    " << bonusLine(bonus) << '\n';
    }
    out << "global bonuses:\n";
    for (const GlobalBonus &global : summary.globals)
        out << "  " << global.powerLabel << " - " << bonusLine(global.bonus) << '\n';
    out << "pvp zones only:\n";
    // A second pass over the same sets keeps the PvP bonuses out of the first section; each line
    // names its power and set itself.
    for (const SlottedSet &set : summary.sets) {
        for (const ActiveBonus &bonus : set.pvpBonuses)
            out << "  " << set.powerLabel << " - " << set.setLabel << ": " << bonusLine(bonus) << '\n';
    }
    out << "totals:\n";
    for (const BonusFigure &total : summary.totals)
        out << "  " << total.effect << ' ' << formatFigure(total) << '\n';
}

} // namespace zarno::cli
