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
ModalDialog {
    id: root

    property list<url> pickedFiles
    property FileDialog picker: null

    objectName: "uploadDialog"
    title: "Upload Mids"
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 2 * Theme.padding : 340)
    cornerRadius: Theme.radius

    // Made on the first pick: inside the desktop host this dialog never shows.
    Component {
        id: pickerComponent

        FileDialog {
            fileMode: FileDialog.OpenFiles
            onAccepted: root.pickedFiles = selectedFiles
        }
    }

    ColumnLayout {
        Layout.leftMargin: Theme.padding
        Layout.rightMargin: Theme.padding
        Layout.bottomMargin: Theme.padding
        Layout.maximumWidth: 300
        spacing: Theme.spacing

        Button {
            objectName: "pickFilesButton"
            text: qsTr("Pick Files")
            Accessible.role: Accessible.Button
            Accessible.name: "Pick Files"
            Activation.onActivated: clicked()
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
}
