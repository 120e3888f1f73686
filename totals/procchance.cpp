/*
 * Gives a proc's chance per activation from its rate, the power's timing and its area factor,
 * which grows with the radius.
 */
#include "totals/procchance.h"

#include <algorithm>
#include <numbers>

namespace zarno {

double areaFactorOf(const PowerEffects &effects)
{
    const double radius = effects.radius;
    if (radius <= 0.0)
        return 1.0;
    if (effects.effectArea == u"Cone") {
        const double arcDegrees = effects.arc * 180.0 / std::numbers::pi;
        // A radius of 40 with a 60 degree arc gives (1 + 6 - 4.4) * 0.75 + 0.25 = 2.2.
        return (1.0 + 0.15 * radius - 0.011 * radius * (360.0 - arcDegrees) / 30.0) * 0.75 + 0.25;
    }
    if (effects.effectArea == u"SingleTarget")
        return 1.0;
    return (1.0 + 0.15 * radius) * 0.75 + 0.25;
}

double procChance(double procsPerMinute, PowerKind kind, const PowerEffects &effects, double rechargeTime)
{
    if (procsPerMinute <= 0.0)
        return 0.0;
    const double seconds = kind == PowerKind::Click ? rechargeTime + effects.activationTime : effects.activatePeriod;
    // At 3 procs per minute, 10 seconds and factor 1, this is 0.5.
    const double chance = procsPerMinute * seconds / (60.0 * areaFactorOf(effects));
    return std::clamp(chance, procsPerMinute * 0.015 + 0.05, 0.9);
}

} // namespace zarno
