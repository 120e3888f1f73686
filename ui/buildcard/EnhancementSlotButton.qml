pragma ComponentBehavior: Bound

import QtQuick
import Zarno
import "OpenSlotMenu.js" as OpenSlotMenu

/**
 * One enhancement slot of a row: a circle with the enhancement's picture, else the slot's level, else
 * nothing. A click opens or closes the slot's menu, which is made on the first click.
 *
 * A plain item rather than a control: an imported build creates a hundred of them at once.
 */
Rectangle {
    id: root

    required property EnhancementSlot enhancementSlot
    required property BuildSlotEntry buildSlot
    /** @brief The slot's place in its row, from 0. */
    required property int index
    property int circleSize: 24
    /** @brief The slot's menu once it was first opened. */
    property EnhancementSlotMenu menu: null

    readonly property Boost boost: enhancementSlot.boost
    readonly property bool filled: enhancementSlot.filled
    readonly property string tooltip: buildSlot.levelOf(enhancementSlot) + " - " + boost.label
    readonly property bool hovered: pointer.containsMouse

    signal clicked()

    objectName: "enhancementSlot"
    implicitWidth: circleSize
    implicitHeight: circleSize
    color: "black"
    radius: Theme.radius
    border.width: activeFocus ? 2 : 0
    border.color: Theme.text
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: "Build Slot " + buildSlot.level + " Enhancement Slot " + index
    Accessible.description: tooltip
    Accessible.focusable: true
    Activation.onActivated: clicked()
    Keys.onSpacePressed: clicked()

    onClicked: toggleMenu()

    function toggleMenu() {
        if (!menu)
            menu = menuComponent.createObject(root)
        if (menu.visible)
            menu.hide()
        else
            menu.show()
    }

    Component {
        id: menuComponent

        EnhancementSlotMenu {
            id: slotMenu

            enhancementSlot: root.enhancementSlot
            buildSlot: root.buildSlot
            onClosed: {
                if (!OpenSlotMenu.isOtherOpen(slotMenu))
                    root.forceActiveFocus(Qt.PopupFocusReason)
            }
        }
    }

    Rectangle {
        objectName: "circle"
        anchors.fill: parent
        radius: width / 2
        color: "#2a2a2a"
        border.width: 1
        border.color: Theme.lightGrey

        Image {
            objectName: "boostPicture"
            anchors.fill: parent
            visible: root.filled
            source: root.filled ? IconReference.pictureUrl(root.boost.icon) : ""
            sourceSize.width: root.circleSize
            sourceSize.height: root.circleSize
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }

        Text {
            objectName: "slotLevel"
            anchors.centerIn: parent
            visible: !root.filled && root.enhancementSlot.fromPool
            text: root.enhancementSlot.level
            color: Theme.text
            font.pixelSize: root.circleSize / 2
        }
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        // Tooltips follow the pointer even where the platform reports no hover preference.
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.forceActiveFocus(Qt.MouseFocusReason)
            root.clicked()
        }
    }

    LazyToolTip {
        objectName: "tooltip"
        text: root.tooltip
        shown: root.hovered || root.activeFocus
    }
}
