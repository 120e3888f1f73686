pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/** A flat, round, dense button that shows a Material glyph. Give it an accessible name. */
ToolButton {
    id: root

    /** @brief The Material glyph shown. */
    property string glyph

    text: glyph
    font.family: Theme.iconFontFamily
    font.pixelSize: Theme.iconPixelSize
    font.capitalization: Font.MixedCase
    implicitWidth: Theme.denseButtonSize + 6
    implicitHeight: Theme.denseButtonSize + 6
    padding: 0
}
