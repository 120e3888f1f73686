/*
 * Renders one BuildTotals twice, as lines of text and as a JSON object. Both forms walk
 * totalsFields(), so they show the same totals and differ in how they write them: the text formats
 * each figure by its unit and puts the uncapped one beside it, while the JSON keeps raw numbers
 * and nests dotted keys into groups. Powers and conditional effects follow from their own lists.
 * The input is only read.
 */
#include "totalstext.h"

#include "totals/buildtotals.h"
#include "totals/totalsfields.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

namespace {

// N comes from the array passed in, so the key function must have a name for each index below it:
// damageTypeKey goes with damage and resistance arrays, defenseTypeKey with the longer defense
// ones. Types at zero are written too.
template<std::size_t N>
QJsonObject typedObject(const std::array<double, N> &values, QString (*key)(int))
{
    QJsonObject object;
    for (std::size_t type = 0; type < N; ++type)
        object.insert(key(int(type)), values[type]);
    return object;
}

/// "42.5%", with the uncapped figure beside it where the cap cut it.
QString cappedFigure(const BuildTotals &totals, const TotalsField &field)
{
    // A field without an entry in figures reads as 0 and still gets its line.
    const QString figure = totalsFigureText(totals.figures.value(field.key), field.unit);
    // An entry in uncapped is itself the sign that a cap cut the figure, so no two doubles need
    // comparing here.
    const auto uncapped = totals.uncapped.constFind(field.key);
    return uncapped == totals.uncapped.cend() ? figure : figure + u" (uncapped "_s + totalsFigureText(*uncapped, field.unit) + u')';
}

/// What a power deals: per activation, its procs and summons apart, against the target the figures assume.
void insertDamageFigures(QJsonObject &object, const PowerFigures &figures)
{
    // The total already contains procDamage, so a reader of the JSON must not add the two.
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
    // Left out when empty, whereas procs and pets are written even as empty arrays.
    if (!figures.redirectedTo.isEmpty())
        object.insert(u"redirectedTo"_s, figures.redirectedTo);
    QJsonArray pets;
    for (const PetFigures &pet : figures.pets)
        pets.append(QJsonObject{{u"entity"_s, pet.entity}, {u"damage"_s, pet.damage}});
    object.insert(u"pets"_s, pets);
    object.insert(u"damageTarget"_s, u"a critter that is no minion and no player"_s);
}

// Puts each base figure beside its enhanced one, then lets insertDamageFigures add its members to
// the same object.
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
    // Only the first dot splits: "a.b.c" becomes the member "b.c" of the group "a".
    const qsizetype dot = key.indexOf(u'.');
    if (dot < 0) {
        object.insert(key, value);
        return;
    }
    // value() hands out a copy, so the group has to be inserted again after the change. A missing
    // group starts empty. So does one whose name holds a plain number, which is then replaced: a
    // plain key and a group must not share a name within one object.
    QJsonObject group = object.value(key.first(dot)).toObject();
    group.insert(key.sliced(dot + 1), value);
    object.insert(key.first(dot), group);
}

/// {"defense.melee": ...} -> {"defense": {"melee": ...}}
QJsonObject dottedObject(const QMap<QString, double> &figures)
{
    QJsonObject object;
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        insertDotted(object, it.key(), it.value());
    return object;
}

} // namespace

QString totalsText(const BuildTotals &totals)
{
    QStringList lines;
    lines << u"archetype: %1, level %2"_s.arg(totals.archetype).arg(totals.level);
    for (const TotalsField &field : totalsFields())
        lines << u"%1: %2"_s.arg(field.label, cappedFigure(totals, field));
    for (const PowerFigures &power : totals.powers) {
        // The two-string arg() fills %1 and %2 in one pass; the four numbers then take %3 to %6 in
        // order, so the calls must keep the order of the markers.
        lines << u"%1%2: recharge %3 s (base %4 s), endurance %5 (base %6)"_s.arg(power.name, power.included ? QString() : u" (not included)"_s)
                     .arg(power.recharge, 0, 'f', 2)
                     .arg(power.baseRecharge, 0, 'f', 2)
                     .arg(power.enduranceCost, 0, 'f', 2)
                     .arg(power.baseEnduranceCost, 0, 'f', 2);
    }
    for (const QString &effect : totals.conditional)
        lines << u"not counted (condition or chance): "_s + effect;
    // join() puts breaks only between lines; the added one ends the last line.
    return lines.join(u'\n') + u'\n';
}

QJsonObject totalsJson(const BuildTotals &totals)
{
    QJsonObject object{
        {u"archetype"_s, totals.archetype},
        {u"level"_s, totals.level},
    };
    for (const TotalsField &field : totalsFields())
        insertDotted(object, field.key, totals.figures.value(field.key));
    // The speeds' caps move with the build (Super Speed raises the run speed's): players read them with the speeds.
    const QJsonObject caps = dottedObject(totals.caps);
    // Works on a copy of the group that the loop above built, so it has to come after that loop
    // and be inserted back.
    QJsonObject movement = object.value(u"movement"_s).toObject();
    // Without movement caps the value is undefined, and inserting an undefined value leaves the
    // key out.
    movement.insert(u"caps"_s, caps.value(u"movement"_s));
    object.insert(u"movement"_s, movement);
    object.insert(u"caps"_s, caps);
    // Holds only what a cap cut, so it is an empty object when nothing was.
    object.insert(u"uncapped"_s, dottedObject(totals.uncapped));
    QJsonArray powers;
    for (const PowerFigures &power : totals.powers)
        powers.append(powerJson(power));
    object.insert(u"powers"_s, powers);
    object.insert(u"conditional"_s, QJsonArray::fromStringList(totals.conditional));
    return object;
}

} // namespace zarno::cli
