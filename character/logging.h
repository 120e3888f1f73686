#pragma once

#include <QLoggingCategory>

namespace zarno {
/// The debug console of the build planner; notify() mirrors notifications here.
Q_DECLARE_LOGGING_CATEGORY(buildLog)
} // namespace zarno
