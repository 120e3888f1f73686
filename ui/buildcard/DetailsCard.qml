pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/** The details panel: the store's counter and the build's set bonuses in a plain card. */
ExpansionPanel {
    id: root

    objectName: "detailsCard"
    title: qsTr("Details")

    body: Rectangle {
        width: root.width
        height: details.implicitHeight + 2 * Theme.padding
        color: Theme.surface

        Column {
            id: details

            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * Theme.padding
            spacing: Theme.spacing

            Label {
                objectName: "counter"
                text: PlannerStore.counter
                color: Theme.text
            }

            SetBonusesView {
                width: parent.width
            }
        }
    }
}
