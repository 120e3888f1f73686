#include "setbonuses/bonusfigure.h"

#include <QLocale>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The data set holds the slot-count bonuses at this share of their in-game strength, all but
/// Recharge, which like the pieces' globals is held at full strength. The factor is checked against
/// the game's own set tables (Serendipity, Luck of the Gambler); the data gives no reason for it.
constexpr double slotCountScale = 0.4;

/// The data set writes a value a hair above its true figure with one more decimal, ending in 1:
/// 0.01 as 0.0101, 0.006 as 0.0061, 0.003 as 0.00301. Its true values never go past three decimals
/// except in such a final 1 or in a 5 (0.0125, 0.0045), so a 1 in the fourth decimal or later is that artefact.
double withoutExportArtefact(double value)
{
    for (int decimals = 0; decimals <= 8; ++decimals) {
        const double scaled = value * std::pow(10.0, decimals);
        const long long digits = std::llround(scaled);
        if (std::abs(scaled - double(digits)) > 1e-6)
            continue;
        if (decimals >= 4 && digits % 10 == 1)
            return double(digits - 1) / std::pow(10.0, decimals);
        return value;
    }
    return value;
}

bool isMagnitude(const QString &effect)
{
    return effect.startsWith(u"Knockback Protection") || effect.startsWith(u"Knockback Resistance");
}

/// Maximum endurance is counted in points of a base of 100, so its points are its percentage.
bool isPoints(const QString &effect)
{
    return effect == u"Maximum Endurance";
}

} // namespace

BonusFigure inGameFigure(SetBonusKind kind, const SetBonusEffect &effect)
{
    double value = withoutExportArtefact(effect.value);
    if (kind == SetBonusKind::SlotCount && effect.effect != u"Recharge")
        value /= slotCountScale;
    if (isMagnitude(effect.effect))
        return {effect.effect, value, FigureUnit::Magnitude};
    return {effect.effect, isPoints(effect.effect) ? value : value * 100.0, FigureUnit::Percent};
}

QString formatFigure(const BonusFigure &figure)
{
    // The game shows hundredths; 1.125 is "1.13".
    const double rounded = std::round(figure.figure * 100.0 + std::copysign(1e-6, figure.figure)) / 100.0;
    QString number = QLocale::c().toString(rounded, 'f', 2);
    while (number.endsWith(u'0'))
        number.chop(1);
    if (number.endsWith(u'.'))
        number.chop(1);
    if (figure.unit == FigureUnit::Magnitude)
        return u"Mag "_s + number;
    return (figure.figure >= 0 ? u"+"_s : QString()) + number + u"%"_s;
}

} // namespace zarno
