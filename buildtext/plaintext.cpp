#include "buildtext/plaintext.h"

#include "buildtext/sheetwriter.h"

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

const SheetStyle plainStyle{
    .title =
        [](QStringList &lines, const QString &title) {
            addWrapped(lines, 0, title);
            lines << QString(std::min(title.size(), plainTextLineLimit - 1), u'=');
        },
    .heading =
        [](QStringList &lines, const QString &text) {
            lines << text << QString(text.size(), u'-');
        },
    .item =
        [](QStringList &lines, int depth, const QString &text) {
            addWrapped(lines, depth * indentStep, text);
        },
    .groupLine =
        [](QStringList &lines, const QString &text) {
            addWrapped(lines, 0, text);
        },
    .emptySlot = u"(Empty)"_s,
};

} // namespace

QString plainText(const BuildSheet &sheet)
{
    return writeSheet(sheet, plainStyle);
}

} // namespace zarno
