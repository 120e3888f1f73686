#pragma once

#include "character/slotenhancementlevel.h"

#include <QList>

#include <array>

namespace zarno {

class Archetype;
class Boost;
class Build;
class BuildSlotEntry;
class EnhancementSlot;
class Power;
class Powerset;
class SelectOption;
class Selection;

/** @brief What one enhancement slot holds. */
struct SlotState {
    EnhancementSlot *slot = nullptr;
    Boost *boost = nullptr;
    SlotEnhancementLevel level;
    bool assigned = false;

    bool operator==(const SlotState &) const = default;
};

/** @brief What one position holds: its power, whether it counts for totals, and its slots in order. */
struct PositionState {
    Power *power = nullptr;
    bool statInclude = false;
    QList<EnhancementSlot *> slots;

    bool operator==(const PositionState &) const = default;
};

/**
 * @brief The build and the selections as plain values: what an export writes, and what the rules
 * read (pool slots' contents, powers' places).
 *
 * It points at records and never owns them: the catalogue's records live as long as the program, and
 * the build's positions and slots as long as the build's skeleton; own slots, once made, are never
 * deleted. Taking one costs a few kilobytes for a full build.
 */
struct BuildState {
    Archetype *archetype = nullptr;
    /// Primary, secondary, epic, then the four pools.
    std::array<Powerset *, 7> powersets{};
    SelectOption *origin = nullptr;
    SelectOption *alignment = nullptr;
    /// The build positions, then the inherent positions.
    QList<PositionState> positions;
    /// The pool slots in the pool's order, then each position's own slot in the positions' order.
    QList<SlotState> slots;
    std::array<Power *, 7> incarnates{};
    QList<Power *> accolades;

    bool operator==(const BuildState &) const = default;
};

[[nodiscard]] BuildState captureBuildState(const Build &build, const Selection &selection);

/**
 * Puts @p build and @p selection back as @p state took them, changing only what differs, so that
 * views see a change only where there is one. Refuses (false, nothing changed) a state taken from
 * another skeleton: other positions or another slot pool.
 */
bool restoreBuildState(Build &build, Selection &selection, const BuildState &state);

} // namespace zarno
