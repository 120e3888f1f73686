pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/** The screen of every path without a route; "Go Home" leads back to the main screen. */
Rectangle {
    id: root

    /** @brief The user asked for the main screen. */
    signal goHome

    objectName: "errorNotFound"
    color: Theme.blue

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            text: "404"
            font.pixelSize: Math.max(1, root.height * 0.3)
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.text
            opacity: 0.4
            text: qsTr("Oops. Nothing here...")
            font.pixelSize: 3.75 * Theme.rem
            font.weight: Font.Light
        }

        Item {
            width: parent.width
            height: 48 + goHomeButton.height

            Button {
                id: goHomeButton

                objectName: "goHomeButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: qsTr("Go Home")
                font.capitalization: Font.MixedCase
                onClicked: root.goHome()

                background: Rectangle {
                    implicitWidth: 100
                    implicitHeight: Theme.denseButtonSize
                    radius: Theme.radius
                    color: goHomeButton.down ? Theme.paleTeal : Theme.text
                }

                contentItem: Label {
                    text: goHomeButton.text
                    font: goHomeButton.font
                    color: Theme.blue
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
