/*
 * Decides whether a text can be a build and extracts its JSON root object. mbdTextStep() only
 * sorts text by the markers it contains, while mbdJsonStep() unwraps a byte order mark or data
 * chunk and then parses. Both are plain functions without shared state, and a refusal comes back
 * as a value with its reason in the error text.
 */
#include "buildfile/mbdtext.h"

#include "buildfile/datachunk.h"

#include <QJsonDocument>
#include <QJsonParseError>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

MbdTextStep mbdTextStep(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype marker = trimmed.indexOf(u"MxDz;");
    if (marker >= 0) {
        QString data;
        // Line breaks, spaces and quoting signs that a post puts into the data fall away here. The
        // ranges are ASCII only, so an accented letter is dropped too.
        for (const QChar c : QStringView(trimmed).sliced(marker)) {
            const char16_t u = c.unicode();
            if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u';')
                data += c;
        }
        return {MbdTextStep::Mxd, data};
    }
    if (trimmed.contains(u"BuiltWith") || containsDataChunk(trimmed))
        return {MbdTextStep::Json, trimmed};
    return {MbdTextStep::Ignored, {}};
}

MbdJsonStep mbdJsonStep(const QByteArray &utf8)
{
    // Tested first, before the bytes are copied, decoded or searched for a chunk.
    if (utf8.size() > maximumMbdTextSize) {
        return {std::nullopt, u"The build text is too large: %1 bytes, at most %2 are read."_s.arg(utf8.size()).arg(maximumMbdTextSize)};
    }
    QByteArray json = utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8;
    // A JSON object is read as it is, whatever its texts hold; anything else may be a post around a chunk.
    QString prefix;
    if (!json.trimmed().startsWith('{')) {
        const QString text = QString::fromUtf8(json);
        if (containsDataChunk(text)) {
            DataChunkRead chunk = readDataChunk(text);
            if (!chunk.json)
                return {std::nullopt, chunk.error};
            // The JSON inside a chunk can carry a byte order mark of its own, which the parser
            // would reject.
            json = chunk.json->startsWith("\xEF\xBB\xBF") ? chunk.json->sliced(3) : *chunk.json;
            prefix = u"The data chunk holds no build: "_s;
        } else if (containsHexBuildCode(text)) {
            return {std::nullopt, hexBuildCodeMessage.toString()};
        }
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // After a chunk the offset counts in the unpacked JSON, not in the text the user supplied; the
    // prefix tells the two cases apart.
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, prefix + u"The build text is no JSON: %1 at offset %2."_s.arg(parseError.errorString()).arg(parseError.offset)};
    if (!document.isObject())
        return {std::nullopt, prefix + u"The build text is no JSON object."_s};
    QJsonObject build = document.object();
    if (build.isEmpty())
        return {std::nullopt, prefix + u"The build text is an empty JSON object."_s};
    return {std::move(build), {}};
}

} // namespace zarno
