pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * A borderless, rounded drop-down select without an arrow. Its face shows the icon of the current
 * choice (with the label as tooltip), or the icon and the label; its list shows the icon and label
 * of every option, with the option's description as a plain-text tooltip. An empty list shows
 * " No results ". Enter or Space opens it, the arrow keys choose.
 */
ComboBox {
    id: root

    /** @brief The records offered (label, icon and, where they have one, description); may be null. */
    property ObjectListModel options: null
    /** @brief The record shown on the face: the current choice, whoever made it. Records of
     * several types (archetypes, powersets, fixed options) share only their property names. */
    property var current: null
    /** @brief The label shown when there is no current record. */
    property string emptyLabel
    property int faceIconSize: Theme.iconPixelSize
    property int listIconSize: Theme.iconPixelSize
    /** @brief Whether the face shows the label beside the icon. */
    property bool showsLabel: false
    property color textColor: Theme.text

    readonly property string currentLabel: current ? current.label : emptyLabel

    /** @brief The user chose @p record in the list. */
    signal chosen(QtObject record)

    function indexOfCurrent(): int {
        if (!options || !current)
            return -1
        for (let i = 0; i < options.count; ++i) {
            if (options.get(i) === current)
                return i
        }
        return -1
    }

    model: options
    currentIndex: options && current ? indexOfCurrent() : -1
    flat: true
    padding: 2
    leftPadding: showsLabel ? 4 : 2
    rightPadding: showsLabel ? 4 : 2
    implicitHeight: faceIconSize + topPadding + bottomPadding
    implicitWidth: showsLabel ? 200 : faceIconSize + leftPadding + rightPadding
    indicator: null
    Accessible.description: currentLabel

    onActivated: index => root.chosen(root.options.get(index))

    // Enter opens the list like Space does; in the open list it takes the highlighted option.
    Keys.onReturnPressed: event => root.openOnEnter(event)
    Keys.onEnterPressed: event => root.openOnEnter(event)
    Accessible.onPressAction: root.popup.open()

    function openOnEnter(event) {
        if (root.popup.visible) {
            event.accepted = false
            return
        }
        root.popup.open()
        event.accepted = true
    }

    background: Rectangle {
        radius: height / 2
        color: root.down || root.popup.visible ? Qt.rgba(1, 1, 1, 0.22) : root.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.text
    }

    contentItem: RowLayout {
        spacing: 0

        IconView {
            id: faceIcon

            objectName: "faceIcon"
            Layout.alignment: Qt.AlignVCenter
            reference: root.current ? root.current.icon : ""
            size: root.faceIconSize
            visible: reference !== "" || !root.showsLabel

            HoverHandler {
                id: faceIconHover
            }

            LazyToolTip {
                text: root.currentLabel
                shown: faceIconHover.hovered && root.currentLabel !== "" && !root.popup.visible
            }
        }

        Label {
            objectName: "faceLabel"
            Layout.fillWidth: true
            visible: root.showsLabel
            text: (faceIcon.visible ? " " : "") + root.currentLabel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.textColor
        }
    }

    delegate: ItemDelegate {
        id: option

        required property var record
        required property int index

        readonly property string description: record.description ?? ""

        objectName: "option"
        hoverEnabled: true
        width: ListView.view ? ListView.view.width : implicitWidth
        text: record.label
        highlighted: root.highlightedIndex === index
        leftPadding: Theme.padding
        rightPadding: Theme.padding
        Accessible.name: record.label
        Accessible.description: description
        Activation.onActivated: option.clicked()

        contentItem: RowLayout {
            spacing: Theme.padding

            IconView {
                Layout.alignment: Qt.AlignVCenter
                reference: option.record.icon
                size: root.listIconSize
            }

            Label {
                Layout.fillWidth: true
                text: option.record.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
            }
        }

        HoverToolTip {
            objectName: "optionTooltip"
            delay: 0
            visible: option.hovered && option.description !== ""
            x: (option.width - width) / 2
            y: option.height + Theme.tooltipDistance
            width: Math.min(300, implicitWidth)

            contentItem: Label {
                objectName: "optionTooltipText"
                text: option.description
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
            }
        }
    }

    popup: Popup {
        objectName: "optionList"
        y: root.height
        width: Math.max(root.width, root.showsLabel ? root.width : 260)
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, (root.Window.height > 0 ? root.Window.height : 600) * 0.7)
        margins: Theme.spacing
        padding: 0
        topPadding: 4
        bottomPadding: 4

        background: Rectangle {
            color: Theme.surface
            radius: Theme.radius
            border.color: Theme.separator
        }

        contentItem: Item {
            implicitHeight: root.count > 0 ? list.contentHeight : noResults.implicitHeight

            ListView {
                id: list

                objectName: "optionListView"
                anchors.fill: parent
                clip: true
                visible: root.count > 0
                model: root.popup.visible ? root.delegateModel : null
                currentIndex: root.highlightedIndex
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List
                Accessible.name: root.Accessible.name

                ScrollBar.vertical: ScrollBar {}
            }

            Label {
                id: noResults

                objectName: "noResults"
                width: parent.width
                visible: root.count === 0
                padding: Theme.spacing
                leftPadding: Theme.padding
                text: qsTr(" No results ")
                textFormat: Text.PlainText
                color: Theme.lightGrey
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
