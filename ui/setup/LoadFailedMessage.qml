pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zarno

/** Says that the game data could not be loaded and offers to load it again. */
Rectangle {
    id: root

    /** @brief The user asked to load the game data again. */
    signal reload

    objectName: "loadFailedMessage"
    implicitHeight: row.implicitHeight + 2 * Theme.spacing
    radius: Theme.radius
    color: Theme.negative
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.spacing
        spacing: Theme.padding

        Glyph {
            text: "warning"
        }

        Label {
            id: message

            Layout.fillWidth: true
            text: qsTr("The game data could not be loaded.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
        }

        Button {
            objectName: "reloadButton"
            flat: true
            text: qsTr("Reload")
            Material.foreground: Theme.text
            onClicked: root.reload()
            Activation.onActivated: clicked()
        }
    }
}
