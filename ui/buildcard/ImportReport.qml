pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * What the last import reported, one entry a line (moved slots, unknown powers or enhancements,
 * dropped slots, levels out of range), with "Copy Report". It leaves the window usable and stays
 * until dismissed; the build card's "Show Import Report" opens it again.
 */
ModalDialog {
    id: root

    objectName: "importReport"
    title: "Import Report"
    // The player reads it beside the build it speaks of, and goes on working with it open.
    modal: false
    anchors.centerIn: parent
    width: Math.min(640, parent ? parent.width - 2 * Theme.padding : 640)
    height: Math.min(implicitHeight, parent ? parent.height - 2 * Theme.padding : implicitHeight)
    cornerRadius: Theme.radius

    onOpened: entries.forceActiveFocus()

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.padding
        Layout.rightMargin: Theme.padding
        text: qsTr("The build was loaded; these parts of it were changed or left out:")
        color: Theme.text
        wrapMode: Text.WordWrap
    }

    ListView {
        id: entries

        objectName: "importReportEntries"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: Theme.padding
        Layout.rightMargin: Theme.padding
        // From the count, not the content height: a list of no height would make no rows to measure.
        Layout.preferredHeight: Math.min(Math.max(count, 3) * 44, 360)
        clip: true
        focus: true
        keyNavigationEnabled: true
        model: PlannerStore.importReport
        Accessible.role: Accessible.List
        Accessible.name: "Import Report Entries"
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: entry

            required property int index
            // The entry's role is named like the delegate's own text: it is reached through the model.
            required property var model

            width: ListView.view.width
            text: model.text
            highlighted: ListView.isCurrentItem
            Accessible.role: Accessible.ListItem
            Accessible.name: text
            contentItem: Label {
                text: entry.text
                color: Theme.text
                wrapMode: Text.WordWrap
            }
            onClicked: entries.currentIndex = index
        }
    }

    actions: [
        Item {
            Layout.fillWidth: true
        },

        Button {
            objectName: "copyReportButton"
            flat: true
            text: qsTr("Copy Report")
            Accessible.role: Accessible.Button
            Accessible.name: "Copy Report"
            Activation.onActivated: clicked()
            onClicked: {
                Clipboard.text = PlannerStore.importReport.text
                PlannerStore.notify(NotificationKind.Positive, qsTr("Import report copied to the clipboard"))
            }
        }
    ]
}
