#pragma once

#include <QByteArrayView>

namespace zarno {

class Bundle;

/// The pack built from the data set and the program's own files, carried inside the executable.
[[nodiscard]] QByteArrayView embeddedPack();

/// The bundle over embeddedPack(), made on first use and kept for the program's lifetime.
[[nodiscard]] const Bundle &embeddedBundle();

} // namespace zarno
