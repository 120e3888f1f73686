pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/** A toggle switch whose thumb carries a Material glyph; the thumb takes the given colour when on. */
Switch {
    id: root

    /** @brief The glyph in the thumb. */
    property string glyph
    /** @brief Colour of the thumb when on. */
    property color color: Theme.red

    padding: 4
    // The switch shows no text: its size is the indicator's.
    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
    implicitHeight: implicitIndicatorHeight + topPadding + bottomPadding

    indicator: Item {
        implicitWidth: 44
        implicitHeight: 28
        x: root.leftPadding
        y: (root.height - height) / 2

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 4
            width: parent.width - 8
            height: 14
            radius: height / 2
            color: root.checked ? Qt.rgba(root.color.r, root.color.g, root.color.b, 0.5) : Theme.separator
        }

        // The focus ring of a keyboard user, around the thumb.
        Rectangle {
            objectName: "focusRing"
            anchors.centerIn: thumb
            width: thumb.width + 12
            height: width
            radius: width / 2
            visible: root.visualFocus
            color: Qt.rgba(1, 1, 1, 0.2)
            border.width: 2
            border.color: Theme.text
        }

        Rectangle {
            id: thumb

            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? parent.width - width : 0
            width: 22
            height: 22
            radius: width / 2
            color: root.checked ? root.color : Theme.paleTeal

            Behavior on x {
                NumberAnimation {
                    duration: 120
                }
            }

            Glyph {
                anchors.centerIn: parent
                text: root.glyph
                font.pixelSize: 14
                color: root.checked ? Theme.text : Theme.grey
            }
        }
    }

    contentItem: Item {}
}
