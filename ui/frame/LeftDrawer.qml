pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/** The left drawer: its toolbar (menu, install, database, console switch), the recent builds and the essential links. */
Drawer {
    id: root

    /** @brief True beside the page (wide window), false over it with a backdrop. */
    required property bool wide
    required property MainLayoutController controller
    /** @brief The captured install offer, or null. */
    property var deferredPrompt: null

    objectName: "leftDrawer"
    width: Theme.drawerWidth
    // From the top of the window to the bottom (the parent is the window's overlay).
    height: parent ? parent.height : 0
    edge: Qt.LeftEdge
    // Qt 6.4: a modal popup never hands its own lists the wheel, so the drawer is not modal; its
    // backdrop takes the presses and wheel turns that a modal drawer would keep from the page.
    modal: false
    dim: !wide
    interactive: !wide
    closePolicy: wide ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: {
        if (PlannerStore.recentBuilds)
            PlannerStore.recentBuilds.refresh()
    }

    Overlay.modeless: MouseArea {
        objectName: "drawerBackdrop"
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true

        Rectangle {
            anchors.fill: parent
            color: Theme.backdrop
        }
    }

    background: Rectangle {
        color: Theme.surface

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.separator
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.toolbarHeight

            background: Rectangle {
                color: Theme.primary
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                spacing: 0

                ToolbarButton {
                    objectName: "dummyMenuButton"
                    glyph: "menu"
                    tooltip: qsTr("Dummy Menu")
                    Accessible.name: qsTr("Menu")
                }

                Item {
                    Layout.fillWidth: true
                }

                ToolbarButton {
                    objectName: "installButton"
                    glyph: Qt.platform.os === "android" || Qt.platform.os === "ios" ? "install_mobile" : "install_desktop"
                    enabled: root.deferredPrompt !== null
                    tooltip: qsTr("Install PWA")
                    Accessible.name: qsTr("Install PWA")
                }

                ToolbarButton {
                    objectName: "databaseButton"
                    glyph: PlannerStore.loadState === LoadState.Loading ? "cloud_sync" : "cloud_download"
                    enabled: PlannerStore.loadState !== LoadState.Loading
                    tooltip: qsTr("Download Entire Database into App")
                    Accessible.name: qsTr("Download Entire Database into App")
                    onClicked: root.controller.downloadDatabase()
                }

                Item {
                    implicitWidth: consoleSwitch.implicitWidth
                    implicitHeight: consoleSwitch.implicitHeight

                    GlyphSwitch {
                        id: consoleSwitch

                        objectName: "consoleSwitch"
                        glyph: "report_problem"
                        // The store holds the state; a click flips it there and the switch follows.
                        checkable: false
                        checked: PlannerStore.showDebugConsoleErrors
                        Accessible.name: qsTr("Console Debug Toggle")
                        onClicked: PlannerStore.showDebugConsoleErrors = !PlannerStore.showDebugConsoleErrors
                        Activation.onActivated: clicked()
                        Accessible.onToggleAction: clicked()
                    }

                    LazyToolTip {
                        text: qsTr("Console Error Toggle")
                        shown: consoleSwitch.hovered
                    }
                }
            }
        }

        RecentBuildsList {
            Layout.fillWidth: true
        }

        EssentialLinkList {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
