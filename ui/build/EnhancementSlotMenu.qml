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
    /** @brief Whether the menu is showing. */
    property bool openned: false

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

    onClosed: {
        openned = false
        OpenSlotMenu.closed(root)
    }
    Component.onDestruction: OpenSlotMenu.closed(root)

    /** @brief Shows the menu and starts reading the sets of the power's categories. */
    function show() {
        OpenSlotMenu.opening(root)
        openned = true
        open()
        root.choices.readSets()
    }

    function hide() {
        openned = false
        close()
    }

    function choose(boost) {
        hide()
        PlannerStore.addEnhancementToSlot(enhancementSlot, boost)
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

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(0, 0, 0, 0.35)
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            spacing: 0

            Repeater {
                model: [
                    { glyph: "delete_forever", label: qsTr("Remove"), name: "Remove Enhancement", action: "remove" },
                    { glyph: "delete", label: qsTr("Clear"), name: "Clear Enhancement", action: "clear" },
                    { glyph: "restore_from_trash", label: qsTr("Remove All"), name: "Remove all Enhancements", action: "removeAll" },
                    { glyph: "delete_sweep", label: qsTr("Clear All"), name: "Clear all Enhancements", action: "clearAll" },
                ]

                ToolButton {
                    id: actionButton

                    required property var modelData

                    objectName: modelData.action
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 52
                    padding: 2
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name
                    Accessible.onPressAction: clicked()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()

                    contentItem: Column {
                        Glyph {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: actionButton.modelData.glyph
                            font.pixelSize: Theme.smallIconPixelSize
                        }

                        Label {
                            width: actionButton.availableWidth
                            horizontalAlignment: Text.AlignHCenter
                            text: actionButton.modelData.label
                            color: Theme.text
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            font.capitalization: Font.AllUppercase
                            elide: Text.ElideRight
                        }
                    }

                    onClicked: {
                        root.hide()
                        switch (modelData.action) {
                        case "remove":
                            PlannerStore.removeEnhancementSlotFrom(root.buildSlot, root.enhancementSlot)
                            break
                        case "clear":
                            PlannerStore.clearEnhancementSlotFrom(root.buildSlot, root.enhancementSlot)
                            break
                        case "removeAll":
                            PlannerStore.emptyBuildSlot(root.buildSlot, false)
                            break
                        case "clearAll":
                            PlannerStore.clearAllBuildSlotEnhancements(root.buildSlot)
                            break
                        }
                    }
                }
            }
        }
    }
}
