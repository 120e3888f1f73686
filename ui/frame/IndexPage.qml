pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zarno

/** The working page below the header: its views stand in one row with even spacing; the character setup view is its only one. */
Item {
    id: root

    /** @brief The page is too narrow for the totals beside the build: one shows in place of the other. */
    property bool buildOrTotals: false
    /** @brief Where one shows in place of the other, the totals do. */
    property bool totalsShown: false
    /** @brief The area of the build and its totals, to bring into sight. */
    readonly property Item buildAndTotals: setupView.buildAndTotals

    objectName: "indexPage"
    implicitHeight: row.implicitHeight + 2 * Theme.padding

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.padding

        MainComponent {
            id: setupView

            buildOrTotals: root.buildOrTotals
            totalsShown: root.totalsShown
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
        }
    }
}
