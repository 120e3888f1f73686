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

                Item {
                    implicitWidth: dummyMenu.implicitWidth
                    implicitHeight: dummyMenu.implicitHeight

                    GlyphButton {
                        id: dummyMenu

                        objectName: "dummyMenuButton"
                        glyph: "menu"
                        Accessible.name: qsTr("Menu")
                        Accessible.onPressAction: clicked()
                    }

                    LazyToolTip {
                        text: qsTr("Dummy Menu")
                        shown: dummyMenu.hovered
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                GlyphButton {
                    id: installButton

                    objectName: "installButton"
                    glyph: Qt.platform.os === "android" || Qt.platform.os === "ios" ? "install_mobile" : "install_desktop"
                    enabled: root.deferredPrompt !== null
                    Accessible.name: qsTr("Install PWA")
                    Accessible.onPressAction: clicked()

                    LazyToolTip {
                        text: qsTr("Install PWA")
                        shown: installButton.hovered
                    }
                }

                GlyphButton {
                    id: databaseButton

                    objectName: "databaseButton"
                    glyph: PlannerStore.loadState === LoadState.Loading ? "cloud_sync" : "cloud_download"
                    enabled: PlannerStore.loadState !== LoadState.Loading
                    Accessible.name: qsTr("Download Entire Database into App")
                    onClicked: root.controller.downloadDatabase()
                    Accessible.onPressAction: clicked()

                    LazyToolTip {
                        text: qsTr("Download Entire Database into App")
                        shown: databaseButton.hovered
                    }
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
                        Accessible.onPressAction: clicked()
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
