/*
 * Names the damage and defense types by index and files figures under their keys, with the caps
 * that held them.
 */
#include "totals/buildtotals.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString defenseTypeKey(int type)
{
    static const QString keys[]
        = {u"smashing"_s, u"lethal"_s, u"fire"_s, u"cold"_s, u"energy"_s, u"negative"_s, u"psionic"_s, u"toxic"_s, u"melee"_s, u"ranged"_s, u"aoe"_s};
    return keys[type];
}

QString damageTypeKey(int type)
{
    // Works because both enumerations begin with the same eight types in the same order.
    return defenseTypeKey(type);
}

int damageTypeOf(QStringView attrib)
{
    const auto found = std::ranges::find(damageAttribs, attrib);
    return found == damageAttribs.end() ? -1 : int(found - damageAttribs.begin());
}

double BuildTotals::setFigure(const QString &key, double value)
{
    figures.insert(key, value);
    return value;
}

double BuildTotals::setCapped(const QString &key, double value, double cap)
{
    caps.insert(key, cap);
    // With a cap of 0.75, 0.8 is kept as 0.75 and 0.8 goes to uncapped.
    if (value > cap) {
        uncapped.insert(key, value);
        value = cap;
    }
    return setFigure(key, value);
}

} // namespace zarno
