#pragma once

#include <QObject>
#include <QStringView>

namespace zarno {

// A namespace of its own: zarno's meta-object belongs to powersettype.h, and two headers declaring it
// would define it twice.
namespace powerkinds {
Q_NAMESPACE

/** @brief How a power runs, from its file's "type". */
enum class PowerKind {
    Click,
    Toggle,
    Auto,
    /// A power that is an enhancement itself (the special enhancements).
    Enhancement,
    GlobalEnhancement,
};
Q_ENUM_NS(PowerKind)

} // namespace powerkinds

using powerkinds::PowerKind;

/// The kind a power file's "type" names ("Click", "Toggle", "Auto", "Enhancement", "Global Enhancement"); Click for anything else.
[[nodiscard]] PowerKind powerKindNamed(QStringView type);

} // namespace zarno
