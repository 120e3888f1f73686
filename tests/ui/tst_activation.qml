import QtQuick
import QtQuick.Controls
import QtTest
import Zarno
import ZarnoTest

Item {
    id: root

    width: 400
    height: 300

    Component {
        id: controlsComponent

        Column {
            property alias button: button
            property alias plainItem: plainItem
            property int activations: 0
            property int clicks: 0

            Button {
                id: button

                text: "Activated"
                Accessible.role: Accessible.Button
                Accessible.name: "Activated"
                Activation.onActivated: parent.activations += 1
                onClicked: parent.clicks += 1
            }

            // Not a control: the attached behaviour alone makes it pressable.
            Rectangle {
                id: plainItem

                width: 20
                height: 20
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "Plain"
                Activation.onActivated: parent.activations += 10
            }
        }
    }

    AccessibleDriver {
        id: driver

        target: root
    }

    TestCase {
        name: "Activation"
        when: windowShown

        function test_activates_by_assistive_press_and_by_return_or_enter_data() {
            return [
                { tag: "button by press action", item: "button", way: "press", name: "Activated", count: 1 },
                { tag: "button by Return", item: "button", way: Qt.Key_Return, count: 1 },
                { tag: "button by Enter", item: "button", way: Qt.Key_Enter, count: 1 },
                { tag: "plain item by press action", item: "plainItem", way: "press", name: "Plain", count: 10 },
                { tag: "plain item by Return", item: "plainItem", way: Qt.Key_Return, count: 10 },
            ]
        }

        function test_activates_by_assistive_press_and_by_return_or_enter(data) {
            const controls = createTemporaryObject(controlsComponent, root)
            waitForRendering(controls)
            if (data.way === "press") {
                verify(driver.press(data.name, Accessible.Button))
            } else {
                controls[data.item].forceActiveFocus()
                keyClick(data.way)
            }
            compare(controls.activations, data.count)
        }

        function test_other_keys_and_a_mouse_click_stay_the_control_s_own() {
            const controls = createTemporaryObject(controlsComponent, root)
            waitForRendering(controls)
            controls.button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            mouseClick(controls.button)
            compare(controls.clicks, 2)
            compare(controls.activations, 0)
        }
    }
}
