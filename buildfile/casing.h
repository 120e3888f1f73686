#pragma once

#include <QString>

namespace zarno {

/// Splits at @p separator, capitalises each piece (first character upper, the rest lower) and joins with @p joiner.
[[nodiscard]] QString toWordUpperCase(const QString &text, const QString &separator, const QString &joiner);
/// "blaster_ranged.fire_blast" -> "Blaster_Ranged.Fire_Blast".
[[nodiscard]] QString toValueUpperCase(const QString &value);

} // namespace zarno
