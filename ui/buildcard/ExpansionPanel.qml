pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * An expansion panel: a 60 px header toolbar in the primary colour with a shadow, the title, optional
 * header controls and, at the right end, the toggle that alone opens and closes the body.
 */
Item {
    id: root

    /** @brief The title in the header. */
    property string title
    /** @brief The group in which opening one panel closes the others; empty for none. */
    property string groupName
    /** @brief Whether the panel is open at start. */
    property bool defaultOpened: true
    /** @brief Whether the body shows. */
    property bool expanded: defaultOpened
    /** @brief Controls placed in the header between the title and the toggle. */
    default property alias headerContent: headerControls.data
    /** @brief The body below the header. */
    property alias body: bodyArea.data
    /** @brief The accessible name of the header toolbar. */
    property string toolbarName
    /**
     * @brief True when the whole title and the header's buttons at their full width do not fit
     * side by side: the buttons then close up, so that the title is not cut short.
     */
    readonly property bool headerCrowded: headerBar.width < Theme.padding + Theme.spacing + titleMetrics.advanceWidth
        + (headerControls.visibleChildren.length + 1) * toggle.implicitWidth

    implicitWidth: 300
    implicitHeight: headerBar.height + (expanded ? bodyArea.childrenRect.height : 0)

    onExpandedChanged: announceOpening()
    Component.onCompleted: announceOpening()

    function announceOpening() {
        if (expanded && groupName !== "")
            ExpansionGroups.opened(groupName, root)
    }

    Connections {
        target: ExpansionGroups

        function onOpened(group: string, panel: Item) {
            if (group === root.groupName && panel !== root)
                root.expanded = false
        }
    }

    ToolBar {
        id: headerBar

        objectName: "panelHeader"
        // Above the body, whose top its shadow falls on.
        z: 1
        width: root.width
        height: 60
        Accessible.role: Accessible.ToolBar
        Accessible.name: root.toolbarName

        background: HeaderBackground {}

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.spacing
            spacing: 0

            Label {
                id: titleLabel

                Layout.fillWidth: true
                text: root.title
                color: Theme.text
                elide: Text.ElideRight
                font.pixelSize: Theme.toolbarTitlePixelSize
                font.weight: Font.Normal
                Accessible.ignored: true
            }

            TextMetrics {
                id: titleMetrics

                font: titleLabel.font
                text: root.title
            }

            Row {
                id: headerControls
            }

            GlyphButton {
                id: toggle

                objectName: "panelToggle"
                glyph: "arrow_drop_down"
                rotation: root.expanded ? 180 : 0
                Accessible.role: Accessible.Button
                Accessible.name: root.expanded ? qsTr("Close %1").arg(root.title) : qsTr("Open %1").arg(root.title)
                Activation.onActivated: clicked()
                onClicked: root.expanded = !root.expanded
            }
        }
    }

    Item {
        id: bodyArea

        anchors.top: headerBar.bottom
        width: root.width
        height: childrenRect.height
        visible: root.expanded
    }
}
