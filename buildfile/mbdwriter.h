#pragma once

#include "buildfile/mbdbuild.h"

#include <QByteArray>

namespace zarno {

/**
 * The text form of @p build: JSON indented by two spaces per level, members in the records' order,
 * an empty list as [], lines ended by a line feed and none after the closing brace; UTF-8 without a
 * byte order mark, characters outside ASCII unescaped.
 *
 * Written by hand because QJsonDocument orders members by key.
 */
[[nodiscard]] QByteArray writeMbdText(const MbdBuild &build);

} // namespace zarno
