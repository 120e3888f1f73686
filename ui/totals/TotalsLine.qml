pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/**
 * One row of the totals card: the label, the figure in the game's units and below them a bar against
 * the figure's cap. A reached cap turns figure and bar to the warning colour; defense rows mark the
 * 45% line on their bar. The tooltip gives the cap and, where the cap cut it, the uncapped figure.
 */
Item {
    id: root

    required property string label
    required property string figure
    required property real cap
    required property string uncappedFigure
    required property bool capped
    required property real fraction
    required property real markFraction
    required property string accessibleText

    /** @brief The tooltip's text: the figure before its cap, where there is a cap. */
    readonly property string details: cap > 0 ? qsTr("Uncapped: %1").arg(uncappedFigure) : ""

    objectName: "totalsLine"
    implicitHeight: 22
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleText
    Accessible.description: details

    Text {
        objectName: "totalsLabel"
        anchors.left: parent.left
        anchors.right: figureText.left
        anchors.rightMargin: Theme.spacing
        y: 1
        text: root.label
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.captionPixelSize
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Text {
        id: figureText

        objectName: "totalsFigure"
        anchors.right: parent.right
        y: 1
        text: root.figure
        color: root.capped ? Theme.warning : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.captionPixelSize
        font.weight: root.capped ? Font.Bold : Font.Medium
        Accessible.ignored: true
    }

    Rectangle {
        id: track

        objectName: "totalsBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        height: 3
        radius: 2
        color: Theme.separator
        visible: root.cap > 0

        Rectangle {
            width: track.width * root.fraction
            height: parent.height
            radius: parent.radius
            color: root.capped ? Theme.warning : Theme.info
        }

        Rectangle {
            objectName: "totalsMark"
            x: track.width * root.markFraction - 1
            y: -2
            width: 2
            height: track.height + 4
            color: Theme.text
            visible: root.markFraction > 0 && root.markFraction < 1
        }
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    LazyToolTip {
        text: root.details
        shown: pointer.containsMouse && root.details !== ""
    }
}
