pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * The set bonuses of the build: per power and set the bonuses its pieces turn on, the pieces' global
 * bonuses, the bonuses of player-versus-player zones apart, and the totals per effect. Copies past the
 * fifth of one bonus are listed dimmed and struck through: the game does not count them.
 */
Column {
    id: root

    /** @brief The store's set bonus model. */
    property SetBonusModel model: PlannerStore.setBonuses

    objectName: "setBonusesView"
    spacing: Theme.spacing / 2
    Accessible.role: Accessible.List
    Accessible.name: "Set Bonuses"

    component Heading: Label {
        width: root.width
        topPadding: Theme.spacing
        font.bold: true
        color: Theme.text
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    component BonusLine: Label {
        required property string line
        required property bool suppressed

        text: line
        width: root.width
        leftPadding: Theme.padding
        wrapMode: Text.Wrap
        color: suppressed ? Theme.lightGrey : Theme.dimText
        font.strikeout: suppressed
        font.pixelSize: Theme.captionPixelSize
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Heading {
        topPadding: 0
        text: qsTr("Set Bonuses")
        font.pixelSize: Theme.fontPixelSize + 2
    }

    Label {
        objectName: "noSetBonuses"
        visible: root.model.sets.count === 0 && root.model.globals.count === 0
        width: root.width
        wrapMode: Text.Wrap
        color: Theme.dimText
        text: qsTr("Slot pieces of enhancement sets to earn their bonuses.")
    }

    Repeater {
        model: root.model.sets

        delegate: Column {
            id: setEntry

            required property string heading
            required property BonusLineModel bonuses

            width: root.width
            spacing: 2

            Heading {
                text: setEntry.heading
            }

            Repeater {
                model: setEntry.bonuses

                delegate: BonusLine {}
            }
        }
    }

    Heading {
        visible: root.model.globals.count > 0
        text: qsTr("Global Bonuses")
    }

    Repeater {
        model: root.model.globals

        delegate: BonusLine {}
    }

    Heading {
        visible: root.model.pvpBonuses.count > 0
        text: qsTr("PvP Zones Only (not in the totals)")
    }

    Repeater {
        model: root.model.pvpBonuses

        delegate: BonusLine {}
    }

    Heading {
        visible: root.model.totals.count > 0
        text: qsTr("Totals")
    }

    Repeater {
        model: root.model.totals

        delegate: BonusLine {
            objectName: "total"
        }
    }
}
