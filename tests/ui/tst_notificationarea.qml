import QtQuick
import QtTest
import Zarno
import ZarnoTest

Item {
    id: root

    width: 800
    height: 600

    ToastDriver {
        id: driver
    }

    NotificationArea {
        id: area

        anchors.fill: parent
        service: driver.service
    }

    TestCase {
        name: "NotificationArea"
        when: windowShown

        function cleanup() {
            // Every toast but the ongoing ones leaves within 6 s; the rest goes with the handles' ids.
            driver.advance(60000)
            while (driver.service.rowCount() > 0)
                driver.service.dismiss(driver.service.data(driver.service.index(0, 0), Qt.UserRole + 1))
        }

        function toasts(corner) {
            const stack = findChild(area, corner)
            const shown = []
            for (let i = 0; i < stack.children.length; ++i) {
                const child = stack.children[i]
                if (child.objectName === "toast" && child.visible)
                    shown.push(child)
            }
            return shown
        }

        function test_types_data() {
            return [
                { tag: "positive", kind: NotificationKind.Positive, color: "#21ba45", icon: "check_circle", text: "#ffffff" },
                { tag: "negative", kind: NotificationKind.Negative, color: "#c10015", icon: "warning", text: "#ffffff" },
                { tag: "warning", kind: NotificationKind.Warning, color: "#f2c037", icon: "priority_high", text: "#1d1d1d" },
                { tag: "info", kind: NotificationKind.Info, color: "#31ccec", icon: "info", text: "#ffffff" },
                { tag: "ongoing", kind: NotificationKind.Ongoing, color: "#616161", icon: "", text: "#ffffff" },
            ]
        }

        function test_types(data) {
            driver.raise(data.kind, "A message", "A caption")
            const shown = toasts("bottom-right")
            compare(shown.length, 1)
            const toast = shown[0]
            compare(String(findChild(toast, "toastBackground").color), data.color)
            compare(findChild(toast, "toastIcon").visible, data.icon !== "")
            compare(findChild(toast, "toastIcon").text, data.icon)
            compare(findChild(toast, "spinner").visible, data.kind === NotificationKind.Ongoing)
            compare(String(findChild(toast, "toastMessage").color), data.text)
            compare(findChild(toast, "toastMessage").text, "A message")
            compare(findChild(toast, "toastCaption").text, "A caption")
            verify(!findChild(toast, "badge").visible)
        }

        function test_cornersAndStacking() {
            driver.raise(NotificationKind.Info, "first")
            driver.raise(NotificationKind.Info, "second")
            driver.raise(NotificationKind.Info, "left", "", "", "bottom-left")
            const right = toasts("bottom-right")
            compare(right.map(toast => toast.message), ["first", "second"])
            tryVerify(() => right[1].y > right[0].y, 1000, "a new toast joins the stack at its bottom")
            verify(right[0].mapToItem(area, 0, 0).x > area.width / 2)
            const left = toasts("bottom-left")
            compare(left.map(toast => toast.message), ["left"])
            verify(left[0].mapToItem(area, 0, 0).x < area.width / 2)
        }

        function test_threeEqualNegativeToastsMergeAndLeaveSixSecondsAfterTheLast() {
            driver.raise(NotificationKind.Negative, "Boom")
            driver.advance(1000)
            driver.raise(NotificationKind.Negative, "Boom")
            driver.advance(1000)
            driver.raise(NotificationKind.Negative, "Boom")

            const shown = toasts("bottom-right")
            compare(shown.length, 1)
            const badge = findChild(shown[0], "badge")
            verify(badge.visible)
            compare(findChild(badge, "badgeText").text, "3")
            verify(badge.x < 0, "the badge of a right-hand toast faces the middle")

            driver.advance(5999)
            compare(toasts("bottom-right").length, 1)
            driver.advance(1)
            compare(toasts("bottom-right").length, 0)
        }

        function test_badgeOfALeftHandToastFacesTheMiddle() {
            driver.raise(NotificationKind.Negative, "Boom", "", "", "bottom-left")
            driver.raise(NotificationKind.Negative, "Boom", "", "", "bottom-left")
            const toast = toasts("bottom-left")[0]
            const badge = findChild(toast, "badge")
            verify(badge.visible)
            verify(badge.x + badge.width > toast.width)
        }

        function test_ongoingToastIsRewrittenInPlaceAndLeavesAsPositive() {
            const id = driver.raise(NotificationKind.Ongoing, "Loading Boosts.", "0%", "info")
            driver.advance(60000)
            const shown = toasts("bottom-right")
            compare(shown.length, 1)
            const toast = shown[0]
            verify(findChild(toast, "spinner").visible)
            compare(String(findChild(toast, "toastBackground").color), "#31ccec")

            driver.rewrite(id, "13%", "Loading Boost sets.")
            compare(toasts("bottom-right")[0], toast)
            compare(findChild(toast, "toastMessage").text, "Loading Boost sets.")
            compare(findChild(toast, "toastCaption").text, "13%")

            driver.rewriteAs(id, NotificationKind.Positive, "100%", "Loading is Pau!")
            compare(toasts("bottom-right")[0], toast)
            verify(!findChild(toast, "spinner").visible)
            compare(findChild(toast, "toastIcon").text, "check_circle")
            compare(String(findChild(toast, "toastBackground").color), "#21ba45")

            driver.advance(5999)
            compare(toasts("bottom-right").length, 1)
            driver.advance(1)
            compare(toasts("bottom-right").length, 0)
        }

        function test_ongoingToastsDoNotMerge() {
            driver.raise(NotificationKind.Ongoing, "Loading", "0%")
            driver.raise(NotificationKind.Ongoing, "Loading", "0%")
            compare(toasts("bottom-right").length, 2)
        }
    }
}
