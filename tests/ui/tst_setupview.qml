import QtQuick
import QtQuick.Controls
import QtTest
import Zarno

// The character setup view over the full carried catalogue. One view serves every test: the
// start-up load is long, and the store's choices are never put back to their placeholders.
// Tests run in the order of their names.
Item {
    id: root

    width: 1280
    height: 800

    property var view: null

    Component {
        id: viewComponent

        MainComponent {
            width: root.width
        }
    }

    TestCase {
        id: testCase

        name: "SetupView"
        when: windowShown

        function initTestCase() {
            PlannerStore.fetchBuildLevels()
            root.view = viewComponent.createObject(root)
        }

        function cleanupTestCase() {
            root.view.destroy()
        }

        function waitForCatalogue() {
            tryVerify(() => root.view.archetypeOptions !== null, 300000, "the start-up load ends")
        }

        function select(name) {
            return findChild(root.view, name)
        }

        function card(name) {
            return findChild(root.view, name)
        }

        function indexOfLabel(options, label) {
            for (let i = 0; i < options.count; ++i) {
                if (options.get(i).label === label)
                    return i
            }
            return -1
        }

        // Opens the select with the keyboard and walks to the option with the arrow keys.
        function chooseByKeyboard(optionSelect, label) {
            const target = indexOfLabel(optionSelect.options, label)
            verify(target >= 0, "offers " + label)
            optionSelect.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(optionSelect.popup, "opened", true)
            while (optionSelect.highlightedIndex !== target)
                keyClick(optionSelect.highlightedIndex < target ? Qt.Key_Down : Qt.Key_Up)
            keyClick(Qt.Key_Return)
            tryCompare(optionSelect.popup, "visible", false)
        }

        function powerLabels(powersetCard) {
            const list = findChild(powersetCard, "powerList")
            const labels = []
            for (let i = 0; i < list.count; ++i)
                labels.push(list.itemAtIndex(i) ? list.itemAtIndex(i).power.label : "")
            return labels
        }

        function positionHolding(power) {
            for (let i = 0; i < PlannerStore.buildSlots.count; ++i) {
                if (PlannerStore.buildSlots.get(i).power === power)
                    return PlannerStore.buildSlots.get(i)
            }
            return null
        }

        function test_1_noResultsBeforeAnArchetype() {
            for (const name of ["primarySelect", "secondarySelect", "epicSelect"]) {
                const optionSelect = select(name)
                mouseClick(optionSelect)
                tryCompare(optionSelect.popup, "opened", true)
                const noResults = findChild(optionSelect.popup.contentItem, "noResults")
                verify(noResults.visible, name)
                compare(noResults.text, " No results ")
                optionSelect.popup.close()
                tryCompare(optionSelect.popup, "visible", false)
            }
            compare(card("primaryCard").Accessible.name, "View None Powers")
            compare(findChild(card("poolCard1"), "poolSelect").Accessible.name, "Select Select Powers")
        }

        function test_2_startUpOffersTheCatalogue() {
            waitForCatalogue()
            const archetypes = select("archetypeSelect")
            compare(archetypes.Accessible.name, "Select Archetype")
            compare(archetypes.count, 15)
            compare(archetypes.current, PlannerStore.archetypeModel)
            compare(findChild(card("poolCard1"), "poolSelect").count, PlannerStore.pools.count)
            verify(PlannerStore.pools.count > 0)
            // The creeping bar fills and goes.
            tryCompare(findChild(root.Overlay.overlay, "progressBar"), "visible", false, 5000)
            compare(PlannerStore.loadState, LoadState.Ready)
        }

        function test_3_optionTooltipShowsMarkupAsWritten() {
            waitForCatalogue()
            chooseByKeyboard(select("archetypeSelect"), "BLASTER")
            compare(PlannerStore.archetypeModel.label, "BLASTER")
            const primaries = select("primarySelect")
            const seismic = indexOfLabel(primaries.options, "Seismic Blast")
            verify(primaries.options.get(seismic).description.includes("<br>"))
            mouseClick(primaries)
            tryCompare(primaries.popup, "opened", true)
            const list = findChild(primaries.popup.contentItem, "optionListView")
            list.positionViewAtIndex(seismic, ListView.Center)
            const option = list.itemAtIndex(seismic)
            mouseMove(option, option.width / 2, option.height / 2)
            const tip = findChild(option, "optionTooltip")
            tryCompare(tip, "visible", true)
            const text = findChild(tip.contentItem, "optionTooltipText") ?? tip.contentItem
            compare(text.textFormat, Text.PlainText)
            verify(text.text.includes("<br>"))
            primaries.popup.close()
            tryCompare(primaries.popup, "visible", false)
        }

        function test_4_aSecondArchetypeKeepsThePrimary() {
            waitForCatalogue()
            chooseByKeyboard(select("archetypeSelect"), "BLASTER")
            chooseByKeyboard(select("primarySelect"), "Fire Blast")
            const fireBlast = PlannerStore.primaryModel
            compare(fireBlast.label, "Fire Blast")
            compare(card("primaryCard").Accessible.name, "View Fire Blast Powers")

            chooseByKeyboard(select("archetypeSelect"), "SCRAPPER")
            compare(PlannerStore.primaryModel, fireBlast)
            compare(select("primarySelect").current, fireBlast)
            compare(card("primaryCard").powerset, fireBlast)
            // The lists now offer the new archetype's sets.
            verify(indexOfLabel(select("primarySelect").options, "Dark Melee") >= 0)
        }

        function test_5_samePoolInTwoCardsAndCardThree() {
            waitForCatalogue()
            const third = card("poolCard3")
            const fourth = card("poolCard4")
            verify(!third.expanded)
            chooseByKeyboard(findChild(third, "poolSelect"), "Speed")
            compare(PlannerStore.pool3Model.label, "Speed")
            verify(third.expanded)
            compare(findChild(third, "poolSelect").Accessible.name, "Select Speed Powers")
            tryVerify(() => powerLabels(third).includes("Super Speed"))
            compare(findChild(third, "powerList").count, PlannerStore.pool3Model.powers.count)

            chooseByKeyboard(findChild(fourth, "poolSelect"), "Speed")
            compare(PlannerStore.pool4Model, PlannerStore.pool3Model)
            compare(fourth.powersetModel, third.powersetModel)
            verify(fourth.expanded)
        }

        function test_6_powerIconTakesThePowerOutAndBackIn() {
            waitForCatalogue()
            tryCompare(PlannerStore.buildSlots, "count", 24)
            chooseByKeyboard(select("primarySelect"), "Dark Melee")
            const primary = card("primaryCard")
            tryVerify(() => powerLabels(primary).includes("Shadow Maul"))
            const list = findChild(primary, "powerList")
            const row = list.itemAtIndex(powerLabels(primary).indexOf("Shadow Maul"))
            const power = row.power
            const button = findChild(row, "powerButton")
            compare(button.Accessible.name, "Power Shadow Maul")

            mouseClick(button)
            verify(power.assigned)
            compare(row.color, Theme.takenBackground)
            const position = positionHolding(power)
            verify(position !== null)

            // Beside the icon the row does nothing.
            mouseClick(row, row.width - 5, row.height / 2)
            verify(power.assigned)

            mouseClick(button)
            verify(!power.assigned)
            compare(row.color, Qt.color("transparent"))
            mouseClick(button)
            verify(power.assigned)
            compare(positionHolding(power), position)
            // Hovering a row makes its power the one under the pointer.
            mouseMove(row, row.width / 2, row.height / 2)
            compare(PlannerStore.uiSelectedPower, power)
            mouseClick(button)
            verify(!power.assigned)
        }

        function test_7_importShowsInEverySelectAndCard() {
            waitForCatalogue()
            const build = {
                "BuiltWith": { "App": "Test", "Version": "3.5.5.7", "Database": "Homecoming", "DatabaseVersion": "2023.5.544" },
                "Class": "Class_Brute", "Origin": "Magic", "Alignment": "Villain", "Name": "", "Comment": "",
                "PowerSets": ["Brute_Melee.Energy_Melee", "Brute_Defense.Invulnerability", "Inherent.Inherent",
                              "Pool.Flight", "Pool.Leadership", "", "", "Epic.Brute_Mu_Mastery"],
                "LastPower": 0, "PowerEntries": []
            }
            PlannerStore.loadMBDObject(build)
            tryCompare(PlannerStore.archetypeModel, "label", "BRUTE")
            compare(select("archetypeSelect").current, PlannerStore.archetypeModel)
            tryCompare(select("primarySelect"), "currentLabel", "Energy Melee")
            compare(select("secondarySelect").currentLabel, "Invulnerability")
            compare(select("epicSelect").currentLabel, "Mu Mastery")
            compare(select("originSelect").currentLabel, "Magic")
            compare(select("alignmentSelect").currentLabel, "Villain")
            compare(card("primaryCard").shownLabel, "Energy Melee")
            compare(card("secondaryCard").shownLabel, "Invulnerability")
            compare(card("epicCard").shownLabel, "Mu Mastery")
            compare(card("poolCard1").shownLabel, "Flight")
            compare(card("poolCard2").shownLabel, "Leadership")
            verify(card("poolCard1").expanded)
            // The brute's own sets are offered now.
            compare(select("primarySelect").options, PlannerStore.archetypeModel.primaryPowersets)
            tryVerify(() => powerLabels(card("primaryCard")).includes("Energy Transfer"))
        }

        function test_8_layoutByWindowWidth_data() {
            return [
                { tag: "500 px", width: 500, sideBySide: false, cardColumns: 2, fixedArea: false },
                { tag: "800 px", width: 800, sideBySide: true, cardColumns: 1, fixedArea: true },
                { tag: "1280 px", width: 1280, sideBySide: true, cardColumns: 2, fixedArea: true },
            ]
        }

        function test_8_layoutByWindowWidth(data) {
            root.view.viewportWidth = data.width
            root.view.viewportHeight = 800
            root.view.width = data.width - 32
            const left = findChild(root.view, "leftColumn")
            const right = findChild(root.view, "rightColumn")
            if (data.sideBySide) {
                compare(right.y, 0)
                verify(right.x >= left.x + left.width)
                fuzzyCompare(left.width / (left.width + right.width), 5 / 12, 0.01)
            } else {
                compare(right.x, 0)
                verify(right.y >= left.y + left.height)
                compare(left.width, root.view.width)
            }
            const columnsOfCards = new Set()
            for (const name of ["primaryCard", "secondaryCard", "epicCard", "poolCard1", "poolCard2", "poolCard3", "poolCard4"]) {
                tryVerify(() => card(name).width > 0)
                columnsOfCards.add(Math.round(card(name).x))
            }
            tryVerify(() => columnsOfCards.size === data.cardColumns || (() => {
                columnsOfCards.clear()
                for (const name of ["primaryCard", "secondaryCard", "epicCard", "poolCard1", "poolCard2", "poolCard3", "poolCard4"])
                    columnsOfCards.add(Math.round(card(name).x))
                return columnsOfCards.size === data.cardColumns
            })())
            const area = findChild(root.view, "cardArea")
            if (data.fixedArea)
                compare(area.height, 800 - 170)
            else
                compare(area.height, area.contentHeight)
            root.view.viewportWidth = Qt.binding(() => root.view.Window.width)
            root.view.viewportHeight = Qt.binding(() => root.view.Window.height)
            root.view.width = root.width
        }
    }
}
