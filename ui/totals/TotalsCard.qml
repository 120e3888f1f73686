pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/**
 * The build's totals beside the build card, in a panel of its own that no other panel closes: the
 * defenses, resistances, bonuses, hit points and endurance, one TotalsLine each, in one column or,
 * where the card is wide enough, two.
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
        height: lines.height + 2 * Theme.padding
        color: Theme.surface

        Item {
            id: lines

            readonly property int gap: 2 * Theme.padding
            readonly property int perColumn: Math.ceil(PlannerStore.totals.count / root.columns)
            readonly property real columnWidth: (width - (root.columns - 1) * gap) / root.columns
            readonly property int lineHeight: 22

            objectName: "totalsLines"
            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * Theme.padding
            height: perColumn * lineHeight
            Accessible.role: Accessible.List
            Accessible.name: "Totals"

            Repeater {
                model: PlannerStore.totals

                TotalsLine {
                    required property int index

                    x: Math.floor(index / lines.perColumn) * (lines.columnWidth + lines.gap)
                    y: (index % lines.perColumn) * lines.lineHeight
                    width: lines.columnWidth
                    height: lines.lineHeight
                }
            }
        }
    }
}
