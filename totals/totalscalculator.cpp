/*
 * Works out what a build gives its character and the figures of each placed power. Build
 * positions, incarnates, accolades and the powers those grant each become a PlacedPower with its
 * enhancement strengths, and the included ones add their effects to one Sums; counted set bonuses
 * follow, unenhanced. applyCaps then turns Sums into the capped totals. Only after that does a
 * second pass over the placed powers work out recharge, damage and endurance cost, since these
 * need the summed global bonuses. Effects that hang on a condition are left out of the sums and
 * listed by name, apart from stealth that holds while unnoticed.
 */
#include "totals/totalscalculator.h"

#include "catalogue/archetype.h"
#include "catalogue/catalogue.h"
#include "character/build.h"
#include "setbonuses/setbonussummary.h"
#include "totals/attributesums.h"
#include "totals/enhancement.h"
#include "totals/movementtotals.h"
#include "totals/othertotals.h"
#include "totals/powerfigures.h"
#include "totals/statustotals.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The position of a name here is the index into the defense arrays, so the order must stay that of
// defenseTypeKey. Base_Defense is missing because it stands for all of these types and is handled
// on its own.
constexpr QStringView defenseAttribs[defenseTypeCount]
    = {u"Smashing", u"Lethal", u"Fire", u"Cold", u"Energy", u"Negative_Energy", u"Psionic", u"Toxic", u"Melee", u"Ranged", u"Area"};

// Compares whole names, case included, and gives -1 for a name that is not in the list, so a
// caller must test the result before indexing with it.
int indexOf(std::span<const QStringView> names, const QString &attrib)
{
    const auto found = std::ranges::find(names, QStringView(attrib));
    return found == names.end() ? -1 : int(found - names.begin());
}

/// What the counted effects add up to, before caps.
struct Sums {
    // Shares rather than percents: 0.05 is 5 % defense. Bonuses from different sources simply add
    // up.
    std::array<double, defenseTypeCount> defense{};
    std::array<double, damageTypeCount> resistance{};
    std::array<double, damageTypeCount> damage{};
    double recharge = 0.0;
    double accuracy = 0.0;
    double toHit = 0.0;
    double hitPoints = 0.0;
    double endurance = 0.0;
    double regeneration = 0.0;
    double recovery = 0.0;
    double enduranceDiscount = 0.0;
    AttributeSums attributes;

    // Each value goes to the attribute sums first, whether or not a figure here also takes it; the
    // status, movement and other totals are drawn from there. The aspect is tested before the name
    // because a name counts here under one aspect only: ToHit adds to toHit as Current, but under
    // Strength it reaches nothing but the attribute sums.
    void add(const QString &attrib, const QString &aspect, double value, const QString &stackKey)
    {
        attributes.add(attrib, aspect, value, stackKey);
        if (aspect == u"Current") {
            // Base_Defense raises all eleven types, the positional ones too: 0.05 of it and 0.10
            // of Melee make 0.15 melee and 0.05 of each other type.
            if (attrib == u"Base_Defense") {
                for (double &defenseOfType : defense)
                    defenseOfType += value;
            } else if (const int type = indexOf(defenseAttribs, attrib); type >= 0) {
                defense[type] += value;
            } else if (attrib == u"ToHit") {
                toHit += value;
            } else if (attrib == u"Regeneration") {
                regeneration += value;
            } else if (attrib == u"Recovery") {
                recovery += value;
            }
        } else if (aspect == u"Resistance") {
            if (const int type = damageTypeOf(attrib); type >= 0)
                resistance[type] += value;
        } else if (aspect == u"Strength") {
            // Damage bonuses are kept per type, because applyCaps shows the smallest of them while
            // the damage figures of the powers take the whole array.
            if (const int type = damageTypeOf(attrib); type >= 0)
                damage[type] += value;
            else if (attrib == u"RechargeTime")
                recharge += value;
            else if (attrib == u"Accuracy")
                accuracy += value;
            else if (attrib == u"EnduranceDiscount")
                enduranceDiscount += value;
        } else if (aspect == u"Maximum") {
            if (attrib == u"HitPoints")
                hitPoints += value;
            else if (attrib == u"Endurance")
                endurance += value;
        }
    }
};

