import QtQuick
import Zarno

/** The build's incarnate slots, one select each: IncarnateSlots, below a header that opens them. */
ExpansionPanel {
    id: root

    objectName: "incarnatesCard"
    title: qsTr("Incarnates")
    toolbarName: "Incarnates Toolbar"
    Accessible.role: Accessible.Section
    Accessible.name: "Incarnates Region"

    // Closed at start, as the slots matter only once a build reaches them: the seven selects are made
    // when the card first opens, not with the window.
    body: Loader {
        width: root.width
        active: root.expanded
        source: "IncarnateSlots.qml"
    }
}
