pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/** A flat, round, compact glyph button of a toolbar, with its tooltip. */
GlyphButton {
    id: root

    /** @brief The tooltip; also the accessible description. */
    property string tooltip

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
