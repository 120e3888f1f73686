#pragma once

#include <QObject>

namespace zarno {

// A namespace of its own: zarno's meta-object belongs to catalogue/powersettype.h. The importer is
// the lowest layer that tells the player something, so the kind lives beside it.
namespace notificationkinds {
Q_NAMESPACE

/** @brief What a notification tells: its look (Theme.qml), its time-out and whether it merges. */
enum class NotificationKind {
    Positive,
    Negative,
    Warning,
    Info,
    /// A running task's progress: no time-out, never merged, rewritten in place until it ends.
    Ongoing,
};
Q_ENUM_NS(NotificationKind)

} // namespace notificationkinds

using notificationkinds::NotificationKind;

} // namespace zarno
