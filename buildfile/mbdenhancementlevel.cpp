/*
 * Turns the level, booster and grade of one file enhancement into a slot's typed level; each of
 * the three is read on its own, so a bad value leaves the other two as the file gives them.
 */
#include "buildfile/mbdenhancementlevel.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

MbdEnhancementLevelRead readMbdEnhancementLevel(const MbdEnhancement &enhancement)
{
    MbdEnhancementLevelRead read;
    SlotEnhancementLevel &level = read.level;
    if (enhancement.ioLevel >= lowestIoLevel && enhancement.ioLevel <= highestIoLevel) {
        level.ioLevel = enhancement.ioLevel;
    } else {
        // The marker for an unreadable number would print as a huge negative one, so words replace
        // it. level.ioLevel still holds its default here.
        const QString written = enhancement.ioLevel == MbdEnhancement::unreadableIoLevel ? u"(no whole number)"_s : QString::number(enhancement.ioLevel);
        read.fallbacks.append({u"IoLevel"_s, written, QString::number(level.ioLevel)});
    }
    if (const std::optional<RelativeLevel> relative = relativeLevelNamed(enhancement.relativeLevel))
        level.relativeLevel = *relative;
    else
        read.fallbacks.append({u"RelativeLevel"_s, enhancement.relativeLevel, relativeLevelName(level.relativeLevel)});
    if (const std::optional<EnhancementGrade> grade = enhancementGradeNamed(enhancement.grade))
        level.grade = *grade;
    else
        read.fallbacks.append({u"Grade"_s, enhancement.grade, enhancementGradeName(level.grade)});
    return read;
}

} // namespace zarno
