// Qt 6.4: a Loader refuses bound components ("outside its creation context"), so this file stays unbound.

import QtQuick
import Zarno

/** Places the card its title names: "Build" or "Details"; any other title shows nothing. */
Item {
    id: root

    /** @brief "Build" or "Details". */
    property string title
    /** @brief The expansion group handed to the card; empty for none. */
    property string groupName
    /** @brief Whether the card is open at start. */
    property bool defaultOpened: true
    /** @brief The card shown, or null. */
    readonly property Item card: loader.item as Item

    objectName: "multiViewer"
    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader

        width: root.width
        sourceComponent: root.title === "Build" ? buildCard : root.title === "Details" ? detailsCard : null
    }

    Component {
        id: buildCard

        BuildCard {
            groupName: root.groupName
            defaultOpened: root.defaultOpened
        }
    }

    Component {
        id: detailsCard

        DetailsCard {
            groupName: root.groupName
            defaultOpened: root.defaultOpened
        }
    }
}
