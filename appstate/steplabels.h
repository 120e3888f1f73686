#pragma once

#include <QString>

namespace zarno {

class BuildSlotEntry;
class Power;

/// What an undo step calls a power: its label, or "Power" for none.
[[nodiscard]] QString labelOf(const Power *power);
/// What an undo step calls a position: its power's label, or "Level 12" while it is empty.
[[nodiscard]] QString labelOf(const BuildSlotEntry *position);

} // namespace zarno
