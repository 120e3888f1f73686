pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zarno

/** The working page below the header: its views stand in one row with even spacing. */
Item {
    id: root

    /** @brief The views of the page, laid out side by side. */
    default property alias views: row.data

    objectName: "indexPage"
    implicitHeight: row.implicitHeight + 2 * Theme.padding

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.padding
    }
}