// Decides whether an effect counts towards the character's own figures. A target that starts with
// AnyAffected counts only if the power itself affects its caster; a target other than these gives
// the caster nothing.
bool reachesCaster(const EffectTemplate &effect, const PowerEffects &effects)
{
    if (effect.target == u"Self" || effect.target == u"SelfAndPets")
        return true;
    return effect.target.startsWith(u"AnyAffected") && effects.affectsSelf;
}

/** @brief What the computation reads everywhere. */
struct Context {
    const ArchetypeTables &tables;
    int level;
};

// The figure before enhancement: scale 2 with a table value of 0.05 at this level and magnitude 1
// gives 0.1. Callers multiply by 1 + strength themselves, so that they can keep the base figure
// too.
double valueOf(const EffectTemplate &effect, const Context &context)
{
    return effect.scale * context.tables.tableValue(effect.table, context.level) * effect.magnitude;
}

// One damage type among the attributes is enough. The Absolute aspect tells damage dealt from a
// resistance or a damage bonus, which name the same types under other aspects.
bool dealsDamage(const EffectTemplate &effect)
{
    return effect.aspect == u"Absolute" && std::ranges::any_of(effect.attribs, [](const QString &attrib) {
        return damageTypeOf(attrib) >= 0;
    });
}

/// Whether @p group holds only while the character has gone unnoticed for a while: not attacked, not
/// hit, no mission object clicked ("(source.EventTimeSince>Attacked > 10) && ...").
bool holdsWhileUnnoticed(const EffectGroup &group)
{
    // Anchored at both ends, so a clause must be nothing but one such time test.
    // "(source.EventTimeSince>Attacked > 10)" matches; two tests joined by || do not, which makes
    // the whole group conditional. Static, so the pattern is built once.
    static const QRegularExpression clause(uR"(^\(?\s*(source|target)\.EventTimeSince>\w+\s*>\s*[\d.]+\s*\)?$)"_s);
    // A group that may fail by chance does not count as holding, and one of the tests must be
    // about being attacked; a timer on some other event alone is not enough.
    if (group.chance < 1.0 || !group.requiresExpression.contains(u"EventTimeSince>Attacked"))
        return false;
    const QStringList clauses = group.requiresExpression.split(u"&&"_s);
    return std::ranges::all_of(clauses, [](const QString &each) {
        return clause.match(each.trimmed()).hasMatch();
    });
}

/// Stealth is given as it stands while the character is unnoticed, which the stealth toggles require.
bool isStealth(const EffectTemplate &effect)
{
    return effect.attribs.contains(u"StealthRadius_PVE"_s) || effect.attribs.contains(u"StealthRadius_PVP"_s);
}

/// Visits every template of @p groups that counts without a condition, outside PvP, and the stealth
/// that holds while unnoticed; lists the others.
template<typename Visit>
void forEachCountedTemplate(const QList<EffectGroup> &groups, const QString &source, QStringList &conditional, Visit visit)
{
    for (const EffectGroup &group : groups) {
        // A group that does not apply in PvE is dropped with its children and is not listed as
        // conditional either.
        if (!group.appliesInPve())
            continue;
        // The templates of an uncertain group are split: stealth behind unnoticed clauses is
        // visited, damage is passed over, and the rest is listed, such as "source: Melee, Ranged".
        // The continue below skips the recursion, so nothing nested in an uncertain group is taken
        // for certain.
        if (!group.certainInPve()) {
            const bool unnoticed = holdsWhileUnnoticed(group);
            for (const EffectTemplate &effect : group.templates) {
                // The damage figures weigh what a power deals and list what they cannot decide.
                if (unnoticed && isStealth(effect))
                    visit(effect);
                else if (!dealsDamage(effect))
                    conditional.append(source + u": "_s + effect.attribs.join(u", "_s));
            }
            continue;
        }
        for (const EffectTemplate &effect : group.templates)
            visit(effect);
        // Children are judged by their own conditions once the parent is certain, and are listed
        // under the same source.
        forEachCountedTemplate(group.children, source, conditional, visit);
    }
}

