// Qt 6.4: a Loader refuses bound components ("outside its creation context"), so this file stays unbound.

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * Asks what becomes of the build's unsaved changes before an action would throw them away (closing
 * the window, New Build, loading another build): Save, Discard or Cancel. Cancel leaves all as it was.
 * The window holds several and shows one seldom: question and buttons are made when it first opens.
 */
Dialog {
    id: root

    /** @brief The action waiting for the answer. */
    property var pending: null
    /** @brief Whether it has opened once: its content is made then. */
    property bool made: false

    /** @brief Runs @p action at once when the build has no unsaved changes, else once they are saved or discarded. */
    function ask(action) {
        if (!PlannerStore.history.modified) {
            action()
            return
        }
        pending = action
        open()
    }

    /** @brief Exports the build through the host's save dialog; @p saved (if any) follows a written file. */
    function saveBuild(saved) {
        PlannerStore.createMBDObject()
        HostServices.call("saveTextFile", {
            title: qsTr("Export Build"),
            defaultPath: PlannerStore.buildFilePath !== "" ? PlannerStore.buildFilePath : "Zarno.mbd",
            filters: [{ name: qsTr("Build files"), extensions: ["mbd"] }],
            text: PlannerStore.mbdText
        }, path => {
            if (!path)
                return
            PlannerStore.buildSaved(path)
            PlannerStore.notify(NotificationKind.Positive, qsTr("Build saved to %1").arg(path))
            if (saved)
                saved()
        }, error => PlannerStore.notify(NotificationKind.Negative, qsTr("Build not saved: %1").arg(error)))
    }

    function finish(action) {
        pending = null
        close()
        if (action)
            action()
    }

    objectName: "unsavedChangesDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // A fixed width: the wrapped question would otherwise size the dialog and itself in a loop.
    width: 420
    title: qsTr("Unsaved Changes")
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: made = true
    onRejected: pending = null

    // Qt 6.4 gives the popup's own item no name: its content carries the dialog's role and title.
    contentItem: Loader {
        active: root.made
        sourceComponent: Item {
            implicitHeight: question.implicitHeight
            Accessible.role: Accessible.Dialog
            Accessible.name: root.title
            Accessible.description: question.text

            Label {
                id: question

                width: parent.width
                text: qsTr("%1 has unsaved changes. Save them before going on?").arg(PlannerStore.buildName)
                wrapMode: Text.Wrap
            }
        }
    }

    footer: Loader {
        active: root.made
        sourceComponent: RowLayout {
            spacing: Theme.spacing

            Item {
                Layout.fillWidth: true
            }
            Button {
                text: qsTr("Save")
                Accessible.name: "Save"
                Accessible.onPressAction: clicked()
                onClicked: {
                    const action = root.pending
                    root.finish(null)
                    root.saveBuild(action)
                }
            }
            Button {
                text: qsTr("Discard")
                Accessible.name: "Discard"
                Accessible.onPressAction: clicked()
                onClicked: root.finish(root.pending)
            }
            Button {
                text: qsTr("Cancel")
                Accessible.name: "Cancel"
                Accessible.onPressAction: clicked()
                onClicked: root.finish(null)
            }
        }
    }
}
