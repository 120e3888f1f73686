// Qt 6.4: a Loader refuses bound components ("outside its creation context"), so this file stays unbound.

import QtQuick

/**
 * A HoverToolTip of the item it is declared in, made only while it shows: for items that repeat by
 * the dozen, each of which would otherwise carry a pop-up of its own. The tooltip is the loader's item.
 */
Loader {
    id: root

    /** @brief The tooltip's text. */
    property string text
    /** @brief Whether it shows; bind to a hover. */
    property bool shown: false

    active: shown
    sourceComponent: HoverToolTip {
        parent: root.parent
        text: root.text
        visible: true
    }
}
