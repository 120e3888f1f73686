#pragma once

#include <QString>

namespace zarno {

struct BuildSheet;

/// Plain text: headings underlined with rules, slots indented, every line under plainTextLineLimit characters (longer ones wrap, indented).
/// Lines are shorter than this, so that they fit a chat window and a terminal without wrapping.
inline constexpr qsizetype plainTextLineLimit = 100;

[[nodiscard]] QString plainText(const BuildSheet &sheet);

} // namespace zarno
