/*
 * Defines the zarno.build logging category, enabled from debug level upwards.
 */
#include "character/logging.h"

namespace zarno {
Q_LOGGING_CATEGORY(buildLog, "zarno.build", QtDebugMsg)
}
