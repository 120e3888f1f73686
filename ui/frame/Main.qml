pragma ComponentBehavior: Bound

import QtQuick.Controls
import Zarno

/** The program's one window, "main": 800 by 600 at start, the interface inside. */
ApplicationWindow {
    id: root

    objectName: "main"
    title: qsTr("Zarno Planner")
    width: 800
    height: 600
    visible: true
    color: Theme.pageBackground
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontPixelSize

    App {
        anchors.fill: parent
    }
}
