#pragma once

#include "catalogue/archetypetables.h"
#include "totals/buildtotals.h"

#include <QSet>

namespace zarno {

class Boost;
class Catalogue;
struct EnhancementStrengths;
class Power;

/** @brief What every power's damage figures read from the build. */
struct PowerFiguresContext {
    const ArchetypeTables &tables;
    int level;
    /// The archetype's value ("scrapper").
    QString archetype;
    /// The full names of the build's powers, lower-cased.
    const QSet<QString> &ownedPowers;
    const Catalogue &catalogue;
    /// The build's damage buffs by type, before the archetype's cap.
    std::array<double, damageTypeCount> damageBuffs;
    /// The caster's to-hit, base and bonus.
    double toHit;
};

/**
 * Fills the damage figures of @p figures for @p power with @p strengths, its enhancements, and the procs
 * of @p slotted, whose chance reads @p procRecharge (its recharge with its own enhancements only).
 */
void addDamageFigures(PowerFigures &figures, const Power &power, const EnhancementStrengths &strengths, const QList<const Boost *> &slotted,
    double procRecharge, const PowerFiguresContext &context);

} // namespace zarno
