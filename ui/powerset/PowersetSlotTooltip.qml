pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Zarno

/**
 * The details of one power: its help text, its short help and the enhancement names it allows, on
 * a circle of light to dark blue. At most 300 px wide, centred below the row it belongs to.
 */
ToolTip {
    id: root

    /** @brief The power described; see PowersetSlot.power. */
    property var power

    objectName: "powerTooltip"
    delay: 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height + Theme.tooltipDistance : 0
    width: Math.min(300, parent ? parent.Window.width - 2 * Theme.spacing : 300)
    padding: Theme.padding
    margins: Theme.spacing

    background: Item {
        Shape {
            anchors.fill: parent

            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: root.width / 2
                    centerY: root.height / 2
                    focalX: centerX
                    focalY: centerY
                    // A circle reaching the farthest corner.
                    centerRadius: Math.sqrt(root.width * root.width + root.height * root.height) / 2
                    focalRadius: 0

                    // White text reaches only 2.7:1 on a lighter centre; this blue gives it 5.1:1.
                    GradientStop {
                        position: 0
                        color: "#1e6fc0"
                    }
                    GradientStop {
                        position: 1
                        color: "#014a88"
                    }
                }

                // A rectangle with rounded corners.
                startX: Theme.radius
                startY: 0

                PathLine { x: root.width - Theme.radius; y: 0 }
                PathArc { x: root.width; y: Theme.radius; radiusX: Theme.radius; radiusY: Theme.radius }
                PathLine { x: root.width; y: root.height - Theme.radius }
                PathArc { x: root.width - Theme.radius; y: root.height; radiusX: Theme.radius; radiusY: Theme.radius }
                PathLine { x: Theme.radius; y: root.height }
                PathArc { x: 0; y: root.height - Theme.radius; radiusX: Theme.radius; radiusY: Theme.radius }
                PathLine { x: 0; y: Theme.radius }
                PathArc { x: Theme.radius; y: 0; radiusX: Theme.radius; radiusY: Theme.radius }
            }
        }
    }

    contentItem: Column {
        width: root.availableWidth
        spacing: Theme.spacing

        Label {
            objectName: "powerDescription"
            width: parent.width
            text: HelpText.toRichText(root.power ? root.power.description : "")
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: Theme.text
            visible: text !== ""
        }

        Label {
            objectName: "powerShortHelp"
            width: parent.width
            text: root.power ? root.power.tooltip : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            visible: text !== ""
        }

        Label {
            objectName: "powerFigures"
            width: parent.width
            text: root.visible && root.power && root.power.value ? PlannerStore.totals.powerFigures[root.power.value.toLowerCase()] ?? "" : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.captionPixelSize
            visible: text !== ""
        }

        Label {
            objectName: "powerBoostNames"
            width: parent.width
            text: root.power ? HelpText.jsonList(root.power.boostsAllowed) + "\n " + HelpText.jsonList(root.power.allowedBoostsetCats) : "[]\n []"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.captionPixelSize
        }
    }
}
