pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/** The background of a header bar: the primary colour, and a shadow that falls on what lies below. */
Rectangle {
    id: root

    /** @brief Height of the shadow below the bar. */
    property int shadowHeight: 4

    color: Theme.primary

    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: root.shadowHeight
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0, 0, 0, 0.35)
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }
}
