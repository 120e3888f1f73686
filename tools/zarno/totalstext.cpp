#include "totalstext.h"

#include "totals/buildtotals.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

namespace {

template<std::size_t N>
QJsonObject typedObject(const std::array<double, N> &values, QString (*key)(int))
{
    QJsonObject object;
    for (std::size_t type = 0; type < N; ++type)
        object.insert(key(int(type)), values[type]);
    return object;
}

QString percent(double fraction)
{
    return QString::number(fraction * 100.0, 'f', 2) + u'%';
}

/// "42.50%", with the uncapped figure beside it where the cap cut it.
QString cappedPercent(const BuildTotals &totals, const QString &key, double fraction)
{
    const auto uncapped = totals.uncapped.constFind(key);
    return uncapped == totals.uncapped.cend() ? percent(fraction) : percent(fraction) + u" (uncapped "_s + percent(*uncapped) + u')';
}

/// What a power deals: per activation, its procs and summons apart, against the target the figures assume.
void insertDamageFigures(QJsonObject &object, const PowerFigures &figures)
{
    object.insert(u"damageTotal"_s, figures.damageTotal);
    object.insert(u"procDamage"_s, figures.procDamage);
    QJsonArray procs;
    for (const ProcFigures &proc : figures.procs)
        procs.append(QJsonObject{{u"name"_s, proc.name}, {u"chance"_s, proc.chance}, {u"damage"_s, proc.damage}});
    object.insert(u"procs"_s, procs);
    object.insert(u"critChance"_s, figures.critChance);
    object.insert(u"damageTicks"_s, figures.damageTicks);
    object.insert(u"damageOverTime"_s, figures.damageOverTime);
    object.insert(u"castTime"_s, figures.castTime);
    object.insert(u"dpa"_s, figures.dpa);
    if (!figures.redirectedTo.isEmpty())
        object.insert(u"redirectedTo"_s, figures.redirectedTo);
    QJsonArray pets;
    for (const PetFigures &pet : figures.pets)
        pets.append(QJsonObject{{u"entity"_s, pet.entity}, {u"damage"_s, pet.damage}});
    object.insert(u"pets"_s, pets);
    object.insert(u"damageTarget"_s, u"a critter that is no minion and no player"_s);
}

QJsonObject powerJson(const PowerFigures &figures)
{
    QJsonObject object{
        {u"power"_s, figures.power},
        {u"name"_s, figures.name},
        {u"included"_s, figures.included},
        {u"baseRecharge"_s, figures.baseRecharge},
        {u"recharge"_s, figures.recharge},
        {u"baseEnduranceCost"_s, figures.baseEnduranceCost},
        {u"enduranceCost"_s, figures.enduranceCost},
        {u"baseDamage"_s, typedObject(figures.baseDamage, damageTypeKey)},
        {u"damage"_s, typedObject(figures.damage, damageTypeKey)},
        {u"baseDefense"_s, typedObject(figures.baseDefense, defenseTypeKey)},
        {u"defense"_s, typedObject(figures.defense, defenseTypeKey)},
        {u"baseResistance"_s, typedObject(figures.baseResistance, damageTypeKey)},
        {u"resistance"_s, typedObject(figures.resistance, damageTypeKey)},
    };
    insertDamageFigures(object, figures);
    return object;
}

/// "defense.melee" -> {"defense": {"melee": ...}}; plain keys stay as they are.
void insertDotted(QJsonObject &object, const QString &key, double value)
{
    const qsizetype dot = key.indexOf(u'.');
    if (dot < 0) {
        object.insert(key, value);
        return;
    }
    QJsonObject group = object.value(key.first(dot)).toObject();
    group.insert(key.sliced(dot + 1), value);
    object.insert(key.first(dot), group);
}

} // namespace

