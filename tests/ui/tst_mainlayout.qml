import QtQuick
import QtQuick.Controls
import QtTest
import Zarno
import ZarnoTest

Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: appComponent

        App {
            height: 600
        }
    }

    Component {
        id: spyComponent

        ConsoleSpy {}
    }

    TestCase {
        name: "MainLayout"
        when: windowShown

        function init() {
            PlannerStore.loadState = LoadState.Idle
            PlannerStore.showDebugConsoleErrors = true
        }

        function cleanup() {
            PlannerStore.loadState = LoadState.Idle
            PlannerStore.showDebugConsoleErrors = true
        }

        function layoutOf(app) {
            return findChild(app, "screen").item
        }

        function visibleToastMessages() {
            // The notification area stands in the window's overlay, above the drawer.
            const messages = []
            const stack = findChild(root.Overlay.overlay, "bottom-right")
            for (let i = 0; i < stack.children.length; ++i) {
                const toast = stack.children[i]
                if (toast.objectName === "toast" && toast.visible)
                    messages.push(toast.message)
            }
            return messages
        }

        function test_header() {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: 800 }))
            verify(/^Qt v\d+\.\d+\.\d+$/.test(findChild(layout, "toolkitVersion").text))
            compare(findChild(layout, "buildHash").text, "14b371e4")
            compare(findChild(layout, "menuButton").Accessible.name, "Menu")
        }

        function test_drawer_data() {
            return [
                { tag: "800 px: over the page", width: 800, beside: false },
                { tag: "1023 px: over the page", width: 1023, beside: false },
                { tag: "1024 px: beside the page", width: 1024, beside: true },
            ]
        }

        function test_drawer(data) {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: data.width }))
            const drawer = findChild(layout, "leftDrawer")
            const header = findChild(layout, "header")
            const page = findChild(layout, "pageArea")
            verify(!drawer.visible)

            mouseClick(findChild(layout, "menuButton"))
            verify(layout.leftDrawerOpen)
            tryCompare(drawer, "opened", true)
            compare(drawer.position, 1)
            compare(drawer.width, 300)
            compare(drawer.height, root.height)
            compare(drawer.dim, !data.beside)
            compare(header.x, data.beside ? 300 : 0)
            compare(page.x, data.beside ? 300 : 0)
            compare(page.width, data.width - (data.beside ? 300 : 0))

            // A press on the page closes the drawer only where it stands over the page (the backdrop).
            mouseClick(root, data.width - 20, 400)
            if (data.beside) {
                wait(50)
                verify(drawer.opened)
                verify(layout.leftDrawerOpen)
            } else {
                tryCompare(layout, "leftDrawerOpen", false)
                compare(drawer.position, 0)
            }
        }

        function test_menuButtonClosesTheOpenDrawer() {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: 1280 }))
            const drawer = findChild(layout, "leftDrawer")
            mouseClick(findChild(layout, "menuButton"))
            tryCompare(drawer, "position", 1)
            mouseClick(findChild(layout, "menuButton"))
            tryCompare(drawer, "position", 0)
            tryCompare(layout, "leftDrawerOpen", false)
        }

        function test_drawerToolbar() {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: 1280 }))
            compare(findChild(layout, "dummyMenuButton").Accessible.name, "Menu")
            const install = findChild(layout, "installButton")
            compare(install.text, "install_desktop")
            verify(!install.enabled)
            compare(findChild(layout, "consoleSwitch").Accessible.name, "Console Debug Toggle")
        }

        function test_databaseButtonFollowsTheLoadState_data() {
            return [
                { tag: "idle", state: LoadState.Idle, glyph: "cloud_download", enabled: true },
                { tag: "loading", state: LoadState.Loading, glyph: "cloud_sync", enabled: false },
                { tag: "failed", state: LoadState.Failed, glyph: "cloud_download", enabled: true },
                { tag: "ready", state: LoadState.Ready, glyph: "cloud_download", enabled: true },
            ]
        }

        function test_databaseButtonFollowsTheLoadState(data) {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: 1280 }))
            const button = findChild(layout, "databaseButton")
            PlannerStore.loadState = data.state
            compare(button.text, data.glyph)
            compare(button.enabled, data.enabled)
        }

        function test_drawerLinksScrollWithTheWheel_data() {
            return [
                { tag: "over the page", width: 800 },
                { tag: "beside the page", width: 1280 },
            ]
        }

        function test_drawerLinksScrollWithTheWheel(data) {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: data.width }))
            const drawer = findChild(layout, "leftDrawer")
            mouseClick(findChild(layout, "menuButton"))
            tryCompare(drawer, "position", 1)
            // A short window: the links do not fit.
            drawer.height = 250
            const links = findChild(layout, "essentialLinks")
            tryVerify(() => links.contentHeight > links.height)
            compare(links.contentY, links.originY)
            mouseWheel(links, links.width / 2, links.height / 2, 0, -120)
            tryVerify(() => links.contentY > links.originY, 2000, "the wheel scrolls the links")
        }

        function test_linkRowsTakeKeyboardFocus() {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: 1280 }))
            const drawer = findChild(layout, "leftDrawer")
            mouseClick(findChild(layout, "menuButton"))
            tryCompare(drawer, "position", 1)
            const links = findChild(layout, "essentialLinks")
            const first = links.itemAtIndex(0).children[0]
            verify(first.activeFocusOnTab)
            compare(first.Accessible.role, Accessible.Link)
            first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(links.itemAtIndex(1).children[0].activeFocus)
        }

        function test_focusIndicators() {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: 1280 }))
            mouseClick(findChild(layout, "menuButton"))
            tryCompare(findChild(layout, "leftDrawer"), "position", 1)
            const toggle = findChild(layout, "consoleSwitch")
            const ring = findChild(toggle, "focusRing")
            verify(!ring.visible)
            toggle.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible)
        }

        function test_cutOffCaptionHasATooltip() {
            const layout = layoutOf(createTemporaryObject(appComponent, root, { width: 1280 }))
            mouseClick(findChild(layout, "menuButton"))
            tryCompare(findChild(layout, "leftDrawer"), "position", 1)
            const links = findChild(layout, "essentialLinks")
            // The repository's address is longer than the drawer is wide; the wiki's is not.
            const github = links.itemAtIndex(1)
            const caption = findChild(github, "linkCaption")
            verify(caption.truncated)
            mouseMove(github, github.width / 2, github.height / 2)
            const tip = findChild(github, "captionTooltip")
            tryVerify(() => tip.item && tip.item.visible)
            compare(tip.item.text, "github.com/zarno-planner/zarno-planner")
            const wiki = links.itemAtIndex(2)
            mouseMove(wiki, wiki.width / 2, wiki.height / 2)
            verify(!findChild(wiki, "linkCaption").truncated)
            wait(50)
            verify(!findChild(wiki, "captionTooltip").item)
        }

        function test_consoleSwitchStopsTheConsoleLineButNotTheToast() {
            const app = createTemporaryObject(appComponent, root, { width: 1280 })
            const layout = layoutOf(app)
            const spy = createTemporaryObject(spyComponent, root)
            const toggle = findChild(layout, "consoleSwitch")
            mouseClick(findChild(layout, "menuButton"))
            tryCompare(findChild(layout, "leftDrawer"), "position", 1)
            verify(toggle.checked)

            PlannerStore.notify(NotificationKind.Negative, "console on")
            compare(spy.lines, ["negative: console on"])
            verify(visibleToastMessages().includes("console on"))

            mouseClick(toggle)
            verify(!PlannerStore.showDebugConsoleErrors)
            verify(!toggle.checked)
            PlannerStore.notify(NotificationKind.Negative, "console off")
            compare(spy.lines, ["negative: console on"])
            verify(visibleToastMessages().includes("console off"))

            mouseClick(toggle)
            verify(PlannerStore.showDebugConsoleErrors)
            verify(toggle.checked)
        }
    }
}
