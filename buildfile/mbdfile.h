#pragma once

#include "buildfile/mbdtext.h"

#include <QUrl>

namespace zarno {

/**
 * The JSON step on the build file @p file names (a local file URL, or a plain path as QML turns it
 * into a URL): the file is read up to
 * maximumMbdTextSize, decoded and parsed. On failure the error says why in words a user understands
 * ("cannot read x.mbd: No such file or directory", "x.mbd is too large for a build file ...",
 * "x.mbd is no MBD build: ..."), starting with a lower-case word or the path.
 */
[[nodiscard]] MbdJsonStep readMbdFile(const QUrl &file);

} // namespace zarno
