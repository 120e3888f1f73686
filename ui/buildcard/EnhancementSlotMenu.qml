pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno
import "OpenSlotMenu.js" as OpenSlotMenu

/**
 * The menu of one enhancement slot, just below the slot and kept inside the window: the power's label
 * and short help, the enhancements it accepts (generics first, then each set of its categories,
 * filling in as the sets are read), its description, and the clear and remove buttons.
 */
Popup {
    id: root

    required property EnhancementSlot enhancementSlot
    required property BuildSlotEntry buildSlot

    readonly property Power power: buildSlot.power
    /** @brief The lines of enhancements offered: the generics, then the sets of the power's categories. */
    readonly property BoostChoiceModel choices: BoostChoiceModel {
        store: PlannerStore
        power: root.power
    }

    objectName: "enhancementSlotMenu"
    x: 0
    y: parent ? parent.height : 0
    width: 315
    // Keeps the whole menu inside the window, moving it as far as needed.
    margins: 0
    padding: 0
    focus: true
    // The slot's own button toggles the menu, so a press on it must not close it first.
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    // Gone at once: while it faded, a closing menu would still offer its choices to assistive technology.
    exit: null

    onClosed: OpenSlotMenu.closed(root)
    Component.onDestruction: OpenSlotMenu.closed(root)

    /** @brief Shows the menu and starts reading the sets of the power's categories. */
    function show() {
        OpenSlotMenu.opening(root)
        open()
        root.choices.readSets()
    }

    function hide() {
        close()
    }

    function choose(boost) {
        hide()
        PlannerStore.addEnhancementToSlot(enhancementSlot, boost)
    }

    /** A command of the menu's last row: its glyph above its label. */
    component SlotCommand: Action {
        /** @brief The Material glyph above the label. */
        property string glyph
        /** @brief What assistive technology calls the command; the label alone is too short to say it. */
        property string accessibleName
    }

    /** The button of a SlotCommand, one of four that share the row evenly. */
    component CommandButton: ToolButton {
        id: commandButton

        required property SlotCommand command

        action: command
        objectName: command.objectName
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 52
        padding: 2
        Accessible.role: Accessible.Button
        Accessible.name: command.accessibleName
        Activation.onActivated: command.trigger(commandButton)

        contentItem: Column {
            Glyph {
                anchors.horizontalCenter: parent.horizontalCenter
                text: commandButton.command.glyph
                font.pixelSize: Theme.smallIconPixelSize
            }

            Label {
                width: commandButton.availableWidth
                horizontalAlignment: Text.AlignHCenter
                text: commandButton.text
                color: Theme.text
                font.pixelSize: 11
                font.weight: Font.Medium
                font.capitalization: Font.AllUppercase
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        color: Theme.secondary
        radius: Theme.radius
        border.color: Qt.rgba(0, 0, 0, 0.45)
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        Label {
            objectName: "menuPowerLabel"
            Layout.fillWidth: true
            Layout.topMargin: Theme.padding / 2
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.padding
            text: root.power.label
            color: Theme.text
            font.pixelSize: 1.25 * Theme.rem
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }

        Label {
            objectName: "menuPowerTooltip"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.padding
            text: root.power.tooltip
            visible: text !== ""
            color: Theme.text
            font.pixelSize: 0.875 * Theme.rem
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }

        ScrollView {
            id: choiceArea

            objectName: "choiceArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            contentWidth: availableWidth
            clip: true
            // Shown while there is more to scroll to, so that the sets below the first lines are found.
            ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

            Column {
                width: choiceArea.availableWidth
                leftPadding: Theme.spacing
                spacing: 4

                Repeater {
                    model: root.choices

                    Flow {
                        id: boostLine

                        required property ObjectListModel boosts

                        objectName: "boostLine"
                        // Clear of the scroll bar, which stands over the content.
                        width: choiceArea.availableWidth - Theme.spacing - 12
                        spacing: 2

                        Repeater {
                            model: boostLine.boosts

                            BoostButton {
                                required property Boost record

                                boost: record
                                onClicked: root.choose(boost)
                            }
                        }
                    }
                }
            }
        }

        ScrollView {
            id: descriptionArea

            objectName: "descriptionArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            contentWidth: availableWidth
            clip: true
            ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

            Label {
                width: descriptionArea.availableWidth
                leftPadding: Theme.padding
                rightPadding: Theme.padding
                text: root.power.description
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                color: Theme.text
            }
        }

        Divider {}

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            spacing: 0

            CommandButton {
                command: SlotCommand {
                    objectName: "remove"
                    glyph: "delete_forever"
                    text: qsTr("Remove")
                    accessibleName: "Remove Enhancement"
                    onTriggered: {
                        root.hide()
                        PlannerStore.removeEnhancementSlotFrom(root.buildSlot, root.enhancementSlot)
                    }
                }
            }

            CommandButton {
                command: SlotCommand {
                    objectName: "clear"
                    glyph: "delete"
                    text: qsTr("Clear")
                    accessibleName: "Clear Enhancement"
                    onTriggered: {
                        root.hide()
                        PlannerStore.clearEnhancementSlotFrom(root.buildSlot, root.enhancementSlot)
                    }
                }
            }

            CommandButton {
                command: SlotCommand {
                    objectName: "removeAll"
                    glyph: "restore_from_trash"
                    text: qsTr("Remove All")
                    accessibleName: "Remove all Enhancements"
                    onTriggered: {
                        root.hide()
                        PlannerStore.emptyBuildSlot(root.buildSlot, false)
                    }
                }
            }

            CommandButton {
                command: SlotCommand {
                    objectName: "clearAll"
                    glyph: "delete_sweep"
                    text: qsTr("Clear All")
                    accessibleName: "Clear all Enhancements"
                    onTriggered: {
                        root.hide()
                        PlannerStore.clearAllBuildSlotEnhancements(root.buildSlot)
                    }
                }
            }
        }
    }
}
