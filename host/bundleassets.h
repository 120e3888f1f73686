#pragma once

#include <QByteArray>
#include <QFuture>
#include <QIcon>

#include <optional>

namespace zarno {

class Bundle;

/**
 * @brief Starts decompressing the carried fonts (Roboto in its six weights, Material Icons) on worker
 * threads. It may run before the application object exists, so that the work overlaps its start.
 */
[[nodiscard]] QFuture<std::optional<QByteArray>> readBundleFonts(const Bundle &bundle);

/**
 * @brief Registers the fonts that readBundleFonts() reads with the application, once they are read.
 * @return false, with the cause logged, when one of them is missing or unreadable.
 */
[[nodiscard]] bool registerBundleFonts(const QFuture<std::optional<QByteArray>> &fonts);

/// readBundleFonts() and registerBundleFonts() in one.
[[nodiscard]] bool loadBundleFonts(const Bundle &bundle);

/// The application icon in every size the bundle carries (16 to 256 px); empty when none is there.
[[nodiscard]] QIcon applicationIcon(const Bundle &bundle);

} // namespace zarno