/// The data set holds the slot-count set bonuses at this share of the strength the game shows and
/// gives, all but recharge; the pieces' globals are held at full strength (setbonuses/bonusfigure.cpp).
constexpr double slotCountBonusShare = 0.4;

/// Adds to @p sums what @p effects give the caster, enhanced by @p strengths where the template allows it;
/// a slot-count set bonus (@p slotCountBonus) at the strength the game shows.
void addToSums(Sums &sums, const PowerEffects &effects, const EnhancementStrengths *strengths, const QString &source, const Context &context,
    QStringList &conditional, bool slotCountBonus = false)
{
    forEachCountedTemplate(effects.groups, source, conditional, [&](const EffectTemplate &effect) {
        // Template types other than Magnitude carry no amount that could be added to a total, so
        // they are passed over, as are effects that land on others.
        if (effect.type != u"Magnitude" || !reachesCaster(effect, effects))
            return;
        const double value = valueOf(effect, context);
        // Enhancement needs strengths to be given and neither the template nor the whole power to
        // ignore them. Set bonuses pass nullptr and so stay as they are.
        const bool enhanced = strengths && !effect.ignoresStrength && !effects.ignoresStrength;
        for (const QString &attrib : effect.attribs) {
            // Looked up per attribute, since one template can name attributes that different
            // enhancements raise. The flag tells a resistance from another effect on the same
            // attribute.
            const double strength = enhanced ? strengths->of(enhancementKey(attrib, effect.aspect == u"Resistance")) : 0.0;
            // A slot-count bonus held as 0.02 is counted as 0.02 / 0.4 = 0.05. Recharge is held at
            // full strength and is not divided.
            const double shown = slotCountBonus && attrib != u"RechargeTime" ? value / slotCountBonusShare : value;
            // An effect of 0.10 with a strength of 0.5 adds 0.15. The stack key goes along for the
            // attribute sums; the figures in Sums itself do not look at it.
            sums.add(attrib, effect.aspect, shown * (1.0 + strength), effect.stackKey);
        }
    });
}

SlottedEnhancement slottedEnhancementOf(const EnhancementSlot &slot)
{
    SlottedEnhancement enhancement;
    enhancement.boost = slot.boost();
    // Build files count levels from 0.
    enhancement.level = slot.ioLevel() + 1;
    // The distance from Even in enumerator steps, 0 for an even enhancement and negative below it,
    // so this relies on the enumerators standing in order of level.
    enhancement.relativeLevels = int(slot.relativeLevel()) - int(RelativeLevel::Even);
    enhancement.grade = slot.grade();
    return enhancement;
}

// Global enhancements rank with the autos: both work without being switched on.
bool isAuto(const Power &power)
{
    return power.kind() == PowerKind::Auto || power.kind() == PowerKind::GlobalEnhancement;
}

/// Autos always count; toggles and clicks as the position's "Include In Totals" says.
bool isIncluded(const BuildSlotEntry &position)
{
    return isAuto(*position.power()) || position.statInclude();
}

/// The incarnates and accolades count as the game runs them: autos and toggles, not clicks.
bool isIncludedBeside(const Power &power)
{
    return isAuto(power) || power.kind() == PowerKind::Toggle;
}

/// The powers that @p effects grant without a condition ("Incarnate.Alpha_Silent.Damage_Very_Rare").
QStringList grantedPowersOf(const PowerEffects &effects)
{
    QStringList granted;
    // Needed only for the call. The conditions of these powers reach the caller's list when
    // addToSums walks the same effects.
    QStringList conditional;
    forEachCountedTemplate(effects.groups, QString(), conditional, [&granted](const EffectTemplate &effect) {
        if (effect.attribs.contains(u"Grant_Power"_s))
            granted += effect.grantedPowers;
    });
    return granted;
}

