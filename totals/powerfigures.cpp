/*
 * Works out a power's damage before and after enhancement, adds the average damage of its slotted
 * procs, and relates the sum to the cast time. One damage context, built from the build's context,
 * serves both the power and its procs. The total is taken only once the procs are in, so the
 * damage per second of activation includes them.
 */
#include "totals/powerfigures.h"

#include "catalogue/catalogue.h"
#include "totals/enhancement.h"
#include "totals/powerdamage.h"
#include "totals/procchance.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

DamageContext damageContextOf(const PowerFiguresContext &context)
{
    ExpressionContext expressions;
    expressions.archetype = context.archetype;
    expressions.toHit = context.toHit;
    // Holds a reference to the build's set, which must outlive these expressions. Names are
    // lower-cased to match the set's entries.
    expressions.ownsPower = [&owned = context.ownedPowers](const QString &name) {
        return owned.contains(name.toLower());
    };
    return {context.tables, context.level, std::move(expressions), context.catalogue};
}

} // namespace

void addDamageFigures(PowerFigures &figures, const Power &power, const EnhancementStrengths &strengths, const QList<const Boost *> &slotted,
    double procRecharge, const PowerFiguresContext &context)
{
    const PowerEffects &effects = power.effects();
    const DamageContext damageContext = damageContextOf(context);
    const PowerDamage damage = powerDamageOf(effects, damageContext);
    const double cap = context.tables.damageStrengthCap.at(context.level);
    for (int type = 0; type < damageTypeCount; ++type) {
        // The power's own ignore_strength keeps the caster's buffs out, not its enhancements.
        const double buffs = effects.ignoresStrength ? 0.0 : context.damageBuffs[type];
        // Enhancement and buffs add up before the cap: 0.95 and 0.8 make 2.75, which a cap of 2.5
        // cuts to 2.5.
        const double strength = std::min(1.0 + strengths.of(damageAttribs[type].toString()) + buffs, cap);
        figures.baseDamage[type] = damage.enhanceable[type] + damage.fixed[type];
        figures.damage[type] = damage.enhanceable[type] * strength + damage.fixed[type];
    }
    figures.critChance = damage.critChance;
    figures.damageTicks = damage.ticks;
    figures.damageOverTime = damage.overTime;
    figures.redirectedTo = damage.redirectedTo;
    for (const PetDamage &pet : damage.pets)
        figures.pets.append({pet.entity, pet.damage});
    for (const QString &conditional : damage.conditional)
        figures.conditional.append(power.value() + u": "_s + conditional);

    for (const Boost *boost : slotted) {
        const PowerDamage proc = procDamageOf(boost->effects(), damageContext);
        // Skips boosts that have no proc or whose proc deals no damage.
        if (proc.procsPerMinute <= 0.0 || proc.total() <= 0.0)
            continue;
        const double chance = procChance(proc.procsPerMinute, power.kind(), effects, procRecharge);
        // Proc damage enters at its average, untouched by strength: 70 damage at a chance of 0.3
        // adds 21.
        for (int type = 0; type < damageTypeCount; ++type)
            figures.damage[type] += chance * (proc.enhanceable[type] + proc.fixed[type]);
        figures.procs.append({boost->label(), chance, chance * proc.total()});
        figures.procDamage += chance * proc.total();
    }

    // Adds to the existing total, so the figures must come in fresh or damage would count twice.
    for (const double dealt : figures.damage)
        figures.damageTotal += dealt;
    figures.castTime = castTimeOf(effects.activationTime);
    // A power without activation time has a cast time of 0, and the test avoids dividing by it.
    figures.dpa = figures.castTime > 0.0 ? figures.damageTotal / figures.castTime : 0.0;
}

} // namespace zarno
