#include "totals/movementtotals.h"

#include "catalogue/archetypetables.h"
#include "totals/attributesums.h"
#include "totals/buildtotals.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The game's speeds are multiples of 21 feet per second, its jump heights of 4 feet.
constexpr double feetPerSecondPerSpeed = 21.0;
constexpr double feetPerJumpHeight = 4.0;

struct Movement {
    QString key;
    QString attrib;
    QString archetypeName;
    double feet;
};

const Movement movements[] = {
    {u"runSpeed"_s, u"RunningSpeed"_s, u"speed_running"_s, feetPerSecondPerSpeed},
    {u"jumpSpeed"_s, u"JumpingSpeed"_s, u"speed_jumping"_s, feetPerSecondPerSpeed},
    {u"flySpeed"_s, u"FlyingSpeed"_s, u"speed_flying"_s, feetPerSecondPerSpeed},
    {u"jumpHeight"_s, u"JumpHeight"_s, u"jump_height"_s, feetPerJumpHeight},
};

} // namespace

void addMovementTotals(BuildTotals &totals, const AttributeSums &sums, const ArchetypeTables &tables, int level)
{
    // Flight is a state of its own: without a power that flies there is no fly speed to give.
    const bool flies = sums.of(u"Fly"_s, u"Current"_s) > 0.0;
    for (const Movement &movement : movements) {
        const QString key = u"movement."_s + movement.key;
        const double base = tables.attribute(u"attrib_base."_s + movement.archetypeName, level);
        // Maximum effects (Super Speed's) raise the cap, never past the cap of caps.
        const double raised = tables.attribute(u"attrib_max."_s + movement.archetypeName, level) + sums.of(movement.attrib, u"Maximum"_s);
        const double cap = std::min(raised, tables.attribute(u"attrib_max_max."_s + movement.archetypeName, level, raised));
        if (movement.key == u"flySpeed" && !flies) {
            totals.caps.insert(key, cap * movement.feet);
            totals.setFigure(key, 0.0);
            continue;
        }
        const double value = std::max(0.0, base + sums.of(movement.attrib, u"Current"_s));
        totals.setCapped(key, value * movement.feet, cap * movement.feet);
    }
}

} // namespace zarno