/** @brief The powers beside the build positions: the incarnates, the accolades and what they grant. */
struct PowersBeside {
    QList<const Power *> powers;
    /// What the Alpha slot adds to every power's enhancement.
    QList<const PowerEffects *> globalEnhancements;
};

// Gathers the chosen powers first, then adds what each one grants right behind it. The result
// points into the powers it was given and into the catalogue, so both must outlive it.
PowersBeside powersBeside(const Build &build, const Catalogue &catalogue)
{
    PowersBeside beside;
    QList<const Power *> chosen;
    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot) {
        // An incarnate slot without a choice is either null or a power with an empty label; both
        // are skipped.
        if (const Power *power = build.incarnate(slot); power && !power->label().isEmpty())
            chosen.append(power);
    }
    for (const Power *accolade : build.accolades)
        chosen.append(accolade);
    for (const Power *power : std::as_const(chosen)) {
        beside.powers.append(power);
        // Goes one step deep: what a granted power grants in turn is not followed. A name the
        // catalogue does not know is skipped.
        for (const QString &name : grantedPowersOf(power->effects())) {
            const Power *granted = catalogue.findPower(name);
            if (!granted)
                continue;
            // A global enhancement is not placed as a power of its own. Its effects go into the
            // strengths of each placed power instead, through placedPowerOf.
            if (granted->kind() == PowerKind::GlobalEnhancement)
                beside.globalEnhancements.append(&granted->effects());
            else
                beside.powers.append(granted);
        }
    }
    return beside;
}

/** @brief One placed power while the totals are computed. */
struct PlacedPower {
    const Power *power = nullptr;
    EnhancementStrengths strengths;
    /// The enhancements in its slots, for their procs.
    QList<const Boost *> slotted;
    PowerFigures figures;
};

// Builds the strengths first and the figures from them, also for powers that are not included, so
// that those can still be shown. A null position means a power beside the build, which has no
// slots. Recharge, endurance cost and damage are filled in later by computeBuildTotals, once the
// global bonuses are known.
PlacedPower placedPowerOf(const Power &power, const BuildSlotEntry *position, const QList<const PowerEffects *> &globalEnhancements, const Context &context)
{
    PlacedPower placed;
    placed.power = &power;
    if (position) {
        for (const EnhancementSlot *slot : *position->enhancementSlots()) {
            // An empty slot still has a boost, with an empty label, and would otherwise count as
            // an enhancement.
            if (!slot->boost()->label().isEmpty()) {
                placed.strengths.add(slottedEnhancementOf(*slot), context.tables);
                placed.slotted.append(slot->boost());
            }
        }
    }
    for (const PowerEffects *global : globalEnhancements)
        placed.strengths.addGlobal(*global, context.tables, context.level);

    PowerFigures &figures = placed.figures;
    const PowerEffects &effects = power.effects();
    figures.power = power.value();
    figures.name = power.label();
    figures.included = position ? isIncluded(*position) : isIncludedBeside(power);
    figures.baseRecharge = effects.rechargeTime;
    figures.baseEnduranceCost = effects.enduranceCost;

    const bool enhanceable = !effects.ignoresStrength;
    QStringList ignored;
    // Follows the same rules as addToSums for value, strength and target, so that a power's own
    // figures agree with what it adds to the totals. A change to one belongs in the other.
    forEachCountedTemplate(effects.groups, power.value(), ignored, [&](const EffectTemplate &effect) {
        if (effect.type != u"Magnitude")
            return;
        const double value = valueOf(effect, context);
        const bool enhanced = enhanceable && !effect.ignoresStrength;
        const bool onCaster = reachesCaster(effect, effects);
        for (const QString &attrib : effect.attribs) {
            const double strength = enhanced ? placed.strengths.of(enhancementKey(attrib, effect.aspect == u"Resistance")) : 0.0;
            if (onCaster && effect.aspect == u"Current") {
                const int type = indexOf(defenseAttribs, attrib);
                for (int each = 0; each < defenseTypeCount; ++each) {
                    // For Base_Defense the index is -1 and equals no type, so the second test lets
                    // it reach all of them. Any other attribute fills at most its own type: 0.10
                    // with a strength of 0.5 gives base 0.10 and enhanced 0.15.
                    if (each == type || attrib == u"Base_Defense") {
                        figures.baseDefense[each] += value;
                        figures.defense[each] += value * (1.0 + strength);
                    }
                }
            } else if (onCaster && effect.aspect == u"Resistance") {
                if (const int type = damageTypeOf(attrib); type >= 0) {
                    figures.baseResistance[type] += value;
                    figures.resistance[type] += value * (1.0 + strength);
                }
            }
        }
    });
    // Kept per power here, included or not, while the list for the whole build takes only those of
    // included powers.
    figures.conditional = ignored;
    return placed;
}

