pragma ComponentBehavior: Bound

import QtQuick.Controls
import Zarno

/** A tooltip that shows at once, centred below its parent item and 14 px away. Bind visible to a hover. */
ToolTip {
    delay: 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height + Theme.tooltipDistance : 0
}
