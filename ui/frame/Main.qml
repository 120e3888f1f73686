pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * The program's one window, "main": 800 by 600 at start, the interface inside. Its title names the
 * build and marks unsaved changes; closing over them asks first. Undo and redo keys work everywhere
 * but in a text field, which keeps its own.
 */
ApplicationWindow {
    id: root

    /** @brief The user chose to close over unsaved changes. */
    property bool closeConfirmed: false
    readonly property string archetypeLabel: PlannerStore.archetypeModel && PlannerStore.archetypeModel.value !== "" ? PlannerStore.archetypeModel.label : ""

    objectName: "main"
    title: (archetypeLabel !== "" ? archetypeLabel + " - " : "") + PlannerStore.buildName + (PlannerStore.history.modified ? " [modified]" : "") + " — " + qsTr("Zarno Planner")
    width: 800
    height: 600
    visible: true
    color: Theme.pageBackground
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontPixelSize

    onClosing: close => {
        if (closeConfirmed || !PlannerStore.history.modified)
            return
        close.accepted = false
        unsavedChanges.ask(() => {
            root.closeConfirmed = true
            root.close()
        })
    }

    App {
        anchors.fill: parent
    }

    UnsavedChangesDialog {
        id: unsavedChanges
    }

    Shortcut {
        sequences: [StandardKey.Undo]
        onActivated: PlannerStore.undo()
    }

    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        onActivated: PlannerStore.redo()
    }
}
