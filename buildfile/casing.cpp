/*
 * Capitalises names word by word: toValueUpperCase() cuts a value at its dots and hands each part
 * to toWordUpperCase() with the underscore.
 */
#include "buildfile/casing.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString toWordUpperCase(const QString &text, const QString &separator, const QString &joiner)
{
    if (text.isEmpty())
        return {};
    QStringList pieces = text.split(separator);
    for (QString &piece : pieces) {
        // Empty pieces stay in the list, so doubled, leading or trailing separators come out as
        // joiners.
        if (!piece.isEmpty())
            piece = piece.left(1).toUpper() + piece.mid(1).toLower();
    }
    return pieces.join(joiner);
}

QString toValueUpperCase(const QString &value)
{
    if (value.isEmpty())
        return {};
    QStringList pieces = value.split(u'.');
    for (QString &piece : pieces)
        piece = toWordUpperCase(piece, u"_"_s, u"_"_s);
    return pieces.join(u'.');
}

} // namespace zarno
