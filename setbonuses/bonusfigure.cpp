#include "setbonuses/bonusfigure.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The data set holds the slot-count bonuses at this share of their in-game strength, all but
/// Recharge, which like the pieces' globals is held at full strength. The factor is checked against
/// the game's own set tables (Serendipity, Luck of the Gambler); the data gives no reason for it.
constexpr double slotCountScale = 0.4;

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
    double value = effect.value;
    if (kind == SetBonusKind::SlotCount && effect.effect != u"Recharge")
        value /= slotCountScale;
    if (isMagnitude(effect.effect))
        return {effect.effect, value, FigureUnit::Magnitude};
    // Rounded to the hundredth the game shows, so that sums of many bonuses stay exact.
    const double percent = isPoints(effect.effect) ? value : value * 100.0;
    return {effect.effect, std::round(percent * 100.0) / 100.0, FigureUnit::Percent};
}

QString formatFigure(const BonusFigure &figure)
{
    const QString number = QLocale::c().toString(figure.figure, 'f', 2).remove(QRegularExpression(u"\\.?0+$"_s));
    if (figure.unit == FigureUnit::Magnitude)
        return u"Mag "_s + number;
    return (figure.figure >= 0 ? u"+"_s : QString()) + number + u"%"_s;
}

} // namespace zarno
