#include "catalogue/pathresolution.h"

#include <QByteArray>

#include <array>

using namespace Qt::StringLiterals;

namespace zarno {

namespace {

QString keyOfRequest(QStringView path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path[i] == u'?' || path[i] == u'#') {
            path = path.first(i);
            break;
        }
    }
    if (path.endsWith(u'/')) {
        path.chop(1);
    }
    // Decoding after the cut keeps an encoded "%3F" or "%23" part of the name. The loaders' paths
    // hold nothing encoded, and skip the round trip through UTF-8.
    QString key = path.contains(u'%') ? QString::fromUtf8(QByteArray::fromPercentEncoding(path.toUtf8())) : path.toString();
    if (key.startsWith(u'/')) {
        key.remove(0, 1);
    }
    if (key.isEmpty()) {
        key = u"index.html"_s;
    }
    return key;
}

} // namespace

ResolvedPath resolvePath(QStringView requestPath, const std::function<bool(QStringView key)> &exists)
{
    const QString key = keyOfRequest(requestPath);
    if (exists(key)) {
        return {key, false};
    }
    const std::array fallbacks = {key + u".html"_s, key + u"/index.html"_s, u"index.html"_s};
    for (const QString &fallback : fallbacks) {
        if (exists(fallback)) {
            return {fallback, true};
        }
    }
    return {QString(), true};
}

} // namespace zarno
