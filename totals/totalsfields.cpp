/*
 * Describes the figures of the totals for display and writes their values as text. One list, built
 * on first use and then shared, gives each figure its key, label, unit and group in row order; a
 * reader takes the value stored under the key and passes it with the unit to totalsFigureText.
 * Values stay fractions until that point, so 0.45 becomes "45%" only in the text.
 */
#include "totals/totalsfields.h"

#include "totals/buildtotals.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The players' names of the defense and damage types, in the order of DefenseType.
const QString typeNames[defenseTypeCount]
    = {u"Smashing"_s, u"Lethal"_s, u"Fire"_s, u"Cold"_s, u"Energy"_s, u"Negative"_s, u"Psionic"_s, u"Toxic"_s, u"Melee"_s, u"Ranged"_s, u"AoE"_s};

/// Defense past this line makes most attacks of even-level foes miss as often as they can.
constexpr double defenseMark = 0.45;

/// The status effects by their key and the name players give their protection and resistance.
struct StatusName {
    // The last part of the field's key only; makeFields puts the group's prefix and a dot before
    // it.
    QString key;
    QString name;
};
// Walked twice by makeFields, so each entry yields two fields: "held" becomes
// "mezProtection.held", a magnitude, and "mezResistance.held", a percent.
const StatusName statusNames[] = {
    {u"held"_s, u"Hold"_s},
    {u"stunned"_s, u"Stun"_s},
    {u"sleep"_s, u"Sleep"_s},
    {u"immobilized"_s, u"Immobilize"_s},
    {u"confused"_s, u"Confuse"_s},
    {u"terrorized"_s, u"Fear"_s},
    {u"knockback"_s, u"Knockback"_s},
    {u"knockup"_s, u"Knockup"_s},
    {u"repel"_s, u"Repel"_s},
};

// Some keys, such as "recharge", also name a field of their own; the "debuffResistance." prefix
// keeps the two apart.
const StatusName debuffNames[] = {
    {u"defense"_s, u"Defense"_s},
    {u"recharge"_s, u"Recharge"_s},
    {u"toHit"_s, u"To-Hit"_s},
    {u"accuracy"_s, u"Accuracy"_s},
    {u"perception"_s, u"Perception"_s},
    {u"endurance"_s, u"Endurance"_s},
    {u"recovery"_s, u"Recovery"_s},
    {u"regeneration"_s, u"Regeneration"_s},
    {u"runSpeed"_s, u"Run Speed"_s},
    {u"jumpSpeed"_s, u"Jump Speed"_s},
    {u"flySpeed"_s, u"Fly Speed"_s},
    {u"jumpHeight"_s, u"Jump Height"_s},
    {u"range"_s, u"Range"_s},
};

