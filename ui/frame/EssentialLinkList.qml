pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/** The drawer's list of outside links under the header line "Essential Links". */
ColumnLayout {
    id: root

    spacing: 0

    // Qt 6.4: a ListView header in a bound file is never ready, so the header line stands above the list.
    Label {
        Layout.fillWidth: true
        padding: Theme.padding
        text: qsTr("Essential Links")
        color: Theme.dimText
    }

    ListView {
        id: links

        objectName: "essentialLinks"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: EssentialLinkModel {}

        delegate: EssentialLink {
            width: links.width
        }

        ScrollBar.vertical: ScrollBar {}
    }
}
