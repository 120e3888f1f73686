pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * A modal dialog that closes only through its buttons: its title, what the dialog shows, a rule, and
 * a row of the dialog's own controls that ends with "CANCEL".
 */
Popup {
    id: root

    /** @brief The title; also the dialog's accessible name. */
    property string title
    /** @brief Corner radius of the card. */
    property real cornerRadius: 0
    /** @brief What the dialog shows between its title and the rule. */
    default property alias content: body.data
    /** @brief Controls of the button row, before "CANCEL". */
    property alias actions: actionRow.data

    /** @brief "CANCEL" or one of the dialog's own actions asks to close it. */
    signal dismissed()

    parent: Overlay.overlay
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    onClosed: dismissed()

    background: Rectangle {
        color: Theme.secondary
        radius: root.cornerRadius
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        Label {
            Layout.fillWidth: true
            Layout.topMargin: Theme.padding
            Layout.leftMargin: Theme.padding
            text: root.title
            color: Theme.text
            font.pixelSize: 1.25 * Theme.rem
            font.weight: Font.Medium
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ColumnLayout {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing
        }

        Divider {}

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.spacing
            Layout.bottomMargin: Theme.spacing
            spacing: Theme.spacing

            RowLayout {
                id: actionRow

                Layout.fillWidth: true
                spacing: Theme.spacing
            }

            Button {
                objectName: "cancelButton"
                flat: true
                text: "CANCEL"
                Accessible.role: Accessible.Button
                Accessible.name: "CANCEL"
                Activation.onActivated: clicked()
                onClicked: root.dismissed()
            }
        }
    }
}
