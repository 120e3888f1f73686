pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/**
 * Shows the toasts of a notification service, stacked in the bottom corners; a new toast joins its
 * stack at the bottom. The service decides what is on screen and for how long.
 */
Item {
    id: root

    /** @brief The toasts to show, PlannerStore.notifications in the program. */
    property NotificationService service

    readonly property real toastWidth: Math.min(Theme.toastMaximumWidth, (width - 3 * Theme.toastMargin) / 2)

    objectName: "notificationArea"

    Repeater {
        model: ["bottom-left", "bottom-right"]

        delegate: Column {
            id: stack

            required property string modelData

            objectName: modelData
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.toastMargin
            x: modelData === "bottom-right" ? root.width - width - Theme.toastMargin : Theme.toastMargin
            width: root.toastWidth
            spacing: Theme.spacing

            Repeater {
                model: root.service

                delegate: NotificationToast {
                    corner: stack.modelData
                    maximumWidth: stack.width
                }
            }
        }
    }
}
