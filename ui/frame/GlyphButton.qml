pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/** A flat, round, dense button that shows a Material glyph. Give it an accessible name. */
ToolButton {
    id: root

    /** @brief The Material glyph shown. */
    property string glyph
    /** @brief Without the margin beside the round face, where a toolbar is short of room. */
    property bool compact: false

    text: glyph
    font.family: Theme.iconFontFamily
    font.pixelSize: Theme.iconPixelSize
    font.capitalization: Font.MixedCase
    implicitWidth: Theme.denseButtonSize + (compact ? 0 : 6)
    implicitHeight: Theme.denseButtonSize + 6
    padding: 0
}
