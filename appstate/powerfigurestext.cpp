/*
 * Turns figures that were computed elsewhere into lines of text and joins them with newlines,
 * leaving out lines that have nothing to tell. Recharge and endurance cost come first, then the
 * values by type, then the damage details and a note for a power outside the totals. The lines by
 * type share one template that takes its number format as a function, so damage prints as plain
 * numbers, defense and resistance as percentages.
 */
#include "appstate/powerfigurestext.h"

#include "appstate/totalsrows.h"
#include "totals/buildtotals.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The position is the type's index in the figure arrays: 0 is Smashing, 8 is Melee. A reordering
// here would put the wrong names on the figures.
constexpr std::array<const char16_t *, defenseTypeCount> typeNames{
    u"Smashing", u"Lethal", u"Fire", u"Cold", u"Energy", u"Negative", u"Psionic", u"Toxic", u"Melee", u"Ranged", u"AoE"};

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

/// "Damage: Smashing 62.56 (base 41.71), Lethal ..." for the types with a figure; empty when none has one.
template<std::size_t N>
QString typedLine(const QString &title, const std::array<double, N> &base, const std::array<double, N> &enhanced, QString (*format)(double))
{
    QStringList parts;
    for (std::size_t type = 0; type < N; ++type) {
        // Both values must be zero to skip a type, so one with only an enhanced value still shows,
        // with a base of zero.
        if (base.at(type) == 0.0 && enhanced.at(type) == 0.0)
            continue;
        parts.append(u"%1 %2 (base %3)"_s.arg(QString::fromUtf16(typeNames.at(type)), format(enhanced.at(type)), format(base.at(type))));
    }
    return parts.isEmpty() ? QString() : title + u": "_s + parts.join(u", "_s);
}

// Figures are fractions, and percentText gets them times 100: 0.125 goes in as 12.5.
QString percentOfFraction(double fraction)
{
    return percentText(fraction * 100.0);
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

/// What the power deals per activation: its total, its critical hits, its damage over time, its procs,
/// its cast time and damage per cast second, and the pets it summons.
QStringList damageLines(const PowerFigures &figures)
{
    QStringList lines;
    if (figures.damageTotal > 0.0) {
        QString line = u"Damage "_s + oneDecimal(figures.damageTotal);
        // The 'g' format keeps three significant digits without trailing zeros: 0.05 reads "crit
        // 5%" and 0.125 reads "crit 12.5%".
        if (figures.critChance > 0.0)
            line += u" (crit %1%)"_s.arg(QString::number(figures.critChance * 100.0, 'g', 3));
        lines << line;
    }
    // A single tick gets no line of its own.
    if (figures.damageTicks > 1)
        lines << u"Damage over %1 s: %2 ticks"_s.arg(QString::number(figures.damageOverTime, 'g', 3)).arg(figures.damageTicks);
    if (figures.procDamage > 0.0)
        lines << u"Procs "_s + oneDecimal(figures.procDamage);
    // Without a cast time there is no damage per cast second to show.
    if (figures.damageTotal > 0.0 && figures.castTime > 0.0)
        lines << u"Cast %1 s: %2 damage per cast second"_s.arg(number(figures.castTime), oneDecimal(figures.dpa));
    for (const PetFigures &pet : figures.pets)
        lines << u"Pet: %1, damage %2"_s.arg(pet.entity, oneDecimal(pet.damage));
    return lines;
}

} // namespace

QString powerFiguresText(const PowerFigures &figures)
{
    QStringList lines;
    // The base decides, not the enhanced value.
    if (figures.baseRecharge > 0.0)
        lines << u"Recharge: %1 s (base %2 s)"_s.arg(number(figures.recharge), number(figures.baseRecharge));
    if (figures.baseEnduranceCost > 0.0)
        lines << u"Endurance Cost: %1 (base %2)"_s.arg(number(figures.enduranceCost), number(figures.baseEnduranceCost));
    for (const QString &line :
        {typedLine(u"Damage"_s, figures.baseDamage, figures.damage, number), typedLine(u"Defense"_s, figures.baseDefense, figures.defense, percentOfFraction),
            typedLine(u"Resistance"_s, figures.baseResistance, figures.resistance, percentOfFraction)}) {
        if (!line.isEmpty())
            lines << line;
    }
    lines << damageLines(figures);
    if (!figures.included)
        lines << u"Not counted in the totals"_s;
    return lines.join(u'\n');
}

} // namespace zarno
