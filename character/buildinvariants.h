#pragma once

#include <QStringList>

namespace zarno {

class Build;

/** @brief Whether the 6-slot limit of the user's additions is part of the check. */
enum class SlotLimit {
    Checked, /**< after the user's actions only */
    Unchecked, /**< the import hands out slots past the limit */
};

/**
 * Checks the invariants of @p build over its build and inherent positions and its slot pool:
 * - a pool slot stands in at most one position's list, and is `assigned` exactly while it does;
 * - a position's list is empty, or holds one own slot (level -1, outside the pool, in no other list)
 *   at its head followed by pool slots only; a position holding a power has its own slot;
 * - with SlotLimit::Checked, no position holds more than 6 slots;
 * - an incarnate slot is empty or holds a power of its own slot; the accolades are accolades, each once.
 * @return one line of text per violation; empty when the build is sound.
 */
[[nodiscard]] QStringList buildInvariantViolations(const Build &build, SlotLimit limit = SlotLimit::Checked);

} // namespace zarno
