#pragma once

#include "buildfile/notificationkind.h"

#include <QString>

#include <optional>

namespace zarno {

/**
 * @brief What a caller asks for when raising a toast.
 *
 * @c accent, when not empty, names the Theme colour that stands in for the kind's own ("info",
 * "pink6", "pink8"); the theme alone knows the colours. @c position is "bottom-right" or
 * "bottom-left".
 * Every field has a default initialiser so that callers can name only the fields they set
 * ({.kind = ..., .message = ...}) without a missing-initialiser warning.
 */
struct NotificationOptions {
    NotificationKind kind = NotificationKind::Info;
    QString message{};
    QString caption{};
    QString accent{};
    QString position = QStringLiteral("bottom-right");
    bool html = false;
};

/** @brief New values for an ongoing toast; fields left empty keep the toast's current value. */
struct NotificationChanges {
    std::optional<NotificationKind> kind{};
    std::optional<QString> accent{};
    std::optional<QString> caption{};
    std::optional<QString> message{};
};

} // namespace zarno
