pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * The build text dialog: the current build as MBD text, which the user may copy or replace and load
 * back with "Update", or as forum, Markdown or plain text or a data chunk to share, which "Copy Build
 * Text" puts on the clipboard; "Copy Data Chunk" puts the build's data chunk there whatever the type. It fills the window and closes only through its buttons.
 */
ModalDialog {
    id: root

    /** @brief The MBD text shown; edits come back through textEdited. */
    property string text

    /** @brief The user changed the text. */
    signal textEdited(string text)
    /** @brief The user chose another file type; the text follows it. */
    signal fileTypeChosen()

    objectName: "buildTextDialog"
    title: "Current Build"
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onOpened: textBox.forceActiveFocus()

    ScrollView {
        id: textView

        objectName: "buildTextView"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.padding
        Layout.rightMargin: Theme.padding
        // The user resizes it in height with the grip below, up to 85 % of the card.
        Layout.preferredHeight: Math.min(0.85 * root.height, Math.max(80, userHeight > 0 ? userHeight : 0.6 * root.height))
        clip: true

        property real userHeight: 0

        TextArea {
            id: textBox

            objectName: "buildText"
            text: root.text
            onTextChanged: {
                if (text !== root.text)
                    root.textEdited(text)
            }
            color: Theme.text
            font.family: "monospace"
            font.pixelSize: 13
            wrapMode: TextEdit.NoWrap
            selectByMouse: true
            background: Rectangle {
                color: Qt.rgba(0, 0, 0, 0.18)
                radius: Theme.radius
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: "Current Build"
            // Tab leaves the text for the dialog's controls rather than typing a tab character.
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        }
    }

    Rectangle {
        objectName: "resizeGrip"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.padding
        Layout.rightMargin: Theme.padding
        implicitHeight: 8
        color: "transparent"

        Glyph {
            anchors.centerIn: parent
            text: "drag_handle"
            font.pixelSize: Theme.smallIconPixelSize
            opacity: 0.7
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.SizeVerCursor
            property real startY: 0
            property real startHeight: 0
            onPressed: mouse => {
                startY = mapToItem(root.contentItem, mouse.x, mouse.y).y
                startHeight = textView.height
            }
            onPositionChanged: mouse => {
                const y = mapToItem(root.contentItem, mouse.x, mouse.y).y
                textView.userHeight = Math.min(0.85 * root.height, Math.max(80, startHeight + y - startY))
            }
        }
    }

    Item {
        Layout.fillHeight: true
    }

    actions: [
        Column {
            Label {
                text: qsTr("File Type")
                color: Theme.text
                font.pixelSize: Theme.captionPixelSize
                opacity: 0.8
            }

            ComboBox {
                id: fileType

                objectName: "fileType"
                width: 180
                model: PlannerStore.fileTypeOptions
                displayText: PlannerStore.exportFileTypeModel ? PlannerStore.exportFileTypeModel.label : ""
                Accessible.role: Accessible.ComboBox
                Accessible.name: "File Type"
                onActivated: index => {
                    PlannerStore.exportFileTypeModel = PlannerStore.fileTypeOptions.get(index)
                    root.fileTypeChosen()
                }

                delegate: ItemDelegate {
                    required property SelectOption record
                    required property int index

                    width: fileType.width
                    text: record.label
                    highlighted: fileType.highlightedIndex === index
                }
            }
        },

        Item {
            Layout.fillWidth: true
        },

        Button {
            objectName: "copyBuildTextButton"
            flat: true
            text: qsTr("Copy Build Text")
            Accessible.role: Accessible.Button
            Accessible.name: "Copy Build Text"
            Activation.onActivated: clicked()
            contentItem: Row {
                spacing: 6

                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "content_copy"
                    font.pixelSize: Theme.smallIconPixelSize
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Copy Build Text")
                    color: Theme.text
                    font.weight: Font.Medium
                    font.capitalization: Font.AllUppercase
                }
            }
            onClicked: {
                Clipboard.text = root.text
                PlannerStore.notify(NotificationKind.Positive, qsTr("Build text copied to the clipboard"))
            }
        },

        Button {
            objectName: "copyDataChunkButton"
            flat: true
            text: qsTr("Copy Data Chunk")
            Accessible.role: Accessible.Button
            Accessible.name: "Copy Data Chunk"
            Activation.onActivated: clicked()
            contentItem: Row {
                spacing: 6

                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "content_copy"
                    font.pixelSize: Theme.smallIconPixelSize
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Copy Data Chunk")
                    color: Theme.text
                    font.weight: Font.Medium
                    font.capitalization: Font.AllUppercase
                }
            }
            // The chunk of the build as it stands, whatever file type the text shows.
            onClicked: {
                PlannerStore.createMBDObject()
                Clipboard.text = PlannerStore.dataChunk()
                PlannerStore.notify(NotificationKind.Positive, qsTr("Data chunk copied to the clipboard"))
            }
        },

        Button {
            objectName: "updateButton"
            flat: true
            text: qsTr("Update")
            icon.source: ""
            Accessible.role: Accessible.Button
            Accessible.name: "Update"
            Activation.onActivated: clicked()
            contentItem: Row {
                spacing: 6

                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "update"
                    font.pixelSize: Theme.smallIconPixelSize
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Update")
                    color: Theme.text
                    font.weight: Font.Medium
                    font.capitalization: Font.AllUppercase
                }
            }
            onClicked: {
                const text = root.text
                root.dismissed()
                PlannerStore.loadMBDText(text.trim())
            }
        }
    ]
}
