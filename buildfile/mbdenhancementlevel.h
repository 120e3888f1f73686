#pragma once

#include "buildfile/mbdbuild.h"
#include "character/slotenhancementlevel.h"

#include <QList>
#include <QString>

namespace zarno {

/** @brief A slotted enhancement's level as a file gives it, and what of it could not be read. */
struct MbdEnhancementLevelRead {
    /// A member whose value is not valid, and the default it was read as instead.
    struct Fallback {
        /// "IoLevel", "RelativeLevel" or "Grade".
        QString member;
        /// The value as the file writes it.
        QString written;
        QString readAs;

        bool operator==(const Fallback &) const = default;
    };
    SlotEnhancementLevel level;
    QList<Fallback> fallbacks;
};

/**
 * The level, booster level and grade that @p enhancement gives its slot. An "IoLevel" outside 0 to 52
 * and a "RelativeLevel" or "Grade" that is not one of the format's words read as the default
 * (49, "Even", "None"), each with a Fallback.
 */
[[nodiscard]] MbdEnhancementLevelRead readMbdEnhancementLevel(const MbdEnhancement &enhancement);

} // namespace zarno
