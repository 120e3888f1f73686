#include "buildtext/bbcodetext.h"

#include "buildtext/buildsheet.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// Readable on the light and the dark themes forums use.
constexpr QStringView headingColour = u"#d98c2b";
constexpr QStringView levelColour = u"#5b8fd9";
constexpr QStringView emptyColour = u"#8a8a8a";

void heading(QStringList &lines, const QString &text)
{
    lines << QString() << u"[b][color=%1]%2[/color][/b]"_s.arg(headingColour, text);
}

void listOf(QStringList &lines, const QList<SheetLine> &entries)
{
    lines << u"[list]"_s;
    for (const SheetLine &entry : entries)
        lines << u"[*][b]%1:[/b] %2"_s.arg(entry.label, entry.value);
    lines << u"[/list]"_s;
}

void powers(QStringList &lines, const QList<SheetPower> &taken)
{
    for (const SheetPower &power : taken) {
        lines << u"[color=%1][b]Level %2:[/b][/color] %3"_s.arg(levelColour).arg(power.level).arg(power.name);
        if (power.slots.isEmpty())
            continue;
        lines << u"[list]"_s;
        for (const SheetSlot &slot : power.slots) {
            const QString held = slot.enhancement.isEmpty() ? u"[color=%1](Empty)[/color]"_s.arg(emptyColour) : slot.enhancement;
            lines << u"[*]%1: %2"_s.arg(slot.label, held);
        }
        lines << u"[/list]"_s;
    }
}

} // namespace

QString bbcodeText(const BuildSheet &sheet)
{
    QStringList lines{u"[b][u]%1[/u][/b]"_s.arg(sheet.title)};
    heading(lines, u"Powersets"_s);
    listOf(lines, sheet.powersets);
    heading(lines, u"Powers taken"_s);
    powers(lines, sheet.powers);
    heading(lines, u"Inherent powers"_s);
    powers(lines, sheet.inherents);
    if (!sheet.incarnates.isEmpty()) {
        heading(lines, u"Incarnates"_s);
        listOf(lines, sheet.incarnates);
    }
    if (!sheet.accolades.isEmpty()) {
        heading(lines, u"Accolades"_s);
        lines << u"[list]"_s;
        for (const QString &accolade : sheet.accolades)
            lines << u"[*]"_s + accolade;
        lines << u"[/list]"_s;
    }
    if (!sheet.setBonuses.isEmpty()) {
        heading(lines, u"Set bonuses"_s);
        for (const SheetSetBonuses &set : sheet.setBonuses) {
            lines << u"[b]%1[/b]"_s.arg(set.heading) << u"[list]"_s;
            for (const QString &bonus : set.bonuses)
                lines << u"[*]"_s + bonus;
            lines << u"[/list]"_s;
        }
    }
    heading(lines, u"Totals"_s);
    listOf(lines, sheet.totals);
    return lines.join(u'\n') + u'\n';
}

} // namespace zarno
