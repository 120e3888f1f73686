pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * A tooltip that shows at once, centred below its parent item and 14 px away. Bind visible to a hover.
 * Its background is opaque: the pills and circles under it must not show through its text.
 */
ToolTip {
    id: root

    delay: 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height + Theme.tooltipDistance : 0

    background: Rectangle {
        objectName: "tooltipBackground"
        color: Theme.tooltipBackground
        border.width: 1
        border.color: Theme.tooltipBorder
        radius: Theme.radius
    }

    contentItem: Text {
        objectName: "tooltipText"
        text: root.text
        font: root.font
        wrapMode: Text.Wrap
        color: Theme.text
    }
}
