#pragma once

#include <QIcon>

namespace zarno {

class Bundle;

/**
 * @brief Registers the carried fonts (Roboto in its six weights, Material Icons) with the application.
 * @return false, with the cause logged, when one of them is missing or unreadable.
 */
[[nodiscard]] bool loadBundleFonts(const Bundle &bundle);

/// The application icon in every size the bundle carries (16 to 256 px); empty when none is there.
[[nodiscard]] QIcon applicationIcon(const Bundle &bundle);

} // namespace zarno
