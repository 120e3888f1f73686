#pragma once

namespace zarno {

class Boost;
class Power;

/// The one Power with every field at its default: the absence of a power. Never changed.
[[nodiscard]] Power *blankPower();
/// The one Boost with every field at its default: the absence of an enhancement. Never changed.
[[nodiscard]] Boost *blankBoost();

} // namespace zarno
