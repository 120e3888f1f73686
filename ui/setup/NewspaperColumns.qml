pragma ComponentBehavior: Bound

import QtQuick
import Zarno

/**
 * Lays its children out in newspaper columns: top to bottom, then on in the next column, never
 * splitting a child. The break falls where the columns come out most even.
 */
Item {
    id: root

    /** @brief One or two. */
    property int columns: 1
    property real spacing: Theme.spacing
    /** @brief The heights and visibility of the children, so that any change of them lays out anew. */
    readonly property string childSizes: {
        const sizes = []
        for (let i = 0; i < children.length; ++i)
            sizes.push(children[i].visible ? children[i].implicitHeight : -1)
        return sizes.join(",")
    }

    function relayout() {
        const items = []
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible && !(children[i] instanceof Repeater))
                items.push(children[i])
        }
        const columnCount = Math.max(1, Math.min(columns, items.length))
        const columnWidth = (width - (columnCount - 1) * spacing) / columnCount
        const heights = items.map(item => item.implicitHeight)
        const breaks = columnBreaks(heights, columnCount)
        let column = 0
        let y = 0
        let tallest = 0
        for (let i = 0; i < items.length; ++i) {
            if (column + 1 < columnCount && i === breaks[column]) {
                ++column
                y = 0
            }
            items[i].x = column * (columnWidth + spacing)
            items[i].y = y
            items[i].width = columnWidth
            items[i].height = heights[i]
            y += heights[i] + spacing
            tallest = Math.max(tallest, y - spacing)
        }
        implicitHeight = tallest
    }

    /** Where the second column begins (one or two columns), chosen so that the taller column is lowest. */
    function columnBreaks(heights, columnCount) {
        if (columnCount < 2)
            return []
        let best = 1
        let bestTallest = Infinity
        for (let split = 1; split < heights.length; ++split) {
            let first = 0
            let second = 0
            for (let i = 0; i < heights.length; ++i) {
                if (i < split)
                    first += heights[i] + spacing
                else
                    second += heights[i] + spacing
            }
            const tallest = Math.max(first, second)
            if (tallest < bestTallest) {
                bestTallest = tallest
                best = split
            }
        }
        return [best]
    }

    onWidthChanged: Qt.callLater(relayout)
    onColumnsChanged: Qt.callLater(relayout)
    onChildrenChanged: Qt.callLater(relayout)
    onChildSizesChanged: Qt.callLater(relayout)
}
