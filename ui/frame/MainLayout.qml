pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * The main screen: a fixed header, the left drawer and the working page. From 1024 px on the open
 * drawer stands beside the page and the header begins at its right edge; below that it opens over
 * the page above a backdrop.
 */
Item {
    id: root

    /** @brief Whether the left drawer is shown. */
    property bool leftDrawerOpen: false
    /** @brief The offer to install the interface as an application; this platform makes none. */
    property var deferredPrompt: null

    readonly property bool wide: width >= Theme.widthMedium
    readonly property real drawerInset: wide ? drawer.position * drawer.width : 0

    objectName: "mainLayout"

    onLeftDrawerOpenChanged: leftDrawerOpen ? drawer.open() : drawer.close()

    MainLayoutController {
        id: controller

        store: PlannerStore
    }

    Flickable {
        id: pageArea

        objectName: "pageArea"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.drawerInset
        contentWidth: width
        contentHeight: Math.max(height, indexPage.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        IndexPage {
            id: indexPage

            width: pageArea.width
            height: pageArea.contentHeight
        }
    }

    ToolBar {
        id: header

        objectName: "header"
        x: root.drawerInset
        width: root.width - root.drawerInset
        height: Theme.toolbarHeight

        background: Rectangle {
            color: Theme.primary

            // The header's shadow over the page.
            Rectangle {
                anchors.top: parent.bottom
                width: parent.width
                height: 6
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Qt.rgba(0, 0, 0, 0.35)
                    }
                    GradientStop {
                        position: 1
                        color: "transparent"
                    }
                }
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.padding
            spacing: Theme.spacing

            GlyphButton {
                objectName: "menuButton"
                glyph: "menu"
                Accessible.name: qsTr("Menu")
                onClicked: root.leftDrawerOpen = !root.leftDrawerOpen
                Accessible.onPressAction: clicked()
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Zarno Planner")
                color: Theme.text
                elide: Text.ElideRight
                font.pixelSize: Theme.toolbarTitlePixelSize
                font.weight: Font.Normal
            }

            Column {
                Label {
                    objectName: "toolkitVersion"
                    text: controller.toolkitVersion
                    color: Theme.text
                }

                Label {
                    objectName: "buildHash"
                    text: controller.buildHash
                    color: Theme.text
                }
            }
        }
    }

    LeftDrawer {
        id: drawer

        wide: root.wide
        controller: controller
        deferredPrompt: root.deferredPrompt
        onAboutToShow: root.leftDrawerOpen = true
        onClosed: root.leftDrawerOpen = false
    }
}
