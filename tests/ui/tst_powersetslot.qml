import QtQuick
import QtQuick.Controls
import QtTest
import Zarno

// The power row and its tooltip over hand-made powers; the setup view test drives real ones.
Item {
    id: root

    width: 600
    height: 600

    Component {
        id: powerComponent

        QtObject {
            property string label: "Storm Cell"
            property int level: 0
            property string icon: ""
            property string tooltip: "Summons a storm."
            property string description: ""
            property var boostsAllowed: []
            property var allowedBoostsetCats: []
            property bool assigned: false
            property var boosts: null
        }
    }

    Component {
        id: rowComponent

        PowersetSlot {
            width: 400
        }
    }

    TestCase {
        name: "PowersetSlot"
        when: windowShown

        function makeRow(fields) {
            const power = createTemporaryObject(powerComponent, root, fields)
            return createTemporaryObject(rowComponent, root, { power: power })
        }

        function showTooltip(row) {
            mouseMove(row, row.width / 2, 10)
            const tip = findChild(row, "powerTooltip")
            tryCompare(tip, "opened", true)
            return tip
        }

        function test_levelCountsFromOne_data() {
            return [
                { tag: "level 0", level: 0, shown: "1" },
                { tag: "level 49", level: 49, shown: "50" },
            ]
        }

        function test_levelCountsFromOne(data) {
            const row = makeRow({ level: data.level })
            compare(findChild(row, "powerLevel").text, data.shown)
            compare(findChild(row, "powerButton").Accessible.name, "Power Storm Cell")
        }

        function test_unreadPowerShowsEmptyBrackets() {
            const row = makeRow({ label: "", level: -1, tooltip: "" })
            compare(findChild(row, "powerBoosts").children.length, 1) // the Repeater alone
            const tip = showTooltip(row)
            compare(findChild(tip.contentItem, "powerBoostNames").text, "[]\n []")
            compare(findChild(tip.contentItem, "powerDescription").text, "")
        }

        function test_boostNamesInJsonNotation() {
            const row = makeRow({ boostsAllowed: ["Accuracy", "Damage"], allowedBoostsetCats: ["Melee Damage"] })
            const tip = showTooltip(row)
            compare(findChild(tip.contentItem, "powerBoostNames").text, '[ "Accuracy", "Damage" ]\n [ "Melee Damage" ]')
            compare(findChild(tip.contentItem, "powerShortHelp").text, "Summons a storm.")
            verify(tip.width <= 300)
        }

        function test_helpTextMarkup_data() {
            return [
                { tag: "two breaks leave one empty line", text: "One.<br><br>Two.", html: "One.<br><br>Two." },
                { tag: "self-closing break", text: "One.<br />Two.", html: "One.<br>Two." },
                { tag: "game colour span", text: "<color #fcfc95>Storm Cell</color> rains", html: '<font color="#fcfc95">Storm Cell</font> rains' },
                { tag: "unknown colour keeps the words", text: "<color nonsense>Storm</color>", html: "<font>Storm</font>" },
                { tag: "stray closing tag dropped", text: "a</color>b", html: "ab" },
                { tag: "unclosed span closed at the end", text: "<color white>a", html: '<font color="#ffffff">a</font>' },
                { tag: "other markup as written", text: "if (x <= 0) && <b>y</b> & z", html: "if (x &lt;= 0) &amp;&amp; &lt;b&gt;y&lt;/b&gt; &amp; z" },
                { tag: "line break", text: "a\nb", html: "a<br>b" },
            ]
        }

        function test_helpTextMarkup(data) {
            compare(HelpText.toRichText(data.text), data.html)
        }

        function test_tooltipRendersTheHelpText() {
            const row = makeRow({ description: "First.<br><br><color #fcfc95>Storm Cell</color> second." })
            const tip = showTooltip(row)
            const description = findChild(tip.contentItem, "powerDescription")
            compare(description.textFormat, Text.RichText)
            // Rendered, not shown as markup: the break leaves one empty line between two text lines.
            verify(!description.text.includes("<color"))
            const lineHeight = findChild(tip.contentItem, "powerShortHelp").implicitHeight
            verify(description.implicitHeight >= 2.5 * lineHeight, description.implicitHeight + " vs " + lineHeight)
        }

        // The contrast ratio of two colours as the web's accessibility guidelines define it.
        function contrast(first, second) {
            const channel = value => value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
            const luminance = c => 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
            const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a)
            return (light + 0.05) / (dark + 0.05)
        }

        function test_assignedRowIsHighlighted() {
            const row = makeRow({ assigned: true })
            compare(row.color, Theme.takenBackground)
            compare(findChild(row, "powerLabel").color, Theme.takenText)
            compare(findChild(row, "powerLevel").color, Theme.takenText)
            verify(contrast(row.color, Theme.takenText) >= 4.5, "contrast " + contrast(row.color, Theme.takenText))
            row.power.assigned = false
            compare(row.color, Qt.color("transparent"))
            compare(findChild(row, "powerLabel").color, Theme.text)
        }
    }
}
