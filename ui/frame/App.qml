// Qt 6.4: a Loader refuses bound components ("outside its creation context"), so this file stays unbound.

import QtQuick
import QtQuick.Controls
import Zarno

/** The root view: the screen that the current path chooses, and the notification area above all. */
Item {
    id: root

    /** @brief The path of the current screen: "/" is the main screen, every other path the not-found screen. */
    property string path: "/"

    objectName: "app"

    Loader {
        id: screen

        objectName: "screen"
        anchors.fill: parent
        sourceComponent: root.path === "/" ? mainScreen : notFoundScreen
    }

    Component {
        id: mainScreen

        MainLayout {}
    }

    Component {
        id: notFoundScreen

        ErrorNotFound {}
    }

    Connections {
        target: screen.item
        ignoreUnknownSignals: true

        function onGoHome() {
            root.path = "/"
        }
    }

    // A build file, or build text, dropped anywhere on the window comes in as an uploaded one does.
    DropArea {
        objectName: "buildDropArea"
        anchors.fill: parent
        onDropped: drop => {
            if (drop.hasUrls && drop.urls.length > 0) {
                const file = drop.urls[0]
                unsavedChanges.ask(() => PlannerStore.importBuildFile(file))
            } else if (drop.hasText) {
                PlannerStore.pasteBuildText(drop.text, qsTr("The dropped text holds no build"))
            }
            drop.accept(Qt.CopyAction)
        }
    }

    // A dropped file replaces the build, as opening one does: unsaved changes are asked about first.
    // Dropped or pasted text is one undo step instead.
    UnsavedChangesDialog {
        id: unsavedChanges
    }

    // Ctrl+V imports the build on the clipboard; inside a text field the field's own paste comes first.
    Shortcut {
        sequences: [StandardKey.Paste]
        onActivated: PlannerStore.pasteBuildText(Clipboard.text, qsTr("The clipboard holds no build"))
    }

    // In the overlay, so that toasts stand above the drawer and its backdrop.
    NotificationArea {
        parent: Overlay.overlay
        anchors.fill: parent
        z: 100
        service: PlannerStore.notifications
    }
}
