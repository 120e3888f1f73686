/*
 * Maps a power file's type word to its kind by exact, case-sensitive match, so "toggle" comes back
 * as Click.
 */
#include "catalogue/powerkind.h"

namespace zarno {

PowerKind powerKindNamed(QStringView type)
{
    if (type == u"Toggle")
        return PowerKind::Toggle;
    if (type == u"Auto")
        return PowerKind::Auto;
    if (type == u"Enhancement")
        return PowerKind::Enhancement;
    if (type == u"Global Enhancement")
        return PowerKind::GlobalEnhancement;
    return PowerKind::Click;
}

} // namespace zarno
