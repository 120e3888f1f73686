pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/**
 * Shows an icon reference: "img:" and a path shows that picture of the bundle, any other text the
 * Material glyph of that name, an empty text nothing.
 */
Item {
    id: root

    /** @brief The icon reference to show. */
    property string reference
    /** @brief Width and height in pixels. */
    property int size: Theme.iconPixelSize
    /** @brief Colour of a glyph; pictures keep their own colours. */
    property color color: Theme.text

    readonly property bool picture: IconReference.isPicture(reference)

    implicitWidth: size
    implicitHeight: size

    Image {
        id: image

        objectName: "picture"
        anchors.fill: parent
        visible: root.picture
        source: root.picture ? IconReference.pictureUrl(root.reference) : ""
        sourceSize.width: root.size
        sourceSize.height: root.size
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    Glyph {
        objectName: "glyph"
        anchors.fill: parent
        visible: !root.picture && root.reference !== ""
        text: root.picture ? "" : root.reference
        color: root.color
        font.pixelSize: root.size
    }
}
