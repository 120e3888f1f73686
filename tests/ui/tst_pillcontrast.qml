import QtQuick
import QtTest
import Zarno

// The text of a build row and of the totals card against what lies under it, at every pixel row the
// text covers: the pill keeps its gradient, so the text colour must reach 4.5:1 all the way down.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: slotComponent

        BuildSlot {
            width: 300
            height: 48
        }
    }

    Component {
        id: lineComponent

        TotalsLine {
            width: 300
            label: "Melee Defense"
            figure: "45%"
            cap: 225
            uncappedFigure: "45%"
            capped: false
            fraction: 0.2
            markFraction: 0.2
            accessibleText: "Melee Defense 45%"
        }
    }

    Component {
        id: hoverTipComponent

        Item {
            property alias tip: tip

            width: 100
            height: 30

            HoverToolTip {
                id: tip

                text: "Click - Remove Power"
                visible: true
            }
        }
    }

    Component {
        id: powerTipComponent

        Item {
            property alias tip: tip

            width: 100
            height: 30

            PowersetSlotTooltip {
                id: tip

                visible: true
            }
        }
    }

    TestCase {
        name: "PillContrast"
        when: windowShown

        function channel(value) {
            return value <= 0.04045 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
        }

        function luminance(colour) {
            return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b)
        }

        function contrast(first, second) {
            const a = luminance(first)
            const b = luminance(second)
            return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
        }

        // The colour of a vertical gradient at position t (0 at the top, 1 at the bottom).
        function gradientAt(gradient, t) {
            const stops = gradient.stops
            let below = stops[0]
            let above = stops[stops.length - 1]
            for (let i = 0; i < stops.length; ++i) {
                if (stops[i].position <= t && stops[i].position >= below.position)
                    below = stops[i]
                if (stops[i].position >= t && stops[i].position <= above.position)
                    above = stops[i]
            }
            const span = above.position - below.position
            const f = span > 0 ? (t - below.position) / span : 0
            return Qt.rgba(below.color.r + (above.color.r - below.color.r) * f, below.color.g + (above.color.g - below.color.g) * f,
                below.color.b + (above.color.b - below.color.b) * f, 1)
        }

        // The lowest contrast of @p text against the gradient of @p pill over the rows the text covers.
        function lowestContrastOnPill(text, pill) {
            const top = text.mapToItem(pill, 0, 0).y
            let lowest = Infinity
            for (let y = Math.floor(top); y <= Math.ceil(top + text.height); ++y) {
                const t = Math.min(1, Math.max(0, y / pill.height))
                lowest = Math.min(lowest, contrast(text.color, gradientAt(pill.gradient, t)))
            }
            return lowest
        }

        function initTestCase() {
            PlannerStore.fetchBuildLevels()
            tryVerify(() => PlannerStore.buildSlots.count === 24)
        }

        function test_buildRowText_data() {
            return [
                { tag: "narrow", windowWidth: 500 },
                { tag: "tablet", windowWidth: 800 },
                { tag: "wide", windowWidth: 1920 }
            ]
        }

        function test_buildRowText(data) {
            const row = createTemporaryObject(slotComponent, root, { buildSlot: PlannerStore.buildSlots.get(3), windowWidth: data.windowWidth })
            waitForRendering(row)
            const pill = findChild(row, "pill")
            const label = findChild(row, "powerLabel")
            // An empty position shows no label: give it the text a power would.
            label.text = "Hasten"
            for (const text of [findChild(row, "level"), label]) {
                verify(text.height > 0)
                const lowest = lowestContrastOnPill(text, pill)
                verify(lowest >= 4.5, text.objectName + " reaches only " + lowest.toFixed(2) + ":1")
            }
        }

        // A translucent tooltip lets the pills and circles under it show through its text.
        function test_tooltipsAreOpaqueAndReadable() {
            const tip = createTemporaryObject(hoverTipComponent, root).tip
            tryVerify(() => tip.opened && tip.opacity === 1)
            const background = tip.background
            compare(background.color.a, 1)
            compare(background.opacity, 1)
            const ratio = contrast(tip.contentItem.color, background.color)
            verify(ratio >= 4.5, "tooltip text reaches only " + ratio.toFixed(2) + ":1")

            // The power tooltip's gradient, at every stop: its lightest part is where the text is worst off.
            const powerTip = createTemporaryObject(powerTipComponent, root).tip
            const stops = powerTip.background.children[0].data[0].fillGradient.stops
            verify(stops.length >= 2)
            for (let i = 0; i < stops.length; ++i) {
                const stopRatio = contrast(Theme.text, stops[i].color)
                verify(stopRatio >= 4.5, "power tooltip text reaches only " + stopRatio.toFixed(2) + ":1 at stop " + i)
            }
        }

        function test_totalsText() {
            const line = createTemporaryObject(lineComponent, root)
            for (const capped of [false, true]) {
                line.capped = capped
                for (const name of ["totalsLabel", "totalsFigure"]) {
                    const ratio = contrast(findChild(line, name).color, Theme.surface)
                    verify(ratio >= 4.5, name + (capped ? " at its cap" : "") + " reaches only " + ratio.toFixed(2) + ":1")
                }
            }
        }
    }
}
