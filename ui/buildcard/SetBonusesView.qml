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

    readonly property var pvpEntries: {
        const entries = []
        for (const set of root.model.sets) {
            for (const bonus of set.pvpBonuses)
                entries.push({ heading: set.power + " \u2013 " + set.set, label: bonus.label, effects: bonus.effects })
        }
        return entries
    }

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
        property bool suppressed

        width: root.width
        leftPadding: Theme.padding
        wrapMode: Text.Wrap
        color: suppressed ? Theme.lightGrey : Theme.dimText
        font.strikeout: suppressed
        font.pixelSize: Theme.captionPixelSize
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    function bonusText(bonus: var): string {
        const text = bonus.effects === "" ? bonus.label : bonus.label + ": " + bonus.effects
        return bonus.suppressed ? text + " " + qsTr("(not counted: more than five copies)") : text
    }

    Heading {
        topPadding: 0
        text: qsTr("Set Bonuses")
        font.pixelSize: Theme.fontPixelSize + 2
    }

    Label {
        objectName: "noSetBonuses"
        visible: root.model.sets.length === 0 && root.model.globals.length === 0
        width: root.width
        wrapMode: Text.Wrap
        color: Theme.dimText
        text: qsTr("Slot pieces of enhancement sets to earn their bonuses.")
    }

    Repeater {
        model: root.model.sets

        delegate: Column {
            id: setEntry

            required property var modelData

            width: root.width
            spacing: 2

            Heading {
                text: setEntry.modelData.power + " \u2013 " + setEntry.modelData.set + " (" + (setEntry.modelData.pieces === 1 ? qsTr("1 piece") : qsTr("%1 pieces").arg(setEntry.modelData.pieces)) + ")"
            }

            Repeater {
                model: setEntry.modelData.bonuses

                delegate: BonusLine {
                    required property var modelData

                    suppressed: modelData.suppressed
                    text: root.bonusText(modelData)
                }
            }
        }
    }

    Heading {
        visible: root.model.globals.length > 0
        text: qsTr("Global Bonuses")
    }

    Repeater {
        model: root.model.globals

        delegate: BonusLine {
            required property var modelData

            suppressed: modelData.suppressed
            text: modelData.power + " \u2013 " + root.bonusText(modelData)
        }
    }

    Heading {
        visible: root.pvpEntries.length > 0
        text: qsTr("PvP Zones Only (not in the totals)")
    }

    Repeater {
        model: root.pvpEntries

        delegate: BonusLine {
            required property var modelData

            text: modelData.heading + ": " + root.bonusText(modelData)
        }
    }

    Heading {
        visible: root.model.totals.length > 0
        text: qsTr("Totals")
    }

    Repeater {
        model: root.model.totals

        delegate: BonusLine {
            required property var modelData

            objectName: "total"
            text: modelData.effect + " " + modelData.figure
        }
    }
}
