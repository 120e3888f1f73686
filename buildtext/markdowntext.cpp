#include "buildtext/markdowntext.h"

#include "buildtext/sheetwriter.h"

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

QString strong(const QString &text)
{
    return u"**"_s + text + u"**"_s;
}

void item(QStringList &lines, int depth, const QString &text)
{
    lines << QString(2 * qsizetype(depth), u' ') + u"- "_s + text;
}

const SheetStyle markdownStyle{
    .title =
        [](QStringList &lines, const QString &title) {
            lines << u"# "_s + escaped(title);
        },
    .heading =
        [](QStringList &lines, const QString &text) {
            lines << u"## "_s + text;
        },
    .item = item,
    .groupLine =
        [](QStringList &lines, const QString &text) {
            item(lines, 0, text);
        },
    .escaped = escaped,
    .strong = strong,
    .levelMark = strong,
    .emptySlot = u"*(Empty)*"_s,
};

} // namespace

QString markdownText(const BuildSheet &sheet)
{
    return writeSheet(sheet, markdownStyle);
}

} // namespace zarno
