pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * One group of the totals card (Defense, Status, Movement, ...): a header that folds the group away
 * and back, and the group's rows, one TotalsLine each, in one or two columns. A group whose rows are
 * all folded away (no status protection at all) does not show.
 */
Column {
    id: root

    /** @brief The group's rows: a TotalsGroupModel, with its title and count. */
    required property TotalsGroupModel rows
    /** @brief How many columns the rows fill. */
    property int columns: 1
    /** @brief Whether the rows show. */
    property bool expanded: true

    readonly property string title: rows.title
    readonly property int lineHeight: 22
    readonly property int gap: 2 * Theme.padding

    objectName: "totalsGroup"
    visible: rows.count > 0

    AbstractButton {
        id: header

        objectName: "totalsGroupHeader"
        width: root.width
        height: 28
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: root.expanded ? qsTr("Collapse %1").arg(root.title) : qsTr("Expand %1").arg(root.title)
        Activation.onActivated: clicked()
        onClicked: root.expanded = !root.expanded

        contentItem: Row {
            spacing: Theme.spacing / 2

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "arrow_drop_down"
                rotation: root.expanded ? 0 : -90
                color: Theme.dimText
                font.family: Theme.iconFontFamily
                font.pixelSize: Theme.smallIconPixelSize
                Accessible.ignored: true
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                color: Theme.dimText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.captionPixelSize
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                Accessible.ignored: true
            }
        }

        background: Rectangle {
            color: "transparent"
            border.color: Theme.info
            border.width: header.visualFocus ? 1 : 0
            radius: 2
        }
    }

    Item {
        id: lines

        readonly property int perColumn: Math.ceil(root.rows.count / root.columns)
        readonly property real columnWidth: (width - (root.columns - 1) * root.gap) / root.columns

        width: root.width
        height: perColumn * root.lineHeight
        visible: root.expanded

        Repeater {
            model: root.rows

            TotalsLine {
                required property int index

                x: Math.floor(index / lines.perColumn) * (lines.columnWidth + root.gap)
                y: (index % lines.perColumn) * root.lineHeight
                width: lines.columnWidth
                height: root.lineHeight
            }
        }
    }
}
