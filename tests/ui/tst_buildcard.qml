import QtQuick
import QtQuick.Controls
import QtTest
import Zarno
import ZarnoTest

Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: cardComponent

        BuildCard {
            // A plain value, not a binding to the root: a test's own width must win.
            width: 1280
            windowWidth: 1280
            windowHeight: 800
        }
    }

    Component {
        id: viewerComponent

        MultiViewer {}
    }

    AccessibleDriver {
        id: driver

        target: root
    }

    TestCase {
        name: "BuildCard"
        when: windowShown

        function initTestCase() {
            // As in the program: the build is laid out before the catalogue load maps the inherent powers.
            PlannerStore.fetchBuildLevels()
            tryVerify(() => PlannerStore.buildSlots.count === 24 && PlannerStore.inherentSlots.count === 7)
            PlannerStore.fetchLoadType = 1
            PlannerStore.fetchDatabase()
            tryVerify(() => PlannerStore.loadState === LoadState.Ready && PlannerStore.archetypes.count > 0, 60000)
        }

        function init() {
            PlannerStore.emptyBuild()
            if (PlannerStore.uiSelectedBuildSlot && PlannerStore.uiSelectedBuildSlot.selected)
                PlannerStore.assignUIBuildSlot(PlannerStore.uiSelectedBuildSlot)
        }

        function showCard(properties) {
            const card = createTemporaryObject(cardComponent, root, properties || {})
            tryVerify(() => PlannerStore.buildSlots.count === 24 && PlannerStore.inherentSlots.count === 7)
            waitForRendering(card)
            return card
        }

        function positionAt(level) {
            for (let i = 0; i < PlannerStore.buildSlots.count; ++i) {
                const position = PlannerStore.buildSlots.get(i)
                if (position.level === level)
                    return position
            }
            return null
        }

        // The row of the card that shows position (a Repeater row, so searched among the list's children).
        function rowOf(card, position) {
            for (const list of [findChild(card, "buildPositions"), findChild(card, "inherentPositions")]) {
                for (let i = 0; i < list.children.length; ++i) {
                    if (list.children[i].buildSlot === position)
                        return list.children[i]
                }
            }
            return null
        }

        function slotButtons(row) {
            const buttons = []
            const slots = findChild(row, "enhancementSlots")
            for (let i = 0; i < slots.children.length; ++i) {
                if (slots.children[i].objectName === "enhancementSlot")
                    buttons.push(slots.children[i])
            }
            return buttons
        }

        // The lines of enhancements a slot menu shows, generics first.
        function boostLines(menu) {
            const lines = []
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    if (item.children[i].objectName === "boostLine")
                        lines.push(item.children[i])
                    else
                        visit(item.children[i])
                }
            }
            visit(menu.contentItem)
            return lines
        }

        // A power of the carried data that accepts enhancements, and one that accepts none.
        function findPower(acceptsEnhancements) {
            for (let a = 0; a < PlannerStore.archetypes.count; ++a) {
                const archetype = PlannerStore.archetypes.get(a)
                for (const list of [archetype.primaryPowersets, archetype.secondaryPowersets]) {
                    for (let i = 0; i < list.count; ++i) {
                        const powers = list.get(i).powers
                        for (let j = 0; j < powers.count; ++j) {
                            const power = powers.get(j)
                            if (power.level >= 0 && !power.assigned && (power.boosts.count > 0) === acceptsEnhancements)
                                return power
                        }
                    }
                }
            }
            return null
        }

        function placePower(level, acceptsEnhancements) {
            const power = findPower(acceptsEnhancements === undefined ? true : acceptsEnhancements)
            verify(power, "no suitable power in the carried data")
            const position = positionAt(level)
            PlannerStore.assignPowerToBuildSlot(power, position)
            return position
        }

        function genericBoostOf(power) {
            for (let i = 0; i < power.boosts.count; ++i) {
                if (power.boosts.get(i).group === "generic")
                    return power.boosts.get(i)
            }
            return null
        }

        // The card's own width decides, whatever the window's: beside the setup view it has half of it.
        function test_columns_data() {
            return [
                { tag: "200 px card", width: 200, windowWidth: 800, columns: 1 },
                { tag: "400 px card in an 800 px window", width: 400, windowWidth: 800, columns: 1 },
                { tag: "500 px card", width: 500, windowWidth: 1280, columns: 2 },
                { tag: "768 px card", width: 768, windowWidth: 800, columns: 3 },
                { tag: "1100 px card", width: 1100, windowWidth: 1280, columns: 4 },
                { tag: "1800 px card", width: 1800, windowWidth: 1920, columns: 4 },
                { tag: "768 px card, large slots", width: 768, windowWidth: 1920, columns: 2 },
            ]
        }

        function test_columns(data) {
            const card = showCard({ windowWidth: data.windowWidth, width: data.width })
            compare(card.columns, data.columns)
        }

        // A row with six slots stays inside its column and the card, at every card width.
        function test_six_slots_fit_their_column_data() {
            return [
                { tag: "narrow", width: 300, windowWidth: 800 },
                { tag: "half of an 800 px window", width: 400, windowWidth: 800 },
                { tag: "just too narrow for two", width: 460, windowWidth: 800 },
                { tag: "just wide enough for two", width: 490, windowWidth: 1280 },
                { tag: "three columns", width: 720, windowWidth: 1280 },
                { tag: "large slots", width: 1100, windowWidth: 1920 },
            ]
        }

        function test_six_slots_fit_their_column(data) {
            const card = showCard({ windowWidth: data.windowWidth, width: data.width })
            const position = placePower(1)
            for (let i = 0; i < 5; ++i)
                PlannerStore.addNextAvailableEnhancementSlotTo(position)
            waitForRendering(card)
            const row = rowOf(card, position)
            const buttons = slotButtons(row)
            compare(buttons.length, 6)
            const slotsEnd = buttons[5].mapToItem(row, buttons[5].width, 0).x
            verify(slotsEnd <= row.width, "slots end at " + slotsEnd + " in a row " + row.width + " wide")
            // Every column has that width; the last one ends inside the card.
            const positions = findChild(card, "buildPositions")
            const last = rowOf(card, PlannerStore.buildSlots.get(23))
            compare(last.width, row.width)
            verify(last.x + last.width <= positions.width + 0.5, "last column ends at " + (last.x + last.width) + " of " + positions.width)
        }

        function test_newspaper_columns_at_800_px() {
            const card = showCard({ windowWidth: 800, width: 768 })
            const first = rowOf(card, PlannerStore.buildSlots.get(0))
            compare(first.x, 0)
            compare(first.y, 0)
            compare(first.buildSlot.level, 1)
            verify(first.height >= card.rowHeight)
            // 24 positions in 3 columns: 8 a column, top to bottom and then into the next column.
            const columnsOfPositions = new Set()
            for (let i = 0; i < 24; ++i) {
                const row = rowOf(card, PlannerStore.buildSlots.get(i))
                columnsOfPositions.add(row.x)
                compare(row.y, (i % 8) * first.height)
                if (i > 0 && i % 8 !== 0)
                    verify(row.x === rowOf(card, PlannerStore.buildSlots.get(i - 1)).x)
            }
            compare(columnsOfPositions.size, 3)
            const inherentColumns = new Set()
            for (let i = 0; i < 7; ++i)
                inherentColumns.add(rowOf(card, PlannerStore.inherentSlots.get(i)).x)
            compare(inherentColumns.size, 3)
            // Row by row: the fourth inherent position starts the second grid row.
            const fourth = rowOf(card, PlannerStore.inherentSlots.get(3))
            compare(fourth.x, 0)
            verify(fourth.y > 0)
        }

        function test_empty_row_selects_and_unselects() {
            const card = showCard()
            const position = positionAt(49)
            const row = rowOf(card, position)
            const border = findChild(row, "selectionBorder")
            verify(!border.visible)
            mouseClick(findChild(row, "pill"))
            verify(position.selected)
            verify(border.visible)
            verify(!findChild(row, "enhancementSlots").visible)
            mouseClick(findChild(row, "pill"))
            verify(!position.selected)
            verify(!border.visible)
        }

        function test_row_with_its_own_slot_only() {
            const card = showCard()
            const position = placePower(49)
            const row = rowOf(card, position)
            compare(findChild(row, "powerLabel").text, position.power.label)
            const buttons = slotButtons(row)
            compare(buttons.length, 1)
            verify(!findChild(buttons[0], "boostPicture").visible)
            verify(!findChild(buttons[0], "slotLevel").visible)
            compare(driver.description("Build Slot 49 Enhancement Slot 0", Accessible.Button), "49 - ")
            mouseMove(buttons[0])
            const tooltip = findChild(buttons[0], "tooltip")
            tryVerify(() => tooltip.item && tooltip.item.visible)
            compare(tooltip.item.text, "49 - ")
            mouseMove(root, 5, 5)
            tryVerify(() => !tooltip.item)
        }

        function test_a_seventh_slot_is_refused() {
            const card = showCard()
            const position = placePower(4)
            for (let i = 0; i < 7; ++i)
                verify(driver.press("Build Slot 4", Accessible.Section))
            compare(position.enhancementSlots.count, 6)
            const buttons = slotButtons(rowOf(card, position))
            compare(buttons.length, 6)
            // A pool slot shows its level until an enhancement is chosen.
            verify(findChild(buttons[1], "slotLevel").visible)
            compare(driver.description("Build Slot 4 Enhancement Slot 1", Accessible.Button), position.enhancementSlots.get(1).level + " - ")
            verify(!driver.exists("Build Slot 4 Enhancement Slot 6"))
        }

        function test_power_icon_takes_a_power_out_but_never_an_inherent_one() {
            const card = showCard()
            const position = placePower(49)
            const power = position.power
            driver.press("Build Slot 49", Accessible.Section)
            compare(driver.description("Build Slot Icon 49", Accessible.Button), "Click - Remove Power")
            verify(driver.press("Build Slot Icon 49", Accessible.Button))
            compare(position.power.label, "")
            verify(!power.assigned)
            compare(position.enhancementSlots.count, 1)

            const inherent = PlannerStore.inherentSlots.get(0)
            const inherentPower = inherent.power
            verify(inherentPower.label !== "")
            compare(inherentPower.powersetType, PowersetType.INHERIT)
            const slotsBefore = inherent.enhancementSlots.count
            mouseClick(findChild(rowOf(card, inherent), "powerIcon"))
            compare(inherent.power, inherentPower)
            verify(inherentPower.assigned)
            compare(inherent.enhancementSlots.count, slotsBefore)
        }

        function test_a_click_on_the_icon_or_a_slot_is_no_click_on_the_pill() {
            const card = showCard()
            const position = placePower(49)
            const row = rowOf(card, position)
            mouseClick(slotButtons(row)[0])
            compare(position.enhancementSlots.count, 1)
            const menu = slotButtons(row)[0].menu
            verify(menu.visible)
            menu.hide()
            mouseClick(findChild(row, "powerIcon"))
            compare(position.power.label, "")
            compare(position.enhancementSlots.count, 1)
        }

        function test_power_accepting_no_enhancement_shows_one_empty_line() {
            const card = showCard()
            const position = placePower(49, false)
            const button = slotButtons(rowOf(card, position))[0]
            verify(driver.press("Build Slot 49 Enhancement Slot 0", Accessible.Button))
            tryVerify(() => button.menu && button.menu.visible)
            const lines = boostLines(button.menu)
            compare(lines.length, 1)
            compare(lines[0].boosts.count, 0)
        }

        function test_menu_offers_generics_first_and_chooses_one() {
            const card = showCard()
            const position = placePower(49)
            const power = position.power
            const generic = genericBoostOf(power)
            verify(generic, "the power takes no generic enhancement")
            const button = slotButtons(rowOf(card, position))[0]
            mouseClick(button)
            const menu = button.menu
            verify(menu.visible)
            const generics = boostLines(menu)[0].boosts
            verify(generics.count > 0)
            for (let i = 0; i < generics.count; ++i)
                compare(generics.get(i).group, "generic")
            // The menu stays inside the window.
            const topLeft = button.mapToItem(root, menu.x, menu.y)
            verify(topLeft.x >= 0 && topLeft.x + menu.width <= root.width)
            verify(topLeft.y >= 0 && topLeft.y + menu.height <= root.height)
            const caption = "generic<br />" + generic.label
            verify(driver.press(caption, Accessible.Button))
            verify(!menu.visible)
            compare(position.enhancementSlots.get(0).boost, generic)
            compare(driver.description("Build Slot 49 Enhancement Slot 0", Accessible.Button), "49 - " + generic.label)
        }

        function test_menu_fills_in_the_sets_of_the_power_categories() {
            const card = showCard()
            const position = placePower(49)
            const power = position.power
            let categories = 0
            for (let i = 0; i < power.boosts.count; ++i)
                categories += power.boosts.get(i).group !== "generic" ? 1 : 0
            verify(categories > 0, "the power takes no enhancement category")
            const button = slotButtons(rowOf(card, position))[0]
            mouseClick(button)
            const lines = boostLines(button.menu)
            verify(lines.length > 1)
            // Every set line fills in while the menu shows; the reads go on after it closes.
            button.menu.hide()
            tryVerify(() => lines.slice(1).every(line => line.boosts.count > 0), 20000)
        }

        function test_menu_closed_by_escape_or_an_outside_click_opens_at_the_next_click() {
            const card = showCard()
            const position = placePower(49)
            const button = slotButtons(rowOf(card, position))[0]
            mouseClick(button)
            const menu = button.menu
            verify(menu.visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.visible)
            mouseClick(button)
            verify(menu.visible)
            // A second click on the slot closes it.
            mouseClick(button)
            tryVerify(() => !menu.visible)
            mouseClick(button)
            verify(menu.visible)
            mouseClick(root, 5, root.height - 5)
            tryVerify(() => !menu.visible)
            mouseClick(button)
            verify(menu.visible)
            menu.hide()
        }

        function test_remove_on_the_own_slot_changes_nothing_and_remove_all_keeps_the_power() {
            const card = showCard()
            const position = placePower(49)
            const power = position.power
            driver.press("Build Slot 49", Accessible.Section)
            driver.press("Build Slot 49", Accessible.Section)
            compare(position.enhancementSlots.count, 3)
            const ownSlot = position.enhancementSlots.get(0)
            const poolSlot = position.enhancementSlots.get(1)
            PlannerStore.addEnhancementToSlot(ownSlot, genericBoostOf(power))

            verify(driver.press("Build Slot 49 Enhancement Slot 0", Accessible.Button))
            verify(driver.press("Remove Enhancement", Accessible.Button))
            compare(position.enhancementSlots.count, 3)
            compare(ownSlot.boost, genericBoostOf(power))

            verify(driver.press("Build Slot 49 Enhancement Slot 0", Accessible.Button))
            verify(driver.press("Remove all Enhancements", Accessible.Button))
            compare(position.power, power)
            compare(position.enhancementSlots.count, 1)
            compare(position.enhancementSlots.get(0), ownSlot)
            compare(ownSlot.boost.label, "")
            verify(!poolSlot.assigned)
            compare(slotButtons(rowOf(card, position)).length, 1)
        }

        function test_clear_and_clear_all_keep_the_slots() {
            const card = showCard()
            const position = placePower(49)
            const generic = genericBoostOf(position.power)
            driver.press("Build Slot 49", Accessible.Section)
            PlannerStore.addEnhancementToSlot(position.enhancementSlots.get(0), generic)
            PlannerStore.addEnhancementToSlot(position.enhancementSlots.get(1), generic)
            verify(driver.press("Build Slot 49 Enhancement Slot 1", Accessible.Button))
            verify(driver.press("Clear Enhancement", Accessible.Button))
            compare(position.enhancementSlots.count, 2)
            compare(position.enhancementSlots.get(1).boost.label, "")
            compare(position.enhancementSlots.get(0).boost, generic)
            verify(driver.press("Build Slot 49 Enhancement Slot 0", Accessible.Button))
            verify(driver.press("Clear all Enhancements", Accessible.Button))
            compare(position.enhancementSlots.count, 2)
            compare(position.enhancementSlots.get(0).boost.label, "")
        }

        function test_toolbar_names_roles_and_tooltips() {
            showCard()
            compare(driver.roleOf("Build Region"), Accessible.Section)
            compare(driver.roleOf("Build Toolbar"), Accessible.ToolBar)
            const tooltips = {
                "New Build": "New Build",
                "Export Build": "Export Build",
                "Open Build": "Open Build\nCopy Current or Paste New",
                "Upload Build": "Upload Build from File",
            }
            for (const name in tooltips) {
                compare(driver.roleOf(name), Accessible.Button, name)
                compare(driver.description(name, Accessible.Button), tooltips[name], name)
                verify(driver.actionNames(name, Accessible.Button).indexOf("Press") >= 0, name)
            }
        }

        function test_new_build_empties_the_build() {
            showCard()
            const position = placePower(49)
            verify(PlannerStore.history.modified)
            verify(driver.press("New Build", Accessible.Button))
            // Over unsaved changes, New Build asks first.
            compare(position.power.label.length > 0, true)
            verify(driver.press("Discard", Accessible.Button))
            compare(position.power.label, "")
        }

        function test_keyboard_reaches_the_toolbar_and_the_rows() {
            const card = showCard()
            const position = placePower(1)
            const newBuild = findChild(card, "newBuildButton")
            newBuild.forceActiveFocus(Qt.TabFocusReason)
            const order = ["exportBuildButton", "openBuildButton", "uploadBuildButton", "panelToggle"]
            for (const name of order) {
                keyClick(Qt.Key_Tab)
                compare(findChild(card, name).activeFocus, true, name)
            }
            keyClick(Qt.Key_Tab)
            const row = rowOf(card, position)
            verify(findChild(row, "pill").activeFocus)
            keyClick(Qt.Key_Space)
            compare(position.enhancementSlots.count, 2)
            keyClick(Qt.Key_Return)
            compare(position.enhancementSlots.count, 3)
            // Then the power's icon, the Include In Totals switch of a toggle or click, and its slots.
            keyClick(Qt.Key_Tab)
            verify(findChild(row, "powerIcon").activeFocus)
            keyClick(Qt.Key_Tab)
            const includeSwitch = findChild(row, "includeSwitch")
            compare(includeSwitch.visible, position.power.kind !== PowerKind.Auto)
            if (includeSwitch.visible) {
                verify(includeSwitch.activeFocus)
                const included = position.statInclude
                keyClick(Qt.Key_Space)
                compare(position.statInclude, !included)
                keyClick(Qt.Key_Tab)
            }
            const firstSlot = slotButtons(row)[0]
            verify(firstSlot.activeFocus)
            keyClick(Qt.Key_Return)
            verify(firstSlot.menu.visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !firstSlot.menu.visible)
            verify(firstSlot.activeFocus)
        }

        function test_build_text_dialog_on_a_new_build() {
            const card = showCard()
            verify(driver.press("Open Build", Accessible.Button))
            verify(card.openBuild)
            const build = JSON.parse(card.openBuildText)
            compare(build.PowerEntries.length, 31)
            for (let i = 0; i < 24; ++i)
                compare(build.PowerEntries[i].PowerName, "")
            tryVerify(() => driver.exists("Current Build", Accessible.EditableText))
            compare(driver.text("Current Build", Accessible.EditableText), card.openBuildText)
            // Escape leaves it open; only its buttons close it.
            keyClick(Qt.Key_Escape)
            verify(card.openBuild)
            verify(driver.press("CANCEL", Accessible.Button))
            verify(!card.openBuild)
        }

        function test_update_closes_the_dialog_even_when_the_text_loads_nothing() {
            const card = showCard()
            const position = placePower(49)
            const power = position.power
            verify(driver.press("Open Build", Accessible.Button))
            card.openBuildText = "{ \"BuiltWith\": not json"
            verify(driver.press("Update", Accessible.Button))
            verify(!card.openBuild)
            wait(50)
            compare(position.power, power)
        }

        function test_update_loads_the_edited_text() {
            const card = showCard()
            const position = placePower(49)
            const power = position.power
            // The import needs the archetype and the powerset that holds the power.
            let found = false
            for (let a = 0; a < PlannerStore.archetypes.count && !found; ++a) {
                const archetype = PlannerStore.archetypes.get(a)
                for (let i = 0; i < archetype.primaryPowersets.count; ++i) {
                    const powers = archetype.primaryPowersets.get(i).powers
                    for (let j = 0; j < powers.count; ++j) {
                        if (powers.get(j) === power) {
                            found = true
                            PlannerStore.archetypeModel = archetype
                            PlannerStore.primaryModel = archetype.primaryPowersets.get(i)
                        }
                    }
                }
            }
            verify(found)
            verify(driver.press("Open Build", Accessible.Button))
            const text = card.openBuildText
            PlannerStore.emptyBuild()
            card.openBuildText = text
            verify(driver.press("Update", Accessible.Button))
            tryVerify(() => position.power === power)
        }

        function test_a_cancelled_open_dialog_changes_nothing() {
            const card = showCard()
            const position = placePower(49)
            const power = position.power
            verify(driver.press("Upload Build", Accessible.Button))
            let dialog = null
            tryVerify(() => (dialog = findChild(HostServices, "hostDialog")) !== null)
            compare(dialog.title, "Open MBD File")
            compare(dialog.nameFilters, ["Mids (*.mbd)"])
            dialog.reject()
            tryVerify(() => findChild(HostServices, "hostDialog") === null)
            compare(position.power, power)
            verify(power.assigned)
        }

        function test_multi_viewer_shows_the_card_its_title_names_data() {
            return [
                { tag: "Build", title: "Build", card: "buildCard" },
                { tag: "Details", title: "Details", card: "detailsCard" },
                { tag: "other", title: "Powers", card: "" },
                { tag: "empty", title: "", card: "" },
            ]
        }

        function test_multi_viewer_shows_the_card_its_title_names(data) {
            const viewer = createTemporaryObject(viewerComponent, root, { title: data.title, width: root.width })
            if (data.card === "") {
                compare(viewer.card, null)
                compare(viewer.implicitHeight, 0)
            } else {
                compare(viewer.card.objectName, data.card)
                verify(viewer.implicitHeight >= 60)
            }
        }

        function setNamed(label) {
            for (let g = 0; g < PlannerStore.boostGroups.count; ++g) {
                const sets = PlannerStore.boostGroups.get(g).boostSets
                for (let i = 0; i < sets.count; ++i) {
                    if (sets.get(i).label === label)
                        return sets.get(i)
                }
            }
            return null
        }

        function labelsIn(item) {
            const labels = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.visible && child.text !== undefined)
                    labels.push(child.text)
                else if (child.visible)
                    labels.push(...labelsIn(child))
            }
            return labels
        }

        function test_details_show_the_set_bonuses_as_the_build_changes() {
            const details = createTemporaryObject(viewerComponent, root, { title: "Details", width: 600 })
            const view = findChild(details.card, "setBonusesView")
            verify(findChild(view, "noSetBonuses").visible)
            const position = placePower(49)
            PlannerStore.addNextAvailableEnhancementSlotTo(position)
            const luck = setNamed("Luck of the Gambler")
            verify(luck && luck.loaded)
            position.enhancementSlots.get(0).boost = luck.boosts.get(0)
            position.enhancementSlots.get(1).boost = luck.boosts.get(5)
            tryVerify(() => !findChild(view, "noSetBonuses").visible)
            const labels = labelsIn(view)
            const power = position.power.label
            verify(labels.includes(power + " \u2013 Luck of the Gambler (2 pieces)"), labels.join("\n"))
            verify(labels.includes("Large Improved Regeneration Bonus: Regeneration +10%"), labels.join("\n"))
            verify(labels.includes(power + " \u2013 Luck of the Gambler: Recharge Speed: Recharge +7.5%"), labels.join("\n"))
            verify(labels.includes("Recharge +7.5%"), labels.join("\n"))
            verify(labels.includes("Regeneration +10%"), labels.join("\n"))
            PlannerStore.emptyBuild()
            tryVerify(() => findChild(view, "noSetBonuses").visible)
        }

        function test_opening_one_panel_of_a_group_closes_the_other() {
            const build = createTemporaryObject(viewerComponent, root, { title: "Build", groupName: "g", width: 600 })
            const details = createTemporaryObject(viewerComponent, root, { title: "Details", groupName: "g", defaultOpened: false, x: 640, width: 600 })
            verify(build.card.expanded)
            verify(!details.card.expanded)
            compare(findChild(details.card, "counter").text, "0")
            mouseClick(findChild(details.card, "panelToggle"))
            verify(details.card.expanded)
            verify(!build.card.expanded)
            mouseClick(findChild(build.card, "panelToggle"))
            verify(build.card.expanded)
            verify(!details.card.expanded)
        }
    }
}
