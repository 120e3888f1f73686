pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/** One toast of the notification service; shown only in the stack of its own corner. */
Item {
    id: root

    required property int notificationId
    required property int kind
    required property string message
    required property string caption
    required property string accent
    required property string position
    required property bool html
    required property int count

    /** @brief The corner of the stack this delegate stands in. */
    required property string corner
    property real maximumWidth: Theme.toastMaximumWidth

    readonly property bool spinning: kind === NotificationKind.Ongoing
    readonly property color textColor: Theme.toastTextColor(kind)

    objectName: "toast"
    visible: position === corner
    x: corner === "bottom-right" ? maximumWidth - width : 0
    width: Math.min(maximumWidth, row.implicitWidth + 2 * Theme.padding)
    height: Math.max(Theme.toastMinimumHeight, row.implicitHeight + 2 * Theme.spacing)

    Rectangle {
        objectName: "toastBackground"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.toastColor(root.kind, root.accent)
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.padding
        spacing: Theme.padding

        SpinningWheel {
            objectName: "spinner"
            visible: root.spinning
            running: root.spinning
            color: root.textColor
        }

        Glyph {
            objectName: "toastIcon"
            visible: !root.spinning
            text: Theme.toastIcon(root.kind)
            color: root.textColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                objectName: "toastMessage"
                Layout.fillWidth: true
                text: root.message
                textFormat: root.html ? Text.StyledText : Text.PlainText
                wrapMode: Text.Wrap
                color: root.textColor
            }

            Label {
                objectName: "toastCaption"
                Layout.fillWidth: true
                visible: root.caption !== ""
                text: root.caption
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.textColor
                opacity: 0.7
                font.pixelSize: Theme.captionPixelSize
            }
        }
    }

    // The count of equal toasts merged into this one, at the upper corner facing the middle.
    Rectangle {
        objectName: "badge"
        visible: root.count > 1
        x: root.corner === "bottom-right" ? -width / 3 : root.width - 2 * width / 3
        y: -height / 3
        width: Math.max(height, badgeText.implicitWidth + 8)
        height: Theme.badgeSize
        radius: height / 2
        color: Theme.red

        Label {
            id: badgeText

            objectName: "badgeText"
            anchors.centerIn: parent
            text: root.count
            color: Theme.text
            font.pixelSize: Theme.captionPixelSize
        }
    }
}
