pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * The header of the setup panel: the six selects of the character (archetype, primary, secondary,
 * epic, origin, alignment) and the toggle that opens and closes the panel.
 */
ToolBar {
    id: root

    property ObjectListModel archetypeOptions: null
    property ObjectListModel primaryOptions: null
    property ObjectListModel secondaryOptions: null
    property ObjectListModel epicOptions: null
    /** @brief Whether the panel below is open. */
    property bool expanded: true

    objectName: "selectToolbar"
    implicitHeight: 60
    padding: 0
    leftPadding: Theme.spacing
    rightPadding: 4
    Accessible.role: Accessible.ToolBar
    Accessible.name: qsTr("Select Toolbar")

    background: HeaderBackground {}

    RowLayout {
        anchors.fill: parent
        spacing: 2

        OptionSelect {
            objectName: "archetypeSelect"
            options: root.archetypeOptions
            current: PlannerStore.archetypeModel
            faceIconSize: 56
            listIconSize: 56
            Accessible.name: qsTr("Select Archetype")
            onChosen: record => PlannerStore.archetypeModel = record
        }

        OptionSelect {
            objectName: "primarySelect"
            options: root.primaryOptions
            current: PlannerStore.primaryModel
            faceIconSize: 38
            Accessible.name: qsTr("Select Primary")
            onChosen: record => PlannerStore.primaryModel = record
        }

        OptionSelect {
            objectName: "secondarySelect"
            options: root.secondaryOptions
            current: PlannerStore.secondaryModel
            faceIconSize: 38
            Accessible.name: qsTr("Select Secondary")
            onChosen: record => PlannerStore.secondaryModel = record
        }

        OptionSelect {
            objectName: "epicSelect"
            options: root.epicOptions
            current: PlannerStore.epicModel
            faceIconSize: 38
            Accessible.name: qsTr("Select Epic")
            onChosen: record => PlannerStore.epicModel = record
        }

        OptionSelect {
            objectName: "originSelect"
            options: PlannerStore.originOptions
            current: PlannerStore.originModel
            faceIconSize: 32
            Accessible.name: qsTr("Select Origin")
            onChosen: record => PlannerStore.originModel = record
        }

        OptionSelect {
            objectName: "alignmentSelect"
            options: PlannerStore.alignmentOptions
            current: PlannerStore.alignmentModel
            faceIconSize: 32
            Accessible.name: qsTr("Select Alignment")
            onChosen: record => PlannerStore.alignmentModel = record
        }

        Item {
            Layout.fillWidth: true
        }

        GlyphButton {
            objectName: "setupPanelToggle"
            glyph: "arrow_drop_down"
            implicitWidth: 32
            implicitHeight: 32
            font.pixelSize: 20
            rotation: root.expanded ? 180 : 0
            Accessible.name: root.expanded ? qsTr("Collapse Powerset Selection") : qsTr("Expand Powerset Selection")
            onClicked: root.expanded = !root.expanded
            Activation.onActivated: clicked()
        }
    }
}
