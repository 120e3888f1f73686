#pragma once

#include <QString>

namespace zarno {

struct PowerFigures;

/**
 * What one placed power does, base and enhanced, as lines for its tooltip: recharge, endurance cost,
 * damage by type, the defense and resistance it gives. Types it does not touch are left out.
 */
[[nodiscard]] QString powerFiguresText(const PowerFigures &figures);

} // namespace zarno
