#pragma once

#include <QLoggingCategory>

namespace zarno {
/// The debug console of the window and the interface: host services, pictures, start-up.
Q_DECLARE_LOGGING_CATEGORY(uiLog)
} // namespace zarno
