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
    /** @brief The page is too narrow for the totals beside the build: the header switches between them. */
    readonly property bool buildOrTotals: pageArea.width < Theme.widthTotalsBeside
    /** @brief In a narrow page, the totals show in the build's place. */
    property bool totalsShown: false

    /** Shows the build or the totals and brings the one shown into sight. */
    function showTotals(shown: bool) {
        totalsShown = shown
        revealLater.restart()
    }

    function revealBuildAndTotals() {
        const area = indexPage.buildAndTotals
        if (!area)
            return
        const top = area.mapToItem(pageArea.contentItem, 0, 0).y
        if (top < pageArea.contentY || top > pageArea.contentY + pageArea.height / 2)
            pageArea.contentY = Math.max(0, Math.min(top - Theme.padding, pageArea.contentHeight - pageArea.height))
    }

    objectName: "mainLayout"

    onLeftDrawerOpenChanged: leftDrawerOpen ? drawer.open() : drawer.close()

    // Once the layout has placed the card that now shows.
    Timer {
        id: revealLater

        interval: 0
        onTriggered: root.revealBuildAndTotals()
    }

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
            buildOrTotals: root.buildOrTotals
            totalsShown: root.totalsShown
        }
    }

    ToolBar {
        id: header

        objectName: "header"
        x: root.drawerInset
        width: root.width - root.drawerInset
        height: Theme.toolbarHeight

        background: HeaderBackground {
            // Over the page, a deeper shadow than a card's header casts.
            shadowHeight: 6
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
                Activation.onActivated: clicked()
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Zarno Planner")
                color: Theme.text
                elide: Text.ElideRight
                font.pixelSize: Theme.toolbarTitlePixelSize
                font.weight: Font.Normal
            }

            BuildTotalsSwitch {
                visible: root.buildOrTotals
                totalsShown: root.totalsShown
                onChosen: totals => root.showTotals(totals)
            }

            Column {
                // Below the tablet step the header keeps its room for the title and the switch.
                visible: root.width >= Theme.widthTablet || !root.buildOrTotals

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