// The order in which fields are appended is the order of the rows, so a new field belongs beside
// its group.
QList<TotalsField> makeFields()
{
    using enum TotalsUnit;
    QList<TotalsField> fields;
    for (int type = 0; type < defenseTypeCount; ++type)
        fields.append({u"defense."_s + defenseTypeKey(type), typeNames[type] + u" Defense"_s, Percent, TotalsGroup::Defense, defenseMark});
    // Borrows the defense names, which works because the damage types come first there in the same
    // order. The positional names at the end have no resistance.
    for (int type = 0; type < damageTypeCount; ++type)
        fields.append({u"resistance."_s + damageTypeKey(type), typeNames[type] + u" Resistance"_s, Percent, TotalsGroup::Resistance});
    // The last three values mean no mark, shown as a row, and folded away while 0.
    for (const StatusName &status : statusNames)
        fields.append({u"mezProtection."_s + status.key, status.name + u" Protection"_s, Magnitude, TotalsGroup::Status, 0.0, true, true});
    for (const StatusName &status : statusNames)
        fields.append({u"mezResistance."_s + status.key, status.name + u" Resistance"_s, Percent, TotalsGroup::Status, 0.0, true, true});
    for (const StatusName &debuff : debuffNames)
        fields.append({u"debuffResistance."_s + debuff.key, debuff.name + u" Debuff Resistance"_s, Percent, TotalsGroup::DebuffResistance, 0.0, true, true});
    fields.append({u"movement.runSpeed"_s, u"Run Speed"_s, FeetPerSecond, TotalsGroup::Movement});
    fields.append({u"movement.jumpSpeed"_s, u"Jump Speed"_s, FeetPerSecond, TotalsGroup::Movement});
    fields.append({u"movement.jumpHeight"_s, u"Jump Height"_s, Feet, TotalsGroup::Movement});
    // Folds at 0, unlike the other three movement figures.
    fields.append({u"movement.flySpeed"_s, u"Fly Speed"_s, FeetPerSecond, TotalsGroup::Movement, 0.0, true, true});
    // Entries that name no group fall to Other by default. Those with false at the end have a
    // figure but no row: the hit point cap and the two bonuses behind the per-second rates.
    const QList<TotalsField> other = {
        {u"recharge"_s, u"Recharge"_s, Percent},
        {u"damage"_s, u"Damage"_s, Percent},
        {u"accuracy"_s, u"Accuracy"_s, Percent},
        {u"toHit"_s, u"To-Hit"_s, Percent},
        {u"enduranceDiscount"_s, u"Endurance Discount"_s, Percent},
        {u"range"_s, u"Range"_s, Percent},
        {u"healing"_s, u"Healing"_s, Percent},
        {u"maxHitPoints"_s, u"Max HP"_s, HitPoints},
        {u"maxHitPointsCap"_s, u"Max HP Cap"_s, HitPoints, TotalsGroup::Other, 0.0, false},
        {u"absorb"_s, u"Absorb"_s, HitPoints},
        {u"regeneration"_s, u"Regeneration Bonus"_s, Percent, TotalsGroup::Other, 0.0, false},
        {u"regenerationPerSecond"_s, u"Regeneration"_s, HitPointsPerSecond},
        {u"recovery"_s, u"Recovery Bonus"_s, Percent, TotalsGroup::Other, 0.0, false},
        {u"recoveryPerSecond"_s, u"Recovery"_s, EndurancePerSecond},
        {u"maxEndurance"_s, u"Max Endurance"_s, Plain},
        {u"enduranceUse"_s, u"Endurance Use"_s, EndurancePerSecond},
        {u"netEndurance"_s, u"Net Endurance"_s, EndurancePerSecond},
        {u"perception"_s, u"Perception"_s, Feet},
        // Stealth toggles drop their stealth once the character is attacked.
        {u"stealth.pve"_s, u"Stealth (PvE, Unnoticed)"_s, Feet},
        {u"stealth.pvp"_s, u"Stealth (PvP, Unnoticed)"_s, Feet},
        {u"threatLevel"_s, u"Threat Level"_s, Plain},
    };
    fields.append(other);
    return fields;
}

} // namespace

const QList<TotalsField> &totalsFields()
{
    // Built on the first call and kept to the end of the program, so the reference may be held.
    static const QList<TotalsField> fields = makeFields();
    return fields;
}

QString totalsGroupTitle(TotalsGroup group)
{
    // Indexed by the enumerator's value, so the titles must stay in the order of TotalsGroup.
    static const QString titles[totalsGroupCount] = {u"Defense"_s, u"Resistance"_s, u"Status"_s, u"Debuff Resistance"_s, u"Movement"_s, u"Other"_s};
    return titles[int(group)];
}

QString shortNumber(double value)
{
    QString text = QString::number(value, 'f', 2);
    // Zeros are cut only behind a decimal point, so a whole "100" could not shrink to "1". 45 goes
    // from "45.00" to "45." to "45".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A small negative such as -0.001 rounds to "-0.00" and is cut to "-0"; it is shown as a plain
    // 0.
    return text == u"-0"_s ? u"0"_s : text;
}

double totalsUnitScale(TotalsUnit unit)
{
    return unit == TotalsUnit::Percent ? 100.0 : 1.0;
}

QString totalsFigureText(double value, TotalsUnit unit)
{
    switch (unit) {
    case TotalsUnit::Percent:
        return shortNumber(value * 100.0) + u'%';
    case TotalsUnit::Feet:
        return shortNumber(value) + u" ft"_s;
    case TotalsUnit::FeetPerSecond:
        return shortNumber(value) + u" ft/s"_s;
    case TotalsUnit::HitPoints:
        return shortNumber(value) + u" HP"_s;
    // Rates keep both decimals, "2.50 HP/s" where shortNumber would give "2.5".
    case TotalsUnit::HitPointsPerSecond:
        return QString::number(value, 'f', 2) + u" HP/s"_s;
    case TotalsUnit::EndurancePerSecond:
        return QString::number(value, 'f', 2) + u" End/s"_s;
    // These have no suffix and leave the switch for the bare number below.
    case TotalsUnit::Magnitude:
    case TotalsUnit::Plain:
        break;
    }
    return shortNumber(value);
}

} // namespace zarno
