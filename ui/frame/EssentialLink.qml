pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/** One row of the drawer's link list; a click opens the target in the system's browser. */
Item {
    id: root

    required property string title
    required property string caption
    required property string link
    /** @brief Material icon name; no icon column when empty. */
    required property string icon

    implicitHeight: row.implicitHeight

    ItemDelegate {
        id: row

        anchors.fill: parent
        implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: Theme.padding
        rightPadding: Theme.padding
        topPadding: Theme.spacing
        bottomPadding: Theme.spacing
        text: root.title
        // Rows are links: Tab reaches them, Enter or Space opens them.
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Link
        Accessible.description: root.caption
        onClicked: Qt.openUrlExternally(root.link)
        Activation.onActivated: clicked()

        contentItem: RowLayout {
            spacing: 0

            Glyph {
                visible: root.icon !== ""
                Layout.preferredWidth: 56
                horizontalAlignment: Text.AlignLeft
                text: root.icon
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: root.title
                    color: Theme.text
                    elide: Text.ElideRight
                }

                Label {
                    id: captionLabel

                    objectName: "linkCaption"
                    Layout.fillWidth: true
                    visible: root.caption !== ""
                    text: root.caption
                    color: Theme.dimText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.captionPixelSize

                    LazyToolTip {
                        objectName: "captionTooltip"
                        text: root.caption
                        shown: captionLabel.truncated && row.hovered
                    }
                }
            }
        }
    }
}
