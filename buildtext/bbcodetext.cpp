/*
 * Supplies the BBCode markup for a build sheet as a table of small functions, which writeSheet()
 * calls while it walks the sheet and decides the order of the parts.
 */
#include "buildtext/bbcodetext.h"

#include "buildtext/sheetwriter.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// Readable on the light and the dark themes forums use.
constexpr QStringView headingColour = u"#d98c2b";
constexpr QStringView levelColour = u"#5b8fd9";
constexpr QStringView emptyColour = u"#8a8a8a";

const SheetStyle bbcodeStyle{
    .title =
        [](QStringList &lines, const QString &title) {
            lines << u"[b][u]%1[/u][/b]"_s.arg(title);
        },
    .heading =
        [](QStringList &lines, const QString &text) {
            // Colour and text go in through one arg() call, so a "%1" inside the text is not taken
            // for a placeholder.
            lines << u"[b][color=%1]%2[/color][/b]"_s.arg(headingColour, text);
        },
    .item =
        [](QStringList &lines, int, const QString &text) {
            // The depth is ignored: the [list] and [/list] lines around the items carry the
            // nesting.
            lines << u"[*]"_s + text;
        },
    .groupLine =
        [](QStringList &lines, const QString &text) {
            lines << text;
        },
    .strong =
        [](const QString &text) {
            return u"[b]%1[/b]"_s.arg(text);
        },
    .levelMark =
        [](const QString &text) {
            return u"[color=%1][b]%2[/b][/color]"_s.arg(levelColour, text);
        },
    .emptySlot = u"[color=%1](Empty)[/color]"_s.arg(emptyColour),
    .listStart = u"[list]"_s,
    .listEnd = u"[/list]"_s,
};

} // namespace

QString bbcodeText(const BuildSheet &sheet)
{
    return writeSheet(sheet, bbcodeStyle);
}

} // namespace zarno
