// Qt 6.4: a Loader refuses bound components ("outside its creation context"), so this file stays unbound.

import QtQuick
import Zarno

/**
 * The small "Include In Totals" switch at the end of a build row: whether the row's toggle or click
 * counts in the totals. A plain item rather than a control, since the card makes a row per position at
 * once; it answers Space, Enter and the accessibility press and toggle actions like a check box.
 * Most rows hide it (no power, or an auto power): its track and pointer area are made when it first shows.
 */
Item {
    id: root

    /** @brief The position whose power the switch counts in or out. */
    required property BuildSlotEntry buildSlot
    /** @brief Whether it has shown once: its parts are made then. */
    property bool made: visible

    function toggle() {
        PlannerStore.setIncludedInTotals(buildSlot, !buildSlot.statInclude)
    }

    objectName: "includeSwitch"
    implicitWidth: 30
    implicitHeight: 16
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: "Include Build Slot " + buildSlot.level + " In Totals"
    Accessible.checkable: true
    Accessible.checked: buildSlot.statInclude
    Accessible.focusable: true
    Accessible.onToggleAction: toggle()
    Activation.onActivated: toggle()
    Keys.onSpacePressed: toggle()

    // Once shown, its parts stay.
    onVisibleChanged: {
        if (visible)
            made = true
    }

    Loader {
        anchors.fill: parent
        active: root.made
        sourceComponent: Item {
            Rectangle {
                id: track

                anchors.fill: parent
                radius: height / 2
                // Dark on the light end of the pill, so that the track stands out from it either way.
                color: root.buildSlot.statInclude ? "#0d3c61" : "#546e7a"
                border.width: root.activeFocus ? 2 : 1
                border.color: root.activeFocus ? Theme.text : "#0d3c61"

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    x: root.buildSlot.statInclude ? parent.width - width - 2 : 2
                    width: parent.height - 4
                    height: width
                    radius: width / 2
                    color: root.buildSlot.statInclude ? Theme.warning : Theme.paleTeal
                }
            }

            MouseArea {
                id: pointer

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.toggle()
            }

            LazyToolTip {
                text: qsTr("Include In Totals")
                shown: pointer.containsMouse || root.activeFocus
            }
        }
    }
}
