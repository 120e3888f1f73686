/*
 * Defines the catalogue's logging category, with debug messages and above enabled by default.
 */
#include "catalogue/logging.h"

namespace zarno {
Q_LOGGING_CATEGORY(catalogueLog, "zarno.catalogue", QtDebugMsg)
}
