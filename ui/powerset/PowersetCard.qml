pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * A collapsible card listing the powers of one powerset. A fixed card shows the powerset its owner
 * hands it; a pool card carries a select of its own and follows one pool selection of the store.
 */
Rectangle {
    id: root

    /** @brief The powerset a fixed card shows; null shows "None". */
    property Powerset powerset: null
    /** @brief False for a pool card, which chooses its powerset itself. */
    property bool fixed: true
    /** @brief The options of a pool card's select. */
    property ObjectListModel powersets: null
    /** @brief The store's pool selection that a pool card follows. */
    property QtObject selectModel: null
    /** @brief A pool card's current choice; null shows "Select". */
    property Powerset powersetModel: null
    /** @brief Whether the list of powers is shown. */
    property bool expanded: fixed && Qt.platform.os !== "android" && Qt.platform.os !== "ios"
    /** @brief The window's size; from 1024 px wide the card is at most the window height less 170 px. */
    property real viewportWidth: Window.width
    property real viewportHeight: Window.height

    readonly property Powerset shownPowerset: fixed ? powerset : powersetModel
    readonly property string shownLabel: shownPowerset ? shownPowerset.label : (fixed ? qsTr("None") : qsTr("Select"))
    readonly property real maximumHeight: viewportWidth >= Theme.widthMedium ? Math.max(120, viewportHeight - 170) : Infinity

    /** @brief A pool card's user chose @p powerset. */
    signal selectModelUpdate(QtObject powerset)

    function isPlaceholder(powersetRecord) {
        return !powersetRecord || powersetRecord.value === ""
    }

    objectName: "powersetCard"
    implicitHeight: Math.min(maximumHeight, header.implicitHeight + (expanded ? body.implicitHeight : 0) + 2 * border.width)
    color: Theme.surface
    radius: Theme.radius
    border.width: 1
    border.color: Theme.separator
    clip: true
    Accessible.role: Accessible.Section
    Accessible.name: qsTr("View %1 Powers").arg(shownLabel)

    onPowersetModelChanged: expanded = true
    onSelectModelChanged: {
        if (fixed || isPlaceholder(selectModel) || selectModel === powersetModel)
            return
        powersetModel = selectModel
    }

    // A card rebuilt while the store already holds a pool shows that pool rather than "Select".
    Component.onCompleted: {
        if (!fixed && !isPlaceholder(selectModel)) {
            powersetModel = selectModel
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: root.border.width
        spacing: 0

        Rectangle {
            id: header

            objectName: "powersetCardHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 4
            color: Theme.lightBlue

            RowLayout {
                id: headerRow

                anchors.fill: parent
                anchors.topMargin: 2
                anchors.bottomMargin: 2
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                spacing: 4

                IconView {
                    objectName: "powersetIcon"
                    visible: root.fixed && reference !== ""
                    reference: root.powerset ? root.powerset.icon : ""
                    size: Theme.iconPixelSize
                }

                Label {
                    objectName: "powersetLabel"
                    visible: root.fixed
                    Layout.fillWidth: true
                    text: root.shownLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                }

                OptionSelect {
                    id: poolSelect

                    objectName: "poolSelect"
                    visible: !root.fixed
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0.9 * (headerRow.width - expandToggle.width)
                    implicitHeight: Theme.iconPixelSize
                    options: root.powersets
                    current: root.powersetModel
                    emptyLabel: qsTr("Select")
                    showsLabel: true
                    Accessible.name: qsTr("Select %1 Powers").arg(root.shownLabel)
                    onChosen: chosenPowerset => {
                        root.powersetModel = chosenPowerset
                        root.selectModelUpdate(chosenPowerset)
                    }
                }

                GlyphButton {
                    id: expandToggle

                    objectName: "expandToggle"
                    glyph: "arrow_drop_down"
                    implicitWidth: Theme.iconPixelSize + 4
                    implicitHeight: Theme.iconPixelSize + 4
                    rotation: root.expanded ? 180 : 0
                    Accessible.name: root.expanded ? qsTr("Collapse") : qsTr("Expand")
                    onClicked: root.expanded = !root.expanded
                    Activation.onActivated: clicked()
                }
            }
        }

        ListView {
            id: body

            objectName: "powerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.expanded
            implicitHeight: contentHeight + topMargin + bottomMargin
            topMargin: Theme.padding
            bottomMargin: Theme.padding
            leftMargin: Theme.padding
            rightMargin: Theme.padding
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight + topMargin + bottomMargin > height
            model: root.shownPowerset ? root.shownPowerset.powers : null
            Accessible.role: Accessible.List
            Accessible.name: root.shownLabel

            ScrollBar.vertical: ScrollBar {}

            delegate: PowersetSlot {
                required property Power record

                width: body.width - body.leftMargin - body.rightMargin
                power: record
                viewportWidth: root.viewportWidth
            }
        }
    }
}
