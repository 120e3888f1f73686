pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Zarno

/**
 * The upload dialog shown instead of the native open dialog when the interface runs without the
 * desktop host. The files picked load no build; the dialog closes only through "CANCEL".
 */
Popup {
    id: root

    property list<url> pickedFiles
    property FileDialog picker: null

    /** @brief "CANCEL" asks to close the dialog. */
    signal dismissed()

    objectName: "uploadDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 2 * Theme.padding : 340)
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    onClosed: dismissed()

    background: Rectangle {
        color: Theme.secondary
        radius: Theme.radius
    }

    // Made on the first pick: inside the desktop host this dialog never shows.
    Component {
        id: pickerComponent

        FileDialog {
            fileMode: FileDialog.OpenFiles
            onAccepted: root.pickedFiles = selectedFiles
        }
    }

    contentItem: ColumnLayout {
        Accessible.role: Accessible.Dialog
        Accessible.name: "Upload Mids"

        spacing: Theme.spacing

        ColumnLayout {
            Layout.margins: Theme.padding
            Layout.maximumWidth: 300
            spacing: Theme.spacing

            Label {
                text: "Upload Mids"
                color: Theme.text
                font.pixelSize: 1.25 * Theme.rem
                font.weight: Font.Medium
            }

            Button {
                objectName: "pickFilesButton"
                text: qsTr("Pick Files")
                Accessible.role: Accessible.Button
                Accessible.name: "Pick Files"
                Accessible.onPressAction: clicked()
                onClicked: {
                    if (!root.picker)
                        root.picker = pickerComponent.createObject(root)
                    root.picker.open()
                }
            }

            Repeater {
                model: root.pickedFiles

                Label {
                    required property url modelData

                    Layout.fillWidth: true
                    text: String(modelData).replace(/^.*\//, "")
                    color: Theme.text
                    elide: Text.ElideMiddle
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(0, 0, 0, 0.35)
        }

        Button {
            objectName: "cancelButton"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Theme.spacing
            Layout.bottomMargin: Theme.spacing
            flat: true
            text: "CANCEL"
            Accessible.role: Accessible.Button
            Accessible.name: "CANCEL"
            Accessible.onPressAction: clicked()
            onClicked: root.dismissed()
        }
    }
}
