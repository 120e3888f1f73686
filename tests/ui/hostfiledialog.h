#pragma once

#include <QString>

class QObject;
class QQuickWindow;

namespace zarno {
class HostServices;
}

/**
 * @brief Answers the file dialogs the desktop host opens, as a user would.
 *
 * Offscreen there is no native dialog and Qt shows its own, which ignores a file chosen from outside
 * while it is open: the choice is set both on the host's dialog and on Qt's dialog implementation.
 */
namespace HostFileDialog {

/// The host's file dialog once it has opened, or nullptr when none opens within @p timeout ms.
[[nodiscard]] QObject *waitForOpen(const zarno::HostServices &host, int timeout = 10000);

/// Chooses @p path in the host's file @p dialog shown in @p window, and accepts it.
void choose(const QQuickWindow &window, QObject &dialog, const QString &path);

} // namespace HostFileDialog
