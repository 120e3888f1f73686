import QtQuick
import Zarno

/** The accolades the build counts: a check box per accolade of the catalogue, named by it. */
ExpansionPanel {
    id: root

    objectName: "accoladesCard"
    title: qsTr("Accolades")
    toolbarName: "Accolades Toolbar"
    Accessible.role: Accessible.Section
    Accessible.name: "Accolades Region"

    // Closed at start: its check boxes are made when it first opens, not while the start-up load
    // fills the accolade list one power at a time.
    body: Loader {
        width: root.width
        active: root.expanded
        source: "AccoladeBoxes.qml"
    }
}
