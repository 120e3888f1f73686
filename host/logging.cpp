/*
 * Defines the uiLog category, with debug and higher messages enabled by default.
 */
#include "host/logging.h"

namespace zarno {
Q_LOGGING_CATEGORY(uiLog, "zarno.ui", QtDebugMsg)
}
