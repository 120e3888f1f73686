/*
 * Converts in one pass over the markup matches: the text between matches is HTML-escaped, the
 * matches themselves become tags.
 */
#include "ui/powerset/helptext.h"

#include <QColor>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString HelpText::toRichText(const QString &gameText)
{
    static const QRegularExpression markup(uR"(<\s*br\s*/?\s*>|<color\s+([^<>]*)>|</color\s*>|\r?\n)"_s, QRegularExpression::CaseInsensitiveOption);
    QString html;
    html.reserve(gameText.size() + 32);
    int openColours = 0;
    // End of the last match, thus the start of the text not yet copied.
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : markup.globalMatch(gameText)) {
        html += gameText.sliced(done, match.capturedStart() - done).toHtmlEscaped();
        done = match.capturedEnd();
        const QString tag = match.captured();
        if (tag.startsWith(u"</"_s)) {
            // A closing tag without its opening one is dropped rather than closing the text's own font.
            if (openColours > 0) {
                html += u"</font>"_s;
                --openColours;
            }
        } else if (tag.startsWith(u"<color"_s, Qt::CaseInsensitive)) {
            const QString name = match.captured(1).trimmed();
            const QColor colour = QColor::fromString(name);
            // An unknown colour still opens a plain font element, so that its closing tag finds a
            // partner and does not end an outer colour early.
            html += colour.isValid() ? u"<font color=\"%1\">"_s.arg(colour.name()) : u"<font>"_s;
            ++openColours;
        } else {
            html += u"<br>"_s;
        }
    }
    html += gameText.sliced(done).toHtmlEscaped();
    // Closes the colours the text left open, so the result stays balanced.
    for (; openColours > 0; --openColours)
        html += u"</font>"_s;
    return html;
}

QString HelpText::jsonList(const QStringList &names)
{
    if (names.isEmpty())
        return u"[]"_s;
    QStringList quoted;
    quoted.reserve(names.size());
    for (QString name : names) {
        // Backslashes go first; in the other order, the backslash just put before a quote would
        // itself be doubled and the quote would end the string.
        name.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
        quoted.append(u'"' + name + u'"');
    }
    return u"[ "_s + quoted.join(u", "_s) + u" ]"_s;
}

} // namespace zarno
