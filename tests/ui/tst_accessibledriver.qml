import QtQuick
import QtQuick.Controls
import QtTest
import ZarnoTest

Item {
    id: root

    width: 400
    height: 300

    Component {
        id: controlsComponent

        Column {
            property int presses: 0

            Button {
                text: "Shown"
                Accessible.role: Accessible.Button
                Accessible.name: "Press Me"
                Accessible.description: "A tooltip"
                Accessible.onPressAction: parent.presses += 1
            }

            Button {
                visible: false
                Accessible.role: Accessible.Button
                Accessible.name: "Hidden"
                Accessible.onPressAction: parent.presses += 100
            }

            Rectangle {
                width: 10
                height: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: "Press Me"
            }

            TextField {
                text: "typed"
                Accessible.name: "Field"
            }
        }
    }

    AccessibleDriver {
        id: driver

        target: root
    }

    TestCase {
        name: "AccessibleDriver"
        when: windowShown

        function test_finds_and_presses_by_name_and_role() {
            const controls = createTemporaryObject(controlsComponent, root)
            verify(driver.exists("Press Me", Accessible.Button))
            compare(driver.roleOf("Press Me"), Accessible.Button)
            compare(driver.description("Press Me", Accessible.Button), "A tooltip")
            verify(driver.actionNames("Press Me", Accessible.Button).length > 0)
            verify(driver.press("Press Me", Accessible.Button))
            compare(controls.presses, 1)
            // A static text of the same name has no press action.
            verify(!driver.press("Press Me", Accessible.StaticText))
            compare(controls.presses, 1)
        }

        function test_invisible_controls_do_not_count() {
            const controls = createTemporaryObject(controlsComponent, root)
            verify(!driver.exists("Hidden"))
            verify(!driver.press("Hidden"))
            compare(controls.presses, 0)
            verify(!driver.controls(Accessible.Button).some(control => control.name === "Hidden"))
        }

        function test_reads_text() {
            createTemporaryObject(controlsComponent, root)
            compare(driver.text("Field"), "typed")
        }
    }
}