QString totalsText(const BuildTotals &totals)
{
    QStringList lines;
    lines << u"archetype: %1, level %2"_s.arg(totals.archetype).arg(totals.level);
    for (int type = 0; type < defenseTypeCount; ++type) {
        const QString key = defenseTypeKey(type);
        lines << u"defense %1: %2"_s.arg(key, cappedPercent(totals, u"defense."_s + key, totals.defense[type]));
    }
    for (int type = 0; type < damageTypeCount; ++type) {
        const QString key = damageTypeKey(type);
        lines << u"resistance %1: %2"_s.arg(key, cappedPercent(totals, u"resistance."_s + key, totals.resistance[type]));
    }
    lines << u"recharge: "_s + cappedPercent(totals, u"recharge"_s, totals.recharge);
    lines << u"damage: "_s + cappedPercent(totals, u"damage"_s, totals.damage);
    lines << u"accuracy: "_s + cappedPercent(totals, u"accuracy"_s, totals.accuracy);
    lines << u"to-hit: "_s + cappedPercent(totals, u"toHit"_s, totals.toHit);
    lines << u"max hit points: %1 (cap %2)"_s.arg(totals.maxHitPoints, 0, 'f', 2).arg(totals.maxHitPointsCap, 0, 'f', 2);
    lines << u"regeneration: %1, %2 HP/s"_s.arg(cappedPercent(totals, u"regeneration"_s, totals.regeneration)).arg(totals.regenerationPerSecond, 0, 'f', 2);
    lines << u"recovery: %1, %2 end/s"_s.arg(cappedPercent(totals, u"recovery"_s, totals.recovery)).arg(totals.recoveryPerSecond, 0, 'f', 2);
    lines << u"max endurance: %1"_s.arg(totals.maxEndurance, 0, 'f', 2);
    lines << u"endurance use: %1 end/s, net %2 end/s"_s.arg(totals.enduranceUse, 0, 'f', 2).arg(totals.netEndurance, 0, 'f', 2);
    for (const PowerFigures &power : totals.powers) {
        lines << u"%1%2: recharge %3 s (base %4 s), endurance %5 (base %6)"_s.arg(power.name, power.included ? QString() : u" (not included)"_s)
                     .arg(power.recharge, 0, 'f', 2)
                     .arg(power.baseRecharge, 0, 'f', 2)
                     .arg(power.enduranceCost, 0, 'f', 2)
                     .arg(power.baseEnduranceCost, 0, 'f', 2);
    }
    for (const QString &effect : totals.conditional)
        lines << u"not counted (condition or chance): "_s + effect;
    return lines.join(u'\n') + u'\n';
}

QJsonObject totalsJson(const BuildTotals &totals)
{
    QJsonObject object{
        {u"archetype"_s, totals.archetype},
        {u"level"_s, totals.level},
        {u"defense"_s, typedObject(totals.defense, defenseTypeKey)},
        {u"resistance"_s, typedObject(totals.resistance, damageTypeKey)},
        {u"recharge"_s, totals.recharge},
        {u"damage"_s, totals.damage},
        {u"accuracy"_s, totals.accuracy},
        {u"toHit"_s, totals.toHit},
        {u"maxHitPoints"_s, totals.maxHitPoints},
        {u"maxHitPointsCap"_s, totals.maxHitPointsCap},
        {u"regeneration"_s, totals.regeneration},
        {u"regenerationPerSecond"_s, totals.regenerationPerSecond},
        {u"recovery"_s, totals.recovery},
        {u"recoveryPerSecond"_s, totals.recoveryPerSecond},
        {u"maxEndurance"_s, totals.maxEndurance},
        {u"enduranceUse"_s, totals.enduranceUse},
        {u"netEndurance"_s, totals.netEndurance},
    };
    QJsonObject uncapped;
    for (auto it = totals.uncapped.cbegin(); it != totals.uncapped.cend(); ++it)
        insertDotted(uncapped, it.key(), it.value());
    object.insert(u"uncapped"_s, uncapped);
    QJsonArray powers;
    for (const PowerFigures &power : totals.powers)
        powers.append(powerJson(power));
    object.insert(u"powers"_s, powers);
    object.insert(u"conditional"_s, QJsonArray::fromStringList(totals.conditional));
    return object;
}

} // namespace zarno::cli
