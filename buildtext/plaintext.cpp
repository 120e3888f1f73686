#include "buildtext/plaintext.h"

#include "buildtext/buildsheet.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

constexpr qsizetype indentStep = 2;

/*
 * Adds @p text indented by @p indent, wrapped at spaces so that no line reaches plainTextLineLimit;
 * the lines it wraps onto are indented one step further. A word longer than a line is cut.
 */
void addWrapped(QStringList &lines, qsizetype indent, const QString &text)
{
    QString rest = text;
    QString prefix(indent, u' ');
    while (true) {
        const qsizetype room = plainTextLineLimit - 1 - prefix.size();
        if (rest.size() <= room) {
            lines << prefix + rest;
            return;
        }
        qsizetype cut = rest.lastIndexOf(u' ', room);
        if (cut <= 0)
            cut = room;
        lines << prefix + rest.first(cut);
        rest = rest.sliced(cut).trimmed();
        prefix = QString(indent + indentStep, u' ');
    }
}

void heading(QStringList &lines, const QString &text)
{
    lines << QString() << text << QString(text.size(), u'-');
}

void listOf(QStringList &lines, const QList<SheetLine> &entries)
{
    for (const SheetLine &entry : entries)
        addWrapped(lines, 0, entry.label + u": "_s + entry.value);
}

void powers(QStringList &lines, const QList<SheetPower> &taken)
{
    for (const SheetPower &power : taken) {
        addWrapped(lines, 0, u"Level %1: %2"_s.arg(power.level).arg(power.name));
        for (const SheetSlot &slot : power.slots)
            addWrapped(lines, indentStep, slot.label + u": "_s + (slot.enhancement.isEmpty() ? u"(Empty)"_s : slot.enhancement));
    }
}

} // namespace

QString plainText(const BuildSheet &sheet)
{
    QStringList lines;
    addWrapped(lines, 0, sheet.title);
    lines << QString(std::min(sheet.title.size(), plainTextLineLimit - 1), u'=');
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
            addWrapped(lines, 0, accolade);
    }
    if (!sheet.setBonuses.isEmpty()) {
        heading(lines, u"Set bonuses"_s);
        for (const SheetSetBonuses &set : sheet.setBonuses) {
            addWrapped(lines, 0, set.heading);
            for (const QString &bonus : set.bonuses)
                addWrapped(lines, indentStep, bonus);
        }
    }
    heading(lines, u"Totals"_s);
    listOf(lines, sheet.totals);
    return lines.join(u'\n') + u'\n';
}

} // namespace zarno
