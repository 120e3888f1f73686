#include "totals/statustotals.h"

#include "catalogue/archetypetables.h"
#include "totals/attributesums.h"
#include "totals/buildtotals.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// A figure's key in the totals, the attribute the effects name and the archetype file's name for it.
struct Attribute {
    QString key;
    QString attrib;
    QString archetypeName;
};

const Attribute statuses[] = {
    {u"held"_s, u"Held"_s, u"held"_s},
    {u"stunned"_s, u"Stunned"_s, u"stunned"_s},
    {u"sleep"_s, u"Sleep"_s, u"sleep"_s},
    {u"immobilized"_s, u"Immobilized"_s, u"immobilized"_s},
    {u"confused"_s, u"Confused"_s, u"confused"_s},
    {u"terrorized"_s, u"Terrorized"_s, u"terrorized"_s},
    {u"knockback"_s, u"Knockback"_s, u"knock_back"_s},
    {u"knockup"_s, u"Knockup"_s, u"knock_up"_s},
    {u"repel"_s, u"Repel"_s, u"repel"_s},
};

const Attribute debuffs[] = {
    {u"defense"_s, u"Base_Defense"_s, u"defense"_s},
    {u"recharge"_s, u"RechargeTime"_s, u"recharge_time"_s},
    {u"toHit"_s, u"ToHit"_s, u"to_hit"_s},
    {u"accuracy"_s, u"Accuracy"_s, u"accuracy"_s},
    {u"perception"_s, u"PerceptionRadius"_s, u"perception_radius"_s},
    {u"endurance"_s, u"Endurance"_s, u"endurance"_s},
    {u"recovery"_s, u"Recovery"_s, u"recovery"_s},
    {u"regeneration"_s, u"Regeneration"_s, u"regeneration"_s},
    {u"runSpeed"_s, u"RunningSpeed"_s, u"speed_running"_s},
    {u"jumpSpeed"_s, u"JumpingSpeed"_s, u"speed_jumping"_s},
    {u"flySpeed"_s, u"FlyingSpeed"_s, u"speed_flying"_s},
    {u"jumpHeight"_s, u"JumpHeight"_s, u"jump_height"_s},
    {u"range"_s, u"Range"_s, u"range"_s},
};

/// A resistance held to the archetype's cap for it; where the file names no cap there is none.
void addResistance(BuildTotals &totals, const QString &key, double value, const ArchetypeTables &tables, const QString &archetypeName, int level)
{
    const QString capPath = u"attrib_resistance_max."_s + archetypeName;
    if (tables.attributes.contains(capPath))
        totals.setCapped(key, value, tables.attribute(capPath, level));
    else
        totals.setFigure(key, value);
}

} // namespace

void addStatusTotals(BuildTotals &totals, const AttributeSums &sums, const ArchetypeTables &tables, int level)
{
    for (const Attribute &status : statuses) {
        // Protection is a negative magnitude of the status on the character: the size of the hold it shrugs off.
        totals.setFigure(u"mezProtection."_s + status.key, std::max(0.0, -sums.of(status.attrib, u"Current"_s)));
        addResistance(totals, u"mezResistance."_s + status.key, sums.of(status.attrib, u"Resistance"_s), tables, status.archetypeName, level);
    }
    for (const Attribute &debuff : debuffs)
        addResistance(totals, u"debuffResistance."_s + debuff.key, sums.of(debuff.attrib, u"Resistance"_s), tables, debuff.archetypeName, level);
}

} // namespace zarno
