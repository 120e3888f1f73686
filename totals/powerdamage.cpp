#include "totals/powerdamage.h"

#include "totals/procchance.h"

#include "catalogue/catalogue.h"

#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// One at the start and one each period up to and including the expiry: a tick that falls on the
/// expiry lands (Ignite's 5.5 s at 0.25 s is 23 ticks). Durations of the data lie just past a
/// multiple ("0.91 seconds" at 0.3 s), so that rounding never costs the last tick.
int repeatsOver(double duration, double period)
{
    if (period <= 0.0 || duration <= 0.0)
        return 1;
    return 1 + int(std::floor(duration / period + 1e-9));
}

/// The longest an entity lasts that still counts as part of the power that made it.
constexpr double passingEntitySeconds = 30.0;

/// A redirect or an entity may lead to another; the data never nests them deeper than this.
constexpr int maximumDepth = 4;

/// The redirect a player in combat takes: the first whose condition holds.
const PowerRedirect *redirectTaken(const PowerEffects &effects, const ExpressionContext &context)
{
    for (const PowerRedirect &redirect : effects.redirects) {
        if (requirementHolds(redirect.condition, context).value_or(false))
            return &redirect;
    }
    return nullptr;
}

class DamageWalk
{
public:
    DamageWalk(const DamageContext &context, PowerDamage &damage, bool procs)
        : m_context(context)
        , m_damage(damage)
        , m_tables(&context.tables)
        , m_procs(procs)
    {
    }

    void walk(const PowerEffects &effects, double weight, int depth)
    {
        if (depth > maximumDepth)
            return;
        if (const PowerRedirect *redirect = redirectTaken(effects, m_context.expressions)) {
            const PowerEffects *target = m_context.catalogue.carriedEffects(redirect->power);
            if (!target) {
                m_damage.conditional.append(u"redirect to "_s + redirect->power);
                return;
            }
            if (m_damage.redirectedTo.isEmpty())
                m_damage.redirectedTo = redirect->power;
            walk(*target, weight, depth + 1);
            return;
        }
        const PowerEffects *outer = m_power;
        m_power = &effects;
        walkGroups(effects.groups, weight, depth);
        m_power = outer;
    }

private:
    /// A created entity: a pseudo-pet's damage over its lifetime is the power's, a pet's is given apart.
    void addEntity(const EffectTemplate &effect, double weight, int depth)
    {
        const Catalogue &catalogue = m_context.catalogue;
        const CarriedEntity *entity = nullptr;
        const ArchetypeTables *tables = m_tables;
        if (!effect.entity.isEmpty()) {
            const auto found = catalogue.carriedEntities.constFind(effect.entity.toLower());
            if (found == catalogue.carriedEntities.cend()) {
                m_damage.conditional.append(u"entity "_s + effect.entity);
                return;
            }
            entity = &*found;
            if (const auto classTables = catalogue.classTables.constFind(entity->className); classTables != catalogue.classTables.cend())
                tables = &*classTables;
        }
        const QStringList &powers = entity ? entity->powers : effect.entityPowers;
        // An entity without a definition of its own stands for its creator's power ("Flames"), and so
        // does one that lasts no longer than a patch (Shield Charge's blast, Liquid Nitrogen's puddle);
        // what stays longer acts on its own, as a pet.
        const bool partOfPower = effect.pseudoPet || !entity || (!effect.untilKilled && effect.duration <= passingEntitySeconds);
        PowerDamage own;
        DamageWalk petWalk(m_context, partOfPower ? m_damage : own, m_procs);
        petWalk.m_tables = tables;
        for (const QString &name : powers) {
            const PowerEffects *power = m_context.catalogue.carriedEffects(name);
            if (!power)
                continue;
            // An entity's repeating power acts every period of its lifetime.
            const int activations = effect.untilKilled ? 1 : repeatsOver(effect.duration, power->activatePeriod);
            petWalk.walk(*power, weight * activations, depth + 1);
        }
        if (!partOfPower && own.total() > 0.0)
            m_damage.pets.append({entity->displayName.isEmpty() ? effect.entity : entity->displayName, own.total()});
    }

