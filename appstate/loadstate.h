#pragma once

#include <QObject>

namespace zarno {

// A namespace of its own: zarno's meta-object belongs to catalogue/powersettype.h.
namespace loadstates {
Q_NAMESPACE

/** @brief Where the catalogue's load stands; the views read it from PlannerStore.loadState. */
enum class LoadState {
    /// No load has started yet.
    Idle,
    /// The start-up load or the full download runs.
    Loading,
    /// The last load ended in a failure; a new load may start.
    Failed,
    /// The last load read everything it set out to read.
    Ready,
};
Q_ENUM_NS(LoadState)

} // namespace loadstates

using loadstates::LoadState;

} // namespace zarno
