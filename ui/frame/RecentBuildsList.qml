pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * The builds last opened or saved, newest first: one press opens a build (asking first over unsaved
 * changes); a file gone since is marked and can be removed from the list.
 */
ColumnLayout {
    id: root

    /** @brief The list shown; null where no host keeps one. */
    property RecentBuilds builds: PlannerStore.recentBuilds

    objectName: "recentBuildsList"
    visible: builds !== null && builds.count > 0
    spacing: 0
    Accessible.role: Accessible.List
    Accessible.name: "Recent Builds"

    Label {
        Layout.fillWidth: true
        Layout.margins: Theme.spacing
        text: qsTr("Recent Builds")
        font.bold: true
        Accessible.ignored: true
    }

    Repeater {
        model: root.builds

        delegate: RowLayout {
            id: entry

            required property string path
            required property string name
            required property string folder
            required property bool missing

            Layout.fillWidth: true
            spacing: 0

            ItemDelegate {
                Layout.fillWidth: true
                enabled: !entry.missing
                text: entry.name + "\n" + (entry.missing ? qsTr("Missing: %1").arg(entry.folder) : entry.folder)
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Open %1").arg(entry.name)
                Accessible.description: entry.missing ? qsTr("The file is missing") : entry.folder
                Accessible.onPressAction: clicked()
                onClicked: unsavedChanges.ask(() => PlannerStore.importBuildFile(root.fileUrl(entry.path)))
            }

            GlyphButton {
                visible: entry.missing
                glyph: "close"
                Accessible.name: qsTr("Remove %1").arg(entry.name)
                Accessible.role: Accessible.Button
                Accessible.onPressAction: clicked()
                onClicked: root.builds.remove(entry.path)
            }
        }
    }

    UnsavedChangesDialog {
        id: unsavedChanges
    }

    /** @brief The file URL of a local path. */
    function fileUrl(path) {
        return "file://" + (path.startsWith("/") ? "" : "/") + path.replace(/\\/g, "/").split("/").map(encodeURIComponent).join("/")
    }
}
