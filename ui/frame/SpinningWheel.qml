pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Zarno

/** A turning arc, the sign of a task that goes on. */
Item {
    id: root

    property color color: Theme.text
    property bool running: true

    implicitWidth: Theme.iconPixelSize
    implicitHeight: Theme.iconPixelSize

    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: root.color
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2 - 2
                radiusY: root.height / 2 - 2
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }
}
