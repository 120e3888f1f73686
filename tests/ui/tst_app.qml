import QtQuick
import QtTest
import Zarno

Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: appComponent

        App {
            width: 800
            height: 600
        }
    }

    TestCase {
        name: "App"
        when: windowShown

        function screenOf(app) {
            return findChild(app, "screen").item
        }

        function test_routes_data() {
            return [
                { tag: "root", path: "/", screen: "mainLayout" },
                { tag: "unknown path", path: "/nowhere", screen: "errorNotFound" },
                { tag: "path below the root", path: "/build/1", screen: "errorNotFound" },
                { tag: "root with a query", path: "/?x=1", screen: "errorNotFound" },
            ]
        }

        function test_routes(data) {
            const app = createTemporaryObject(appComponent, root, { path: data.path })
            verify(app)
            compare(screenOf(app).objectName, data.screen)
        }

        function test_startsOnTheMainScreen() {
            const app = createTemporaryObject(appComponent, root)
            compare(app.path, "/")
            compare(screenOf(app).objectName, "mainLayout")
        }

        function test_goHomeLeadsBackToTheMainScreen() {
            const app = createTemporaryObject(appComponent, root, { path: "/missing" })
            const button = findChild(screenOf(app), "goHomeButton")
            verify(button)
            compare(button.text, "Go Home")
            mouseClick(button)
            compare(app.path, "/")
            compare(screenOf(app).objectName, "mainLayout")
        }

        function test_notFoundScreenLook() {
            const app = createTemporaryObject(appComponent, root, { path: "/missing" })
            const screen = screenOf(app)
            compare(screen.color, Theme.blue)
            compare(screen.width, 800)
            compare(screen.height, 600)
        }

        function test_notFoundScreenInASmallWindow() {
            const app = createTemporaryObject(appComponent, root, { path: "/missing", width: 400, height: 300 })
            const screen = screenOf(app)
            const code = findChild(screen, "notFoundCode")
            verify(code.contentWidth <= code.width, "404 is not cut off")
            verify(code.contentHeight > 0)
            // The screen scrolls to "Go Home", which Enter presses once it has the focus.
            const scroller = findChild(screen, "notFoundScroller")
            scroller.contentY = scroller.contentHeight - scroller.height
            const button = findChild(screen, "goHomeButton")
            const bottom = button.mapToItem(scroller, 0, button.height).y
            verify(bottom <= scroller.height, "Go Home within the window")
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(button.visualFocus)
            keyClick(Qt.Key_Return)
            compare(app.path, "/")
        }

        function test_insideTheDesktopHost() {
            verify(HostServices.insideDesktopHost)
        }

        function test_hostServicesAnswerTheInterfaceLater() {
            const path = decodeURIComponent(String(Qt.resolvedUrl("tst_app.qml")).replace("file://", ""))
            const read = { text: undefined, error: undefined }
            HostServices.call("readTextFile", { path: path }, text => read.text = text, error => read.error = error)
            compare(read.text, undefined)
            tryVerify(() => read.text !== undefined || read.error !== undefined)
            compare(read.error, undefined)
            verify(read.text.includes("test_hostServicesAnswerTheInterfaceLater"))

            const refused = { error: undefined }
            HostServices.call("setTitle", { title: "x" }, () => {}, error => refused.error = error)
            tryVerify(() => refused.error !== undefined)
            verify(refused.error.includes("not permitted"))
        }
    }
}
