pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * One power of a powerset card: its level, its icon as the button that takes it into the build or
 * out again, its label and its enhancement choices. Highlighted while the power is in the build;
 * a click beside the icon does nothing.
 */
Rectangle {
    id: root

    /** @brief The power shown: a catalogue record, or in tests a stand-in with the same properties. */
    required property var power
    /** @brief Width of the window; the enhancement buttons are sized by it. */
    property real viewportWidth: Window.width

    readonly property bool assigned: power ? power.assigned : false
    readonly property color textColor: assigned ? Theme.takenText : Theme.text
    // Smaller enhancement buttons where two card columns share a medium-wide window.
    readonly property bool compactBoosts: viewportWidth >= Theme.widthMedium && viewportWidth < Theme.widthLarge
    readonly property int boostButtonSize: compactBoosts ? 30 : 42
    readonly property int boostIconSize: compactBoosts ? 17 : 24
    /** @brief How many enhancement buttons are under the pointer; their own tooltip then stands alone. */
    property int hoveredBoosts: 0

    objectName: "powerRow"
    implicitHeight: Math.max(leading.implicitHeight, details.implicitHeight)
    color: assigned ? Theme.takenBackground : "transparent"
    Accessible.role: Accessible.ListItem
    Accessible.name: power ? power.label : ""
    Accessible.selected: assigned

    HoverHandler {
        id: rowHover

        onHoveredChanged: {
            if (hovered && root.power)
                PlannerStore.uiSelectedPower = root.power
        }
    }

    PowersetSlotTooltip {
        power: root.power
        visible: (rowHover.hovered && root.hoveredBoosts === 0) || powerButton.visualFocus
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        Item {
            id: leading

            Layout.alignment: Qt.AlignTop
            implicitWidth: 10 + powerButton.implicitWidth
            implicitHeight: powerButton.implicitHeight

            Label {
                objectName: "powerLevel"
                text: root.power ? root.power.level + 1 : ""
                color: root.textColor
                font.pixelSize: Theme.captionPixelSize
                z: 1
            }

            RoundButton {
                id: powerButton

                objectName: "powerButton"
                x: 10
                implicitWidth: 48
                implicitHeight: 48
                padding: 0
                flat: true
                hoverEnabled: true
                Accessible.name: qsTr("Power %1").arg(root.power ? root.power.label : "")
                Activation.onActivated: clicked()
                onClicked: {
                    if (root.assigned)
                        PlannerStore.removePowerFromBuild(root.power)
                    else
                        PlannerStore.addPowerToBuild(root.power)
                }

                contentItem: Item {
                    IconView {
                        anchors.centerIn: parent
                        reference: root.power ? root.power.icon : ""
                        size: 34
                    }
                }

                background: Rectangle {
                    radius: width / 2
                    color: powerButton.down ? Qt.rgba(0.5, 0.5, 0.5, 0.35) : powerButton.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.2) : "transparent"
                    border.width: powerButton.visualFocus ? 2 : 0
                    border.color: Theme.text
                }
            }
        }

        ColumnLayout {
            id: details

            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 0

            Label {
                objectName: "powerLabel"
                Layout.fillWidth: true
                text: root.power ? root.power.label : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: root.textColor
                font.weight: Font.Medium
            }

            // The enhancement choices, at most two lines of them.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.min(boosts.implicitHeight, 2 * root.boostButtonSize + boosts.spacing)
                visible: boostRepeater.count > 0
                clip: true

                Flow {
                    id: boosts

                    objectName: "powerBoosts"
                    width: parent.width
                    spacing: 2

                    Repeater {
                        id: boostRepeater

                        model: root.power ? root.power.boosts : null

                        delegate: RoundButton {
                            id: boostButton

                            required property Boost record

                            objectName: "boostButton"
                            implicitWidth: root.boostButtonSize
                            implicitHeight: root.boostButtonSize
                            padding: 0
                            // They only tell what fits; tabbing through dozens of them would bury the power buttons.
                            focusPolicy: Qt.NoFocus
                            hoverEnabled: true
                            // A picture with a name: it tells what fits and does nothing when pressed.
                            Accessible.role: Accessible.Graphic
                            Accessible.name: record.label

                            background: Rectangle {
                                radius: width / 2
                                color: Theme.primary
                            }

                            contentItem: Item {
                                IconView {
                                    anchors.centerIn: parent
                                    reference: boostButton.record.icon
                                    size: root.boostIconSize
                                }
                            }

                            onHoveredChanged: root.hoveredBoosts += hovered ? 1 : -1

                            LazyToolTip {
                                text: boostButton.record.label
                                shown: boostButton.hovered
                            }
                        }
                    }
                }
            }
        }
    }
}
