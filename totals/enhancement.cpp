/*
 * Works out how much the enhancements in one power strengthen each attribute. add() and
 * addGlobal() sum raw strengths under the keys of enhancementKey(), and of() bends the finished
 * sum by the diversification curve. The curve has to act on the sum: applied piece by piece,
 * several small strengths would each stay below the first threshold and count in full.
 */
#include "totals/enhancement.h"

#include "catalogue/archetypetables.h"
#include "catalogue/boost.h"
#include "catalogue/effects.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The three rising strengths, as fractions, at which the share that counts drops.
struct Thresholds {
    std::array<double, 3> limits;
};

constexpr Thresholds thresholdsOf(Schedule schedule)
{
    switch (schedule) {
    case Schedule::A:
        return {{0.70, 0.90, 1.00}};
    case Schedule::B:
        return {{0.40, 0.50, 0.60}};
    case Schedule::C:
        return {{0.80, 1.00, 1.20}};
    case Schedule::D:
        return {{1.20, 1.50, 1.80}};
    }
    // Reached only by a value outside the enumeration, which is treated as A.
    return {{0.70, 0.90, 1.00}};
}

/// A single-origin enhancement's strength on each schedule; dual-origin is half, training a quarter.
constexpr double singleOriginStrength(Schedule schedule)
{
    switch (schedule) {
    case Schedule::A:
        return 1.0 / 3.0;
    case Schedule::B:
        return 0.2;
    case Schedule::C:
        return 0.4;
    case Schedule::D:
        return 0.6;
    }
    return 1.0 / 3.0;
}

// None gives 0, but add() takes the table value for such pieces and does not ask for their share.
double gradeShare(EnhancementGrade grade)
{
    switch (grade) {
    case EnhancementGrade::SingleO:
        return 1.0;
    case EnhancementGrade::DualO:
        return 0.5;
    case EnhancementGrade::TrainingO:
        return 0.25;
    case EnhancementGrade::None:
        break;
    }
    return 0.0;
}

/// Each level of a booster, or of an origin enhancement above the character, adds 5 % of the base.
constexpr double relativeLevelShare = 0.05;

bool enhancesStrength(const EffectTemplate &effect)
{
    return effect.boosts && effect.aspect == u"Strength";
}

// Calls visit once per matching template, not per attribute. Groups that do not apply in PvE or
// are not certain there are passed over whole.
template<typename Visit>
void forEachStrength(const PowerEffects &effects, Visit visit)
{
    for (const EffectGroup &group : effects.groups) {
        if (!group.appliesInPve() || !group.certainInPve())
            continue;
        for (const EffectTemplate &effect : group.templates) {
            if (enhancesStrength(effect))
                visit(effect);
        }
    }
}

} // namespace

Schedule scheduleOfTable(const QString &lowerCaseTable)
{
    // The comparison is case-sensitive, hence the lower-case parameter.
    if (lowerCaseTable.endsWith(u"_boosts_20"))
        return Schedule::B;
    if (lowerCaseTable.endsWith(u"_boosts_40"))
        return Schedule::C;
    if (lowerCaseTable.endsWith(u"_boosts_60"))
        return Schedule::D;
    return Schedule::A;
}

double diversified(double strength, Schedule schedule)
{
    // A negative strength is returned whole: the curve reduces only gains.
    if (strength <= 0.0)
        return strength;
    const auto [first, second, third] = thresholdsOf(schedule).limits;
    constexpr double shares[] = {1.0, 0.9, 0.7, 0.15};
    const double bounds[] = {0.0, first, second, third};
    double counted = 0.0;
    // Each step counts the slice of strength between two bounds at its share. On schedule A, 1.10
    // gives 0.70 + 0.20 * 0.9 + 0.10 * 0.7 + 0.10 * 0.15 = 0.965.
    for (int step = 0; step < 4; ++step) {
        // The last step has no bound above it, so it runs up to the strength itself.
        const double upper = step < 3 ? bounds[step + 1] : strength;
        if (strength <= bounds[step])
            break;
        counted += (std::min(strength, upper) - bounds[step]) * shares[step];
    }
    return counted;
}

QString enhancementKey(const QString &attrib, bool resistance)
{
    // "Fire_Dmg" becomes "Fire_Dmg/Resistance" for a resistance piece; attributes without the
    // "_Dmg" ending keep their name either way.
    return resistance && attrib.endsWith(u"_Dmg") ? attrib + u"/Resistance"_s : attrib;
}

void EnhancementStrengths::add(const SlottedEnhancement &enhancement, const ArchetypeTables &tables)
{
    if (!enhancement.boost)
        return;
    const PowerEffects &effects = enhancement.boost->effects();
    const bool resistance = effects.enhancementType == u"Enhance Damage Resistance";
    forEachStrength(effects, [&](const EffectTemplate &effect) {
        const Schedule schedule = scheduleOfTable(effect.table);
        // Graded pieces take their strength from schedule and grade alone, without scale, table
        // value or level. A SingleO piece on schedule A with three relative levels gives 1/3 *
        // 1.15, about 0.383.
        const double base = enhancement.grade == EnhancementGrade::None ? effect.scale * tables.tableValue(effect.table, enhancement.level) * effect.magnitude
                                                                        : singleOriginStrength(schedule) * gradeShare(enhancement.grade);
        const double strength = base * (1.0 + relativeLevelShare * enhancement.relativeLevels);
        for (const QString &attrib : effect.attribs) {
            const QString key = enhancementKey(attrib, resistance);
            diversifiedPart[key] += strength;
            // The first piece to reach a key sets its schedule; later ones only add to the sum.
            if (!schedules.contains(key))
                schedules.insert(key, schedule);
        }
    });
}

void EnhancementStrengths::addGlobal(const PowerEffects &globalEnhancement, const ArchetypeTables &tables, int level)
{
    forEachStrength(globalEnhancement, [&](const EffectTemplate &effect) {
        const double strength = effect.scale * tables.tableValue(effect.table, level) * effect.magnitude;
        for (const QString &attrib : effect.attribs) {
            // The Alpha's resistance strengths come as resistance-typed attributes of their own.
            const QString key = enhancementKey(attrib, globalEnhancement.enhancementType == u"Enhance Damage Resistance");
            // This part must stay apart, because once summed with the rest it would be bent by the
            // curve too.
            if (effect.ignoresDiminishing)
                undiversifiedPart[key] += strength;
            else
                diversifiedPart[key] += strength;
        }
    });
}

double EnhancementStrengths::of(const QString &key) const
{
    // Keys that no piece touched give 0. A key fed only by addGlobal() has no schedule recorded
    // and is read on A.
    return diversified(diversifiedPart.value(key), schedules.value(key, Schedule::A)) + undiversifiedPart.value(key);
}

} // namespace zarno
