pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zarno

/** The working page below the header: its views stand in one row with even spacing (the character setup view joins it). */
Item {
    id: root

    objectName: "indexPage"
    implicitHeight: row.implicitHeight + 2 * Theme.padding

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.padding

        // The build card, open, and below it a details card, closed: opening one closes the other.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.padding

            MultiViewer {
                Layout.fillWidth: true
                title: "Build"
                groupName: "build"
            }

            MultiViewer {
                Layout.fillWidth: true
                title: "Details"
                groupName: "build"
                defaultOpened: false
            }
        }
    }
}