/// Caps @p value at @p cap, noting the uncapped figure under @p key where the cap cut it.
double capped(BuildTotals &totals, const QString &key, double value, double cap)
{
    return totals.setCapped(key, value, cap);
}

// One bonus power's name, with slotCount telling whether addToSums must bring it up from the share
// it is held at: true for bonuses of slotted sets, false for globals.
struct CountedBonus {
    QString power;
    bool slotCount = true;
};

/// The bonus powers of the set bonuses the build turns on and counts: the rule of five and PvP as the
/// set bonus view has them.
QList<CountedBonus> countedBonusPowers(const Build &build)
{
    const SetBonusSummary summary = summarizeSetBonuses(build);
    QList<CountedBonus> powers;
    const auto addPowers = [&powers](const ActiveBonus &bonus, bool slotCount) {
        // Suppressed bonuses are dropped here, so what remains counts in full. Repeats are kept on
        // purpose: the same bonus from two sets adds up twice.
        if (bonus.suppressed)
            return;
        // One bonus can name several powers: "A + B" becomes two entries, each looked up
        // separately.
        for (const QString &power : bonus.power.split(u" + "_s))
            powers.append({power, slotCount});
    };
    for (const SlottedSet &set : summary.sets) {
        for (const ActiveBonus &bonus : set.bonuses)
            addPowers(bonus, true);
    }
    for (const GlobalBonus &global : summary.globals)
        addPowers(global.bonus, false);
    return powers;
}

