pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * Two buttons of the header that choose what the main area shows where the page is too narrow for the
 * build and its totals side by side: "Build" or "Totals". Ctrl+1 and Ctrl+2 do the same from anywhere.
 */
Row {
    id: root

    /** @brief The totals show in the build's place. */
    property bool totalsShown: false

    /** @brief A button asked for the build (false) or the totals (true). */
    signal chosen(bool totals)

    component Choice: ToolButton {
        id: choice

        required property string label
        required property string glyph
        required property bool totals
        required property string keys

        /** @brief This choice is what the main area shows. */
        readonly property bool current: root.totalsShown === totals

        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        font.capitalization: Font.MixedCase
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Show %1").arg(label)
        Accessible.description: keys
        Accessible.checkable: true
        Accessible.checked: current
        Activation.onActivated: clicked()
        onClicked: root.chosen(totals)

        contentItem: Row {
            spacing: 4

            Glyph {
                anchors.verticalCenter: parent.verticalCenter
                text: choice.glyph
                font.pixelSize: Theme.smallIconPixelSize
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: choice.label
                color: Theme.text
                font.weight: choice.current ? Font.Bold : Font.Normal
            }
        }

        background: Rectangle {
            implicitHeight: Theme.denseButtonSize
            radius: Theme.radius
            color: choice.current ? Theme.separator : "transparent"
            border.width: choice.visualFocus ? 2 : 1
            border.color: choice.visualFocus || choice.hovered ? Theme.text : Theme.dimText
        }

        LazyToolTip {
            text: choice.Accessible.name + " (" + choice.keys + ")"
            shown: choice.hovered || choice.visualFocus
        }
    }

    objectName: "buildTotalsSwitch"
    spacing: 4

    Choice {
        objectName: "showBuild"
        label: qsTr("Build")
        glyph: "view_module"
        totals: false
        keys: "Ctrl+1"
    }

    Choice {
        objectName: "showTotals"
        label: qsTr("Totals")
        glyph: "functions"
        totals: true
        keys: "Ctrl+2"
    }

    Shortcut {
        sequence: "Ctrl+1"
        enabled: root.visible
        onActivated: root.chosen(false)
    }

    Shortcut {
        sequence: "Ctrl+2"
        enabled: root.visible
        onActivated: root.chosen(true)
    }
}
