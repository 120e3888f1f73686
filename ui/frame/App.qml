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

    // In the overlay, so that toasts stand above the drawer and its backdrop.
    NotificationArea {
        parent: Overlay.overlay
        anchors.fill: parent
        z: 100
        service: PlannerStore.notifications
    }
}
