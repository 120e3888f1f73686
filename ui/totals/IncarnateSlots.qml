pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * The incarnates card's slots: per slot a select of that slot's powers, with their pictures and names,
 * and a button that empties the slot. Reads and writes the store's incarnates.
 */
Rectangle {
    id: root

    /** @brief The slot names, in the store's slot order. */
    readonly property list<string> slotNames: ["Alpha", "Judgement", "Interface", "Lore", "Destiny", "Hybrid", "Genesis"]
    readonly property int columns: width >= 560 ? 2 : 1

    height: slots.implicitHeight + 2 * Theme.padding
    color: Theme.surface

    Grid {
        id: slots

        x: Theme.padding
        y: Theme.padding
        width: parent.width - 2 * Theme.padding
        columns: root.columns
        columnSpacing: Theme.padding
        rowSpacing: Theme.spacing

        Repeater {
            model: root.slotNames

            Row {
                id: slotRow

                required property string modelData
                required property int index

                readonly property Power chosen: (PlannerStore.incarnates[index] as Power) ?? null
                readonly property bool filled: chosen !== null && chosen.label !== ""

                width: (slots.width - (root.columns - 1) * slots.columnSpacing) / root.columns
                spacing: Theme.spacing

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    text: slotRow.modelData
                    color: Theme.text
                    Accessible.ignored: true
                }

                OptionSelect {
                    objectName: "incarnateSelect"
                    anchors.verticalCenter: parent.verticalCenter
                    width: slotRow.width - 80 - clearButton.width - 2 * slotRow.spacing
                    options: PlannerStore.incarnateSlots.count > slotRow.index ? (PlannerStore.incarnateSlots.get(slotRow.index) as Powerset).powers : null
                    current: slotRow.filled ? slotRow.chosen : null
                    emptyLabel: qsTr("None")
                    showsLabel: true
                    faceIconSize: 32
                    listIconSize: 32
                    Accessible.name: "Incarnate " + slotRow.modelData
                    onChosen: record => PlannerStore.chooseIncarnate(slotRow.index, record as Power)
                }

                GlyphButton {
                    id: clearButton

                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "close"
                    enabled: slotRow.filled
                    opacity: enabled ? 1 : 0.4
                    Accessible.name: "Clear Incarnate " + slotRow.modelData
                    Activation.onActivated: clicked()
                    onClicked: PlannerStore.clearIncarnate(slotRow.index)
                }
            }
        }
    }
}
