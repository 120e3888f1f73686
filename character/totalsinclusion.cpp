/*
 * Decides by power kind alone, so any other kind starts out excluded.
 */
#include "character/totalsinclusion.h"

#include "catalogue/power.h"

namespace zarno {

bool includedInTotalsByDefault(const Power &power)
{
    return power.kind() == PowerKind::Toggle || power.kind() == PowerKind::Auto;
}

} // namespace zarno
