#pragma once

#include <QString>

namespace zarno {

struct BuildSheet;

/// Forum BBCode: headings bold and underlined, the levels in colour, each power's slots a [list].
[[nodiscard]] QString bbcodeText(const BuildSheet &sheet);

} // namespace zarno
