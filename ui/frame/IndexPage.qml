pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zarno

/** The working page below the header: its views stand in one row with even spacing; the character setup view is its only one. */
Item {
    id: root

    objectName: "indexPage"
    implicitHeight: row.implicitHeight + 2 * Theme.padding

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.padding

        MainComponent {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
        }
    }
}
