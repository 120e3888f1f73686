pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/** The details panel: the store's counter in a plain card. */
ExpansionPanel {
    id: root

    objectName: "detailsCard"
    title: qsTr("Details")

    body: Rectangle {
        width: root.width
        height: counterLabel.implicitHeight + 2 * Theme.padding
        color: Theme.surface

        Label {
            id: counterLabel

            objectName: "counter"
            x: Theme.padding
            y: Theme.padding
            text: PlannerStore.counter
            color: Theme.text
        }
    }
}
