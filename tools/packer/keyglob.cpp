/*
 * Translates a key pattern into an anchored regular expression one character at a time, trying the
 * longest star form first.
 */
#include "keyglob.h"

using namespace Qt::StringLiterals;

namespace zarno::pack {

QRegularExpression keyGlob(const QString &glob)
{
    QString pattern;
    for (qsizetype i = 0; i < glob.size(); ++i) {
        const QChar c = glob.at(i);
        // The slash belongs to the optional group, so zero folders match too; the extra step skips
        // the characters already read.
        if (c == u'*' && glob.sliced(i).startsWith(u"**/")) {
            pattern += u"(?:.*/)?"_s;
            i += 2;
        } else if (c == u'*' && glob.sliced(i).startsWith(u"**")) {
            pattern += u".*"_s;
            ++i;
        } else if (c == u'*') {
            pattern += u"[^/]*"_s;
        } else if (c == u'?') {
            pattern += u"[^/]"_s;
        } else {
            pattern += QRegularExpression::escape(QString(c));
        }
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace zarno::pack