// The order matters: the per-second rates at the end need the capped maximum hit points and
// endurance and the caps noted for regeneration and recovery. Tables are read with at(level), so
// the level must be a valid index in them.
void applyCaps(BuildTotals &totals, const Sums &sums, const Context &context)
{
    const ArchetypeTables &tables = context.tables;
    const int level = context.level;
    for (int type = 0; type < defenseTypeCount; ++type) {
        const QString key = u"defense."_s + defenseTypeKey(type);
        totals.defense[type] = capped(totals, key, sums.defense[type], tables.defenseCap.at(level));
    }
    for (int type = 0; type < damageTypeCount; ++type) {
        const QString key = u"resistance."_s + damageTypeKey(type);
        totals.resistance[type] = capped(totals, key, sums.resistance[type], tables.resistanceCap.at(level));
    }
    // Strength caps include the unenhanced 1, while the totals hold only the bonus: a cap of 5.0
    // allows a recharge bonus of 4.0, shown as 400 %. Damage and accuracy work the same way;
    // defense, resistance and to-hit caps are taken as they stand.
    totals.recharge = capped(totals, u"recharge"_s, sums.recharge, tables.rechargeStrengthCap.at(level) - 1.0);
    // A damage bonus for every type is what players mean by +damage: the least of the eight.
    totals.damage = capped(totals, u"damage"_s, *std::ranges::min_element(sums.damage), tables.damageStrengthCap.at(level) - 1.0);
    totals.accuracy = capped(totals, u"accuracy"_s, sums.accuracy, tables.accuracyStrengthCap.at(level) - 1.0);
    totals.toHit = capped(totals, u"toHit"_s, sums.toHit, tables.toHitCap.at(level));
    totals.maxHitPointsCap = totals.setFigure(u"maxHitPointsCap"_s, tables.hitPointsCap.at(level));
    // The base of the level is added before the cap: 1000 + 800 under a cap of 1600 gives 1600.
    totals.maxHitPoints = capped(totals, u"maxHitPoints"_s, tables.baseHitPoints.at(level) + sums.hitPoints, totals.maxHitPointsCap);
    totals.maxEndurance = capped(totals, u"maxEndurance"_s, tables.baseEndurance.at(level) + sums.endurance, tables.enduranceCap.at(level));

    const double baseRegeneration = tables.baseRegeneration.at(level);
    const double baseRecovery = tables.baseRecovery.at(level);
    // The cap is a rate, so dividing by the base rate turns it into a bonus: a base of 0.25 and a
    // cap of 1.0 allow 1.0 / 0.25 - 1 = 3, or +300 %. With a base of 0 there is nothing to divide
    // by and the bonus is set without a cap.
    totals.regeneration = baseRegeneration > 0.0
        ? capped(totals, u"regeneration"_s, sums.regeneration, tables.regenerationCap.at(level) / baseRegeneration - 1.0)
        : totals.setFigure(u"regeneration"_s, sums.regeneration);
    totals.recovery = baseRecovery > 0.0 ? capped(totals, u"recovery"_s, sums.recovery, tables.recoveryCap.at(level) / baseRecovery - 1.0)
                                         : totals.setFigure(u"recovery"_s, sums.recovery);
    // The base rates are the shares of the maximum regained per minute.
    const auto perSecond = [](double base, double bonus, double maximum) {
        // A base of 0.25, a bonus of 1.0 and 1200 hit points give 0.25 * 2 * 1200 / 60 = 10 per
        // second.
        return base * (1.0 + bonus) * maximum / 60.0;
    };
    // Starts from the uncapped bonus, so that the uncapped rate can be noted too, and derives its
    // cap from the one noted for the bonus. Where none was noted, the fallback makes value and cap
    // equal and nothing is cut.
    totals.regenerationPerSecond = capped(totals, u"regenerationPerSecond"_s, perSecond(baseRegeneration, sums.regeneration, totals.maxHitPoints),
        perSecond(baseRegeneration, totals.caps.value(u"regeneration"_s, sums.regeneration), totals.maxHitPoints));
    totals.recoveryPerSecond = capped(totals, u"recoveryPerSecond"_s, perSecond(baseRecovery, sums.recovery, totals.maxEndurance),
        perSecond(baseRecovery, totals.caps.value(u"recovery"_s, sums.recovery), totals.maxEndurance));

    addStatusTotals(totals, sums.attributes, tables, level);
    addMovementTotals(totals, sums.attributes, tables, level);
    addOtherTotals(totals, sums.attributes, tables, level);
}

} // namespace