    void walkGroups(const QList<EffectGroup> &groups, double weight, int depth)
    {
        for (const EffectGroup &group : groups) {
            // A chance of nothing and PvP never count; procs per minute only when asked for.
            if (group.pvpOnly || group.chance <= 0.0 || (group.ppm > 0.0) != m_procs)
                continue;
            const std::optional<bool> holds = requirementHolds(group.requiresExpression, m_context.expressions);
            if (holds && !*holds)
                continue;
            if (!holds) {
                noteConditional(group);
                continue;
            }
            if (m_procs)
                m_damage.procsPerMinute = std::max(m_damage.procsPerMinute, group.ppm);
            const double chance = std::min(group.chance, 1.0);
            if (chance < 1.0 && dealsDamage(group))
                m_damage.critChance = std::max(m_damage.critChance, chance);
            for (const EffectTemplate &effect : group.templates) {
                if (effect.attribs.contains(u"Create_Entity"_s)) {
                    if (!m_procs)
                        addEntity(effect, weight * chance, depth);
                } else
                    addTemplate(effect, weight * chance);
            }
            walkGroups(group.children, weight * chance, depth);
        }
    }

    static bool dealsDamage(const EffectGroup &group)
    {
        return std::ranges::any_of(group.templates, [](const EffectTemplate &effect) {
            return effect.aspect == u"Absolute" && std::ranges::any_of(effect.attribs, [](const QString &attrib) {
                return damageTypeOf(attrib) >= 0;
            });
        });
    }

    void noteConditional(const EffectGroup &group)
    {
        for (const EffectTemplate &effect : group.templates) {
            if (effect.aspect == u"Absolute" && std::ranges::any_of(effect.attribs, [](const QString &attrib) {
                    return damageTypeOf(attrib) >= 0;
                }))
                m_damage.conditional.append(effect.attribs.join(u", "_s));
        }
    }

    void addTemplate(const EffectTemplate &effect, double weight)
    {
        if (effect.aspect != u"Absolute" || effect.target.startsWith(u"Self"))
            return;
        const double standard = effect.scale * m_tables->tableValue(effect.table, m_context.level) * effect.magnitude;
        double value = standard;
        if (effect.type == u"Expression") {
            ExpressionContext expressions = m_context.expressions;
            expressions.standardResult = standard;
            expressions.scale = effect.scale;
            expressions.activationTime = m_power->activationTime;
            expressions.rechargeTime = m_power->rechargeTime;
            expressions.activatePeriod = m_power->activatePeriod;
            expressions.areaFactor = areaFactorOf(*m_power);
            const std::optional<double> evaluated = evaluateExpression(effect.magnitudeExpression, expressions);
            if (!evaluated) {
                m_damage.conditional.append(effect.attribs.join(u", "_s) + u" ("_s + effect.magnitudeExpression + u')');
                return;
            }
            value = *evaluated;
        } else if (effect.type != u"Magnitude") {
            return;
        }
        const int ticks = ticksOf(effect);
        if (ticks > 1 && effect.duration >= m_damage.overTime) {
            m_damage.ticks = ticks;
            m_damage.overTime = effect.duration;
        }
        const double tickShare = effect.applicationPeriod > 0.0 ? std::clamp(effect.tickChance, 0.0, 1.0) : 1.0;
        for (const QString &attrib : effect.attribs) {
            const int type = damageTypeOf(attrib);
            if (type < 0)
                continue;
            // The tables hold damage as a loss of hit points.
            const double dealt = -value * ticks * tickShare * weight;
            (effect.ignoresStrength || m_power->ignoresStrength ? m_damage.fixed : m_damage.enhanceable)[type] += dealt;
        }
    }

    const DamageContext &m_context;
    PowerDamage &m_damage;
    /// The tables of the class that deals the damage: the caster's, or a pseudo-pet's.
    const ArchetypeTables *m_tables;
    const PowerEffects *m_power = nullptr;
    bool m_procs;
};

} // namespace

double PowerDamage::total() const
{
    return std::accumulate(enhanceable.begin(), enhanceable.end(), 0.0) + std::accumulate(fixed.begin(), fixed.end(), 0.0);
}

int ticksOf(const EffectTemplate &effect)
{
    if (effect.applicationPeriod <= 0.0 || effect.untilKilled || effect.duration <= 0.0)
        return 1;
    return repeatsOver(effect.duration, effect.applicationPeriod);
}

PowerDamage powerDamageOf(const PowerEffects &effects, const DamageContext &context)
{
    PowerDamage damage;
    DamageWalk(context, damage, false).walk(effects, 1.0, 0);
    damage.conditional.removeDuplicates();
    return damage;
}

PowerDamage procDamageOf(const PowerEffects &enhancement, const DamageContext &context)
{
    PowerDamage damage;
    DamageWalk(context, damage, true).walk(enhancement, 1.0, 0);
    damage.conditional.removeDuplicates();
    return damage;
}

double castTimeOf(double activationTime)
{
    constexpr double serverTick = 0.132;
    if (activationTime <= 0.0)
        return 0.0;
    return (std::ceil(activationTime / serverTick - 1e-9) + 1.0) * serverTick;
}

} // namespace zarno
