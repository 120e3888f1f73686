#pragma once

#include <QString>

namespace zarno {

struct BuildSheet;

/// Markdown as Discord and Reddit render it: headings, bold labels, each power's slots a list; the names' markup characters escaped.
[[nodiscard]] QString markdownText(const BuildSheet &sheet);

} // namespace zarno
