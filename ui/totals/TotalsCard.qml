pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/**
 * The build's totals beside the build card, in a panel of its own that no other panel closes: the
 * groups players know (Defense, Resistance, Status, Debuff Resistance, Movement, Other), each one
 * TotalsGroup that folds away, its rows in one column or, where the card is wide enough, two.
 */
ExpansionPanel {
    id: root

    readonly property int columns: width >= 560 ? 2 : 1

    objectName: "totalsCard"
    title: qsTr("Totals")
    toolbarName: "Totals Toolbar"
    Accessible.role: Accessible.Section
    Accessible.name: "Totals Region"

    body: Rectangle {
        width: root.width
        height: groups.height + 2 * Theme.padding
        color: Theme.surface

        Column {
            id: groups

            objectName: "totalsLines"
            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * Theme.padding
            spacing: Theme.spacing / 2
            Accessible.role: Accessible.List
            Accessible.name: "Totals"

            Repeater {
                model: PlannerStore.totals.groupCount

                TotalsGroup {
                    required property int index

                    rows: PlannerStore.totals.group(index)
                    width: groups.width
                    columns: root.columns
                }
            }
        }
    }
}
