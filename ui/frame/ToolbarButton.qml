pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/** A flat, round, compact glyph button of a toolbar, with its tooltip. */
GlyphButton {
    id: root

    /** @brief The tooltip; also the accessible description. */
    property string tooltip
    /** @brief Without the margin beside the round face, where a toolbar is short of room. */
    property bool compact: false

    implicitWidth: compact ? Theme.denseButtonSize : Theme.denseButtonSize + 6

    Accessible.role: Accessible.Button
    // Tooltips follow the pointer even where the platform reports no hover preference.
    hoverEnabled: true
    Accessible.description: tooltip
    Activation.onActivated: clicked()

    LazyToolTip {
        text: root.tooltip
        shown: root.hovered || root.visualFocus
    }
}
