#pragma once

namespace zarno {

class Power;

/**
 * Whether a power placed in a position counts for the build's totals ("Include In Totals") when
 * nothing says otherwise: toggles and autos do, clicks do not (a click's buff lasts only a while).
 * Placing a power and every import that gives no choice take this one default.
 */
[[nodiscard]] bool includedInTotalsByDefault(const Power &power);

} // namespace zarno
