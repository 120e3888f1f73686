/*
 * Turns a build's summed effects into perception, stealth, threat, absorb and three global
 * strengths, and writes each into the shared totals with its cap. The strengths go through
 * addStrength, which copes with an archetype that lists no cap. totals.maxHitPoints must be set
 * beforehand, because it is the cap for absorb.
 */
#include "totals/othertotals.h"

#include "catalogue/archetypetables.h"
#include "totals/attributesums.h"
#include "totals/buildtotals.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// A strength over the base (+0.2 is 20 % more), held to the archetype's strength cap for it.
void addStrength(BuildTotals &totals, const QString &key, double value, const ArchetypeTables &tables, const QString &archetypeName, int level)
{
    const QString capPath = u"attrib_strength_max."_s + archetypeName;
    // The table's cap includes the base of 1 while the value is only the part above it, so an
    // entry of 2.5 caps the value at 1.5. Without an entry the value goes in uncapped.
    if (tables.attributes.contains(capPath))
        totals.setCapped(key, value, tables.attribute(capPath, level) - 1.0);
    else
        totals.setFigure(key, value);
}

} // namespace

void addOtherTotals(BuildTotals &totals, const AttributeSums &sums, const ArchetypeTables &tables, int level)
{
    const auto cap = [&](const QString &attribute) {
        return tables.attribute(u"attrib_max."_s + attribute, level);
    };
    // Perception effects add shares of the base radius; stealth effects add feet.
    const double basePerception = tables.attribute(u"attrib_base.perception_radius"_s, level);
    // The sum scales the base: 500 feet with a sum of 0.2 gives 600 before the cap.
    totals.setCapped(u"perception"_s, basePerception * (1.0 + sums.of(u"PerceptionRadius"_s, u"Current"_s)), cap(u"perception_radius"_s));
    totals.setCapped(u"stealth.pve"_s, std::max(0.0, sums.of(u"StealthRadius_PVE"_s, u"Current"_s)), cap(u"stealth_radius"_s));
    totals.setCapped(u"stealth.pvp"_s, std::max(0.0, sums.of(u"StealthRadius_PVP"_s, u"Current"_s)), cap(u"stealth_radius_player"_s));
    // The base joins before the floor at zero, so a base of 3 with a sum of -4 ends at 0.
    const double threat = tables.attribute(u"attrib_base.threat_level"_s, level) + sums.of(u"ThreatLevel"_s, u"Current"_s);
    totals.setCapped(u"threatLevel"_s, std::max(0.0, threat), cap(u"threat_level"_s));
    // The game holds absorb to the character's max hit points.
    totals.setCapped(u"absorb"_s, std::max(0.0, sums.of(u"Absorb"_s, u"Current"_s)), totals.maxHitPoints);
    addStrength(totals, u"enduranceDiscount"_s, sums.of(u"EnduranceDiscount"_s, u"Strength"_s), tables, u"endurance_discount"_s, level);
    addStrength(totals, u"range"_s, sums.of(u"Range"_s, u"Strength"_s), tables, u"range"_s, level);
    addStrength(totals, u"healing"_s, sums.of(u"Heal_Dmg"_s, u"Strength"_s), tables, u"damage_type.heal"_s, level);
}

} // namespace zarno
