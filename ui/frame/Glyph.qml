pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/** A glyph of the Material Icons font, named by its word ("menu", "cloud_download"). */
Label {
    font.family: Theme.iconFontFamily
    font.pixelSize: Theme.iconPixelSize
    font.capitalization: Font.MixedCase
    textFormat: Text.PlainText
    color: Theme.text
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
