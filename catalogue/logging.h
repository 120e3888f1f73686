#pragma once

#include <QLoggingCategory>

namespace zarno {
/// The debug console of the catalogue: failed reads, unknown names.
Q_DECLARE_LOGGING_CATEGORY(catalogueLog)
} // namespace zarno