BuildTotals computeBuildTotals(const Build &build, const Archetype *archetype, const Catalogue &catalogue, int level)
{
    BuildTotals totals;
    totals.level = level;
    // The selection's placeholder ("Select Archetype") has no value and no tables: no archetype either.
    if (!archetype || archetype->value().isEmpty())
        return totals;
    totals.archetype = archetype->label();
    const Context context{archetype->tables(), level};

    // Must come before the first power is placed, because the global enhancements found here go
    // into the strengths of all of them.
    const PowersBeside beside = powersBeside(build, catalogue);
    Sums sums;
    QStringList conditional;
    QList<PlacedPower> placed;
    // Appends before it tests, so a power left out of the totals still gets its figures. The
    // strengths are read through placed.last() only within the call, so later growth of the list
    // does no harm.
    const auto place = [&](const Power &power, const BuildSlotEntry *position) {
        placed.append(placedPowerOf(power, position, beside.globalEnhancements, context));
        if (placed.last().figures.included)
            addToSums(sums, power.effects(), &placed.last().strengths, power.value(), context, conditional);
    };
    for (const RecordList<BuildSlotEntry> *positions : {&build.buildSlots, &build.inherentSlots}) {
        for (const BuildSlotEntry *position : *positions) {
            // An open position holds a placeholder power with an empty label.
            if (!position->power()->label().isEmpty())
                place(*position->power(), position);
        }
    }
    for (const Power *power : beside.powers)
        place(*power, nullptr);
    for (const CountedBonus &bonus : countedBonusPowers(build)) {
        // The keys are in lower case, so the name is lowered to match. A bonus power without an
        // entry adds nothing.
        const auto found = catalogue.setBonusEffects.constFind(bonus.power.toLower());
        if (found != catalogue.setBonusEffects.cend())
            addToSums(sums, *found, nullptr, bonus.power, context, conditional, bonus.slotCount);
    }

    // Only once all sources are summed, and before the loop below, which reads the capped recharge
    // and to-hit.
    applyCaps(totals, sums, context);

    // Holds all placed powers in lower case, switched off or not, and those granted by incarnates
    // and accolades.
    QSet<QString> owned;
    for (const PlacedPower &power : std::as_const(placed))
        owned.insert(power.power->value().toLower());
    // Damage goes in as the uncapped sums per type, to-hit as the base chance of the level plus
    // the capped bonus.
    const PowerFiguresContext figuresContext{
        context.tables, level, archetype->value(), owned, catalogue, sums.damage, context.tables.baseToHit.at(level) + totals.toHit};

    // Recharge and endurance cost take the global bonuses with the power's own enhancement.
    const double rechargeCap = context.tables.rechargeStrengthCap.at(level);
    for (PlacedPower &power : placed) {
        PowerFigures &figures = power.figures;
        const PowerEffects &effects = power.power->effects();
        const bool rechargeFixed = effects.strengthsDisallowed.contains(u"RechargeTime"_s);
        const double ownRecharge = rechargeFixed ? 0.0 : power.strengths.of(u"RechargeTime"_s);
        // Own and global recharge share one cap, here with the 1 included. With 0.5 of each, 60 s
        // become 60 / 2.0 = 30 s. A power that disallows recharge strength keeps its base time.
        const double rechargeStrength = rechargeFixed ? 1.0 : std::min(1.0 + ownRecharge + totals.recharge, rechargeCap);
        figures.recharge = figures.baseRecharge / rechargeStrength;
        // The damage figures get the recharge under the power's own strength alone: 60 / 1.5 = 40
        // s in the same example.
        addDamageFigures(
            figures, *power.power, power.strengths, power.slotted, figures.baseRecharge / std::min(1.0 + ownRecharge, rechargeCap), figuresContext);
        // Discounts add up before they divide: a cost of 12 with 0.3 of its own and 0.2 from the
        // build becomes 12 / 1.5 = 8.
        figures.enduranceCost = figures.baseEnduranceCost / (1.0 + power.strengths.of(u"EnduranceDiscount"_s) + sums.enduranceDiscount);
        // A toggle pays its cost once per activation period, so 0.25 every 0.5 s uses 0.5 per
        // second. Clicks are left out, and a period of 0 would divide by zero.
        if (figures.included && power.power->kind() == PowerKind::Toggle && effects.activatePeriod > 0.0)
            totals.enduranceUse += figures.enduranceCost / effects.activatePeriod;
        totals.powers.append(figures);
    }
    totals.setFigure(u"enduranceUse"_s, totals.enduranceUse);
    // Recovery after its cap less what the toggles use; negative when they drain more than comes
    // back.
    totals.netEndurance = totals.setFigure(u"netEndurance"_s, totals.recoveryPerSecond - totals.enduranceUse);
    // The same effect can be listed more than once, for example by several groups of one power.
    // The first of each stays in place.
    conditional.removeDuplicates();
    totals.conditional = conditional;
    return totals;
}

} // namespace zarno
