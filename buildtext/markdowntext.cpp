#include "buildtext/markdowntext.h"

#include "buildtext/buildsheet.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// Names such as "Shield Wall: +Res(All)" must not turn into markup: Discord and Reddit both take a
// backslash before a markup character as the character itself.
QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (QStringView(u"\\*_`[]<>#|~").contains(c))
            result += u'\\';
        result += c;
    }
    return result;
}

void heading(QStringList &lines, const QString &text)
{
    lines << QString() << u"## "_s + text;
}

void listOf(QStringList &lines, const QList<SheetLine> &entries)
{
    for (const SheetLine &entry : entries)
        lines << u"- **%1:** %2"_s.arg(escaped(entry.label), escaped(entry.value));
}

void powers(QStringList &lines, const QList<SheetPower> &taken)
{
    for (const SheetPower &power : taken) {
        lines << u"- **Level %1:** %2"_s.arg(power.level).arg(escaped(power.name));
        for (const SheetSlot &slot : power.slots)
            lines << u"  - %1: %2"_s.arg(slot.label, slot.enhancement.isEmpty() ? u"*(Empty)*"_s : escaped(slot.enhancement));
    }
}

} // namespace

QString markdownText(const BuildSheet &sheet)
{
    QStringList lines{u"# "_s + escaped(sheet.title)};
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
        for (const QString &accolade : sheet.accolades)
            lines << u"- "_s + escaped(accolade);
    }
    if (!sheet.setBonuses.isEmpty()) {
        heading(lines, u"Set bonuses"_s);
        for (const SheetSetBonuses &set : sheet.setBonuses) {
            lines << u"- **%1**"_s.arg(escaped(set.heading));
            for (const QString &bonus : set.bonuses)
                lines << u"  - "_s + escaped(bonus);
        }
    }
    heading(lines, u"Totals"_s);
    listOf(lines, sheet.totals);
    return lines.join(u'\n') + u'\n';
}

} // namespace zarno
