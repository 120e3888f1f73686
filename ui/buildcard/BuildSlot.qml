pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/**
 * One row of the build card: the pill with the position's level, the power's icon and label, and
 * below it the power's enhancement slots. A click on the pill selects an empty position as the target
 * for the next power, or adds an enhancement slot to the power; the icon takes the power out.
 */
Item {
    id: root

    /** @brief The build or inherent position shown. */
    required property BuildSlotEntry buildSlot
    /** @brief Width of the window, for the width steps. */
    property int windowWidth: Window.width

    readonly property Power power: buildSlot.power
    readonly property bool empty: buildSlot.empty
    readonly property bool removable: buildSlot.removable
    /** @brief Size of the enhancement slots. */
    property int circleSize: 24
    readonly property int pillHeight: Math.max(28, line.implicitHeight)
    /**
     * @brief Where the enhancement slots start: tucked under the pill, below its text, so that they
     * never cover the level, the icon or the name, whatever the font's height.
     */
    readonly property int slotsTop: Math.ceil(Math.max(pillHeight + 16 - 24, levelLabel.y + levelLabel.height, iconButton.y + iconButton.height,
                                                       powerLabel.y + powerLabel.height)) + 1
    /** @brief Text on the pill: black reaches 4.5:1 against the gradient from a quarter of its height down, where the text sits. */
    readonly property color pillTextColor: "#000000"
    // Autos always count: only toggles and clicks carry the switch.
    readonly property bool switchable: !empty && (power.kind === PowerKind.Click || power.kind === PowerKind.Toggle)
    /** @brief The power's figures, base and enhanced, once it is placed: the pill's tooltip. */
    readonly property string figuresText: empty ? "" : PlannerStore.totals.powerFigures[power.value.toLowerCase()] ?? ""

    objectName: "buildSlot"
    implicitWidth: 200
    implicitHeight: Math.max(48, slotsTop + circleSize)

    /** @brief What a click on the pill does. */
    function activate() {
        if (empty)
            PlannerStore.assignUIBuildSlot(buildSlot)
        else
            PlannerStore.addNextAvailableEnhancementSlotTo(buildSlot)
    }

    // A soft shadow: 3 px down, 10 px of blur, black at 20 %, drawn as fading rings. Plain items, not
    // a repeater: the card makes its rows all at once, and a repeater per row costs more than its rings.
    component ShadowRing: Rectangle {
        required property Item around
        required property int ring
        readonly property real spread: 1 + ring * 1.5

        x: around.x - spread
        y: around.y + 3 - spread
        width: around.width + 2 * spread
        height: around.height + 2 * spread
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.2 / (ring + 2))
    }

    ShadowRing {
        around: pill
        ring: 0
    }

    ShadowRing {
        around: pill
        ring: 1
    }

    ShadowRing {
        around: pill
        ring: 2
    }

    ShadowRing {
        around: pill
        ring: 3
    }

    // The accent border on the right and bottom sides while the position is the chosen target.
    Rectangle {
        objectName: "selectionBorder"
        x: 1
        y: 1
        width: pill.width
        height: pill.height
        radius: height / 2
        color: "#9c27b0"
        visible: root.buildSlot.selected
    }

    Rectangle {
        id: pill

        objectName: "pill"
        width: root.width
        height: root.pillHeight
        radius: height / 2
        activeFocusOnTab: true
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#01579b"
            }
            GradientStop {
                position: 1
                color: "#b3e5fc"
            }
        }
        border.width: activeFocus ? 2 : 0
        border.color: Theme.text

        Accessible.role: Accessible.Section
        Accessible.name: "Build Slot " + root.buildSlot.level
        Accessible.description: root.figuresText === "" ? root.power.label : root.power.label + "\n" + root.figuresText
        Accessible.focusable: true
        Activation.onActivated: root.activate()

        Keys.onSpacePressed: root.activate()

        MouseArea {
            objectName: "pillArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                pill.forceActiveFocus(Qt.MouseFocusReason)
                root.activate()
            }
        }

        // On the label only, under the pointer: a tooltip pushed over the row would take the clicks of its icon
        // and slots. Screen readers get the figures in the pill's description.
        LazyToolTip {
            text: root.figuresText
            shown: root.figuresText !== "" && labelHover.hovered
        }

        Row {
            id: line

            x: root.windowWidth >= Theme.widthTablet ? 10 : 15
            width: pill.width - x - 10
            height: pill.height
            spacing: 4

            Text {
                id: levelLabel

                objectName: "level"
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 4
                text: root.buildSlot.level
                color: root.pillTextColor
                font.family: Theme.fontFamily
                font.pixelSize: 12
                transform: Translate {
                    x: -5
                }
                Accessible.ignored: true
            }

            // A plain item rather than a control: the card makes a row per build position at once.
            Item {
                id: iconButton

                readonly property bool hovered: iconPointer.containsMouse

                signal clicked()

                objectName: "powerIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                visible: !root.empty && !(root.windowWidth >= Theme.widthPhone && root.windowWidth < Theme.widthSmall)
                activeFocusOnTab: root.removable
                Accessible.role: Accessible.Button
                Accessible.name: "Build Slot Icon " + root.buildSlot.level
                Accessible.description: root.removable ? qsTr("Click - Remove Power") : ""
                Accessible.focusable: root.removable
                Activation.onActivated: clicked()
                Keys.onSpacePressed: clicked()
                onClicked: {
                    if (!root.removable)
                        return
                    // The icon goes with the power; the row keeps the keyboard focus.
                    if (activeFocus)
                        pill.forceActiveFocus(Qt.OtherFocusReason)
                    PlannerStore.emptyBuildSlot(root.buildSlot, true)
                }

                IconView {
                    anchors.fill: parent
                    reference: root.power.icon
                    size: 24
                }

                Rectangle {
                    objectName: "focusRing"
                    anchors.fill: parent
                    anchors.margins: -2
                    radius: width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.text
                    visible: iconButton.activeFocus
                }

                MouseArea {
                    id: iconPointer

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: root.removable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        if (root.removable)
                            iconButton.forceActiveFocus(Qt.MouseFocusReason)
                        iconButton.clicked()
                    }
                }

                LazyToolTip {
                    text: qsTr("Click - Remove Power")
                    shown: root.removable && (iconButton.hovered || iconButton.activeFocus)
                }
            }

            Text {
                id: powerLabel

                objectName: "powerLabel"
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 2
                width: Math.max(0, line.width - x - (includeSwitch.visible ? includeSwitch.width + line.spacing : 0))
                text: root.power.label
                color: root.pillTextColor
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.Medium
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                HoverHandler {
                    id: labelHover
                }
            }
        }

        IncludeSwitch {
            id: includeSwitch

            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            buildSlot: root.buildSlot
            visible: root.switchable
        }
    }

    Row {
        objectName: "enhancementSlots"
        // Under the icon and label, so that the level stays in sight.
        x: line.x + levelLabel.width - 5 + line.spacing
        y: root.slotsTop
        spacing: 2
        visible: !root.empty

        Repeater {
            model: root.buildSlot.enhancementSlots

            EnhancementSlotButton {
                required property EnhancementSlot record

                enhancementSlot: record
                buildSlot: root.buildSlot
                circleSize: root.circleSize
            }
        }
    }
}
