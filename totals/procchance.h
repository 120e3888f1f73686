#pragma once

#include "catalogue/effects.h"
#include "catalogue/powerkind.h"

namespace zarno {

/// How much an area power's procs are held back for the targets it reaches: 1 for a single target.
[[nodiscard]] double areaFactorOf(const PowerEffects &effects);

/**
 * The chance per activation of a proc of @p procsPerMinute in a power of @p kind, @p effects. A click's
 * chance grows with @p rechargeTime, its recharge with its own enhancements and the Alpha only (never
 * set bonuses or buffs), and its activation time; a toggle's or auto's with its activate period. Held
 * to at least 5 % + 1.5 % per proc per minute and at most 90 %.
 */
[[nodiscard]] double procChance(double procsPerMinute, PowerKind kind, const PowerEffects &effects, double rechargeTime);

} // namespace zarno
