pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * The screen of every path without a route; "Go Home" leads back to the main screen. In a window
 * too small for it the screen scrolls, so that "Go Home" stays within reach.
 */
Rectangle {
    id: root

    /** @brief The user asked for the main screen. */
    signal goHome

    objectName: "errorNotFound"
    color: Theme.blue

    Flickable {
        id: scroller

        objectName: "notFoundScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight + 2 * Theme.padding)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content

            width: scroller.width - 2 * Theme.padding
            x: Theme.padding
            y: (scroller.contentHeight - implicitHeight) / 2

            Label {
                objectName: "notFoundCode"
                width: parent.width
                height: font.pixelSize * 1.2
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                text: "404"
                font.pixelSize: Math.max(1, root.height * 0.3)
                // In a narrow window the number shrinks to the width rather than being cut off.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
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
                    Activation.onActivated: root.goHome()

                    background: Rectangle {
                        implicitWidth: 100
                        implicitHeight: Theme.denseButtonSize
                        radius: Theme.radius
                        color: goHomeButton.down ? Theme.paleTeal : Theme.text
                        // The focus ring of a keyboard user.
                        border.width: goHomeButton.visualFocus ? 3 : 0
                        border.color: Theme.lightBlue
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
}
