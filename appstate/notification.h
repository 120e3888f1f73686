#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace zarno {

/**
 * @brief What a caller asks for when raising a toast.
 *
 * @c type is one of "positive", "negative", "warning", "info" and "ongoing". @c color, when not
 * empty, overrides the type's colour: a type name ("info", "positive", ...), another palette name
 * the service knows ("pink-6", "pink-8") or any colour text QML understands ("#RRGGBB").
 * @c position is "bottom-right" or "bottom-left".
 * Every field has a default initialiser so that callers can name only the fields they set
 * ({.type = ..., .message = ...}) without a missing-initialiser warning.
 */
struct NotificationOptions {
    QString type{};
    QString message{};
    QString caption{};
    QString color{};
    QString position = QStringLiteral("bottom-right");
    bool html = false;
};

/** @brief New values for an ongoing toast; fields left empty keep the toast's current value. */
struct NotificationChanges {
    std::optional<QString> type{};
    std::optional<QString> color{};
    std::optional<QString> caption{};
    std::optional<QString> message{};
};

/** @brief How a type of toast looks and how long it stays, as the notification area draws it. */
struct NotificationLook {
    Q_GADGET
    Q_PROPERTY(QString color MEMBER color CONSTANT)
    Q_PROPERTY(QString textColor MEMBER textColor CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(int timeout MEMBER timeout CONSTANT)

public:
    QString color; /**< "#RRGGBB" */
    QString textColor; /**< "#RRGGBB" */
    QString icon; /**< Material icon name; empty for ongoing toasts, which show a spinning wheel */
    int timeout = 0; /**< ms until the toast times out; 0: it stays until it is rewritten or dismissed */
};

} // namespace zarno
