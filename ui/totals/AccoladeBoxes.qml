pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/** The accolades card's check boxes: one per accolade of the catalogue, named by it. */
Rectangle {
    id: root

    readonly property int columns: Math.max(1, Math.floor(width / 260))

    /** @brief Whether the build holds @p power among its accolades. */
    function holds(power: Power): bool {
        for (let i = 0; i < PlannerStore.accolades.count; ++i) {
            if (PlannerStore.accolades.get(i) === power)
                return true
        }
        return false
    }

    height: boxes.implicitHeight + 2 * Theme.padding
    color: Theme.surface

    Grid {
        id: boxes

        x: Theme.padding
        y: Theme.padding
        width: parent.width - 2 * Theme.padding
        columns: root.columns
        columnSpacing: Theme.padding

        Repeater {
            model: PlannerStore.accoladePowerset.powers

            CheckBox {
                id: box

                required property Power record

                objectName: "accoladeBox"
                width: (boxes.width - (root.columns - 1) * boxes.columnSpacing) / root.columns
                text: record.label
                checked: root.holds(record)
                Accessible.name: record.label
                // Qt 6.4's press action and Return only click a check box; they toggle it as a mouse click does.
                Activation.onActivated: {
                    toggle()
                    toggled()
                }
                onToggled: {
                    if (checked)
                        PlannerStore.addAccolade(record)
                    else
                        PlannerStore.removeAccolade(record)
                    // The click broke the binding; the store stays what the box shows, an import included.
                    checked = Qt.binding(() => root.holds(box.record))
                }
            }
        }
    }
}
