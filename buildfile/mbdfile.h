#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace zarno {

/** @brief What reading a build file gave: its bytes, or why there are none. */
struct BuildFileContent {
    /// The file's content, at most maximumMbdTextSize bytes (mbdtext.h).
    std::optional<QByteArray> bytes;
    /// The file's local path, for messages.
    QString path;
    /// Why nothing was read, starting with a lower-case word or the path.
    QString error;
};

/**
 * Reads the build file @p file names (a local file URL, or a plain path as QML turns it into a URL)
 * up to maximumMbdTextSize. On failure the error says why in words a user understands ("cannot read
 * x.mbd: No such file or directory", "x.mbd is too large for a build file ...").
 */
[[nodiscard]] BuildFileContent readBuildFile(const QUrl &file);

} // namespace zarno
