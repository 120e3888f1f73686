pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/**
 * A framed grid of build positions, one BuildSlot each: filled column by column like a newspaper, or
 * row by row.
 */
Rectangle {
    id: root

    /** @brief The positions shown. */
    required property ObjectListModel positions
    /** @brief The name the grid of rows goes by. */
    required property string gridName
    /** @brief Fill column by column (true) or row by row (false). */
    property bool columnMajor: true
    property int columns: 1
    property int columnGap: Theme.padding
    property int rowGap: 0
    /** @brief The least height of a row; a row that needs more for its parts gets it. */
    property int rowHeight: 48
    property int circleSize: 24
    property int windowWidth: Window.width

    height: frame.height + 2 * Theme.padding
    color: Theme.surface

    Rectangle {
        id: frame

        x: Theme.padding
        y: Theme.padding
        width: parent.width - 2 * Theme.padding
        height: grid.height + 2 * Theme.spacing
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.primary

        Item {
            id: grid

            readonly property int rows: root.columnMajor ? Math.max(1, Math.ceil(root.positions.count / root.columns)) : Math.ceil(root.positions.count / root.columns)
            readonly property real columnWidth: (width - (root.columns - 1) * root.columnGap) / root.columns
            /** @brief What the rows need: all have the same parts, so the first speaks for them. */
            property real neededRowHeight: 0
            readonly property real rowPitch: Math.max(root.rowHeight, neededRowHeight)

            objectName: root.gridName
            x: Theme.spacing
            y: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            height: root.positions.count > 0 ? rows * rowPitch + (rows - 1) * root.rowGap : 0

            Repeater {
                model: root.positions

                BuildSlot {
                    required property BuildSlotEntry record
                    required property int index

                    readonly property int gridColumn: root.columnMajor ? Math.floor(index / grid.rows) : index % root.columns
                    readonly property int gridRow: root.columnMajor ? index % grid.rows : Math.floor(index / root.columns)

                    buildSlot: record
                    windowWidth: root.windowWidth
                    circleSize: root.circleSize
                    x: gridColumn * (grid.columnWidth + root.columnGap)
                    y: gridRow * (grid.rowPitch + root.rowGap)
                    width: grid.columnWidth
                    height: grid.rowPitch

                    Component.onCompleted: noteHeight()
                    onImplicitHeightChanged: noteHeight()

                    function noteHeight() {
                        if (index === 0)
                            grid.neededRowHeight = implicitHeight
                    }
                }
            }
        }
    }
}
