#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace zarno {

// A namespace of its own: zarno's meta-object belongs to catalogue/powersettype.h.
namespace slotlevels {
Q_NAMESPACE

/** @brief How far a slotted enhancement stands above or below its level: boosters and enhancements bought off level. */
enum class RelativeLevel {
    MinusThree,
    MinusTwo,
    MinusOne,
    Even,
    PlusOne,
    PlusTwo,
    PlusThree,
    PlusFour,
    PlusFive,
};
Q_ENUM_NS(RelativeLevel)

/** @brief The grade of an origin enhancement; None for every other enhancement. */
enum class EnhancementGrade {
    None,
    TrainingO,
    DualO,
    SingleO,
};
Q_ENUM_NS(EnhancementGrade)

} // namespace slotlevels

using slotlevels::EnhancementGrade;
using slotlevels::RelativeLevel;

/** @brief The level, booster level and grade of a slotted enhancement; the defaults are a level-50 enhancement as it drops. */
struct SlotEnhancementLevel {
    /// Counted from 0 as build files write it: 49 is a level-50 enhancement.
    int ioLevel = 49;
    RelativeLevel relativeLevel = RelativeLevel::Even;
    EnhancementGrade grade = EnhancementGrade::None;

    bool operator==(const SlotEnhancementLevel &) const = default;
};

/// The levels build files may write for an enhancement: 0 to 52 (level 1 to 53).
inline constexpr int lowestIoLevel = 0;
inline constexpr int highestIoLevel = 52;

/// The words build files use ("Even", "PlusFive", "MinusOne"; "None", "TrainingO", "DualO", "SingleO").
[[nodiscard]] QString relativeLevelName(RelativeLevel level);
[[nodiscard]] QString enhancementGradeName(EnhancementGrade grade);
/// The value a word of a build file names, compared exactly; nothing for an unknown word.
[[nodiscard]] std::optional<RelativeLevel> relativeLevelNamed(const QString &name);
[[nodiscard]] std::optional<EnhancementGrade> enhancementGradeNamed(const QString &name);

} // namespace zarno
