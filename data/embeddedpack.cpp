/*
 * Wraps the pack's linked-in bytes in a view without copying them, and builds one shared bundle
 * over that view on first call.
 */
#include "data/embeddedpack.h"

#include "catalogue/bundle.h"

#include <QtGlobal>

// Defined in embeddedpack.S.
extern "C" {
extern const char zarno_pack_data[];
extern const quint64 zarno_pack_size;
}

namespace zarno {

QByteArrayView embeddedPack()
{
    return QByteArrayView(zarno_pack_data, qsizetype(zarno_pack_size));
}

const Bundle &embeddedBundle()
{
    static const Bundle bundle(embeddedPack());
    return bundle;
}

} // namespace zarno
