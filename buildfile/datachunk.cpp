/*
 * Reads and writes builds as text chunks framed in bars. Reading runs from readDataChunk() through
 * readHeader(), base64Lines(), Base64 decoding and decompress(); the collected lines, the decoded
 * bytes and the decompressed bytes are each compared with a length from the header. A failed step
 * ends the read with no JSON and a sentence saying what is wrong. Writing goes the other way in
 * writeDataChunk(): drop white space, compress, encode, then put the three lengths in front.
 */
#include "buildfile/datachunk.h"

#include "buildfile/mbdtext.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <QRegularExpression>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

constexpr QStringView chunkMarker = u"|MBD;";
constexpr QStringView hexMarker = u"MxDz;";

struct ChunkHeader {
    qsizetype bytes = 0;
    qsizetype compressedBytes = 0;
    qsizetype encodedBytes = 0;
    /// Where the Base64 lines start.
    qsizetype end = 0;
};

// Lengths beyond what a build file can be are refused before anything is allocated for them.
std::optional<qsizetype> lengthOf(const QString &digits)
{
    bool ok = false;
    const qlonglong length = digits.toLongLong(&ok);
    // Base64 takes 4 characters for 3 bytes, so an encoded length may exceed the text limit and
    // still belong to a build within it. readDataChunk() then holds the JSON length to the plain
    // limit.
    if (!ok || length > maximumMbdTextSize * 2)
        return std::nullopt;
    return qsizetype(length);
}

std::optional<ChunkHeader> readHeader(QStringView text, qsizetype start)
{
    static const QRegularExpression pattern(uR"(\|MBD;(\d{1,12});(\d{1,12});(\d{1,12});BASE64;\|)"_s);
    // The match must begin exactly at start, so a damaged header gives nullopt instead of a match
    // further on in the text.
    const QRegularExpressionMatch match = pattern.match(text, start, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<qsizetype> bytes = lengthOf(match.captured(1));
    const std::optional<qsizetype> compressed = lengthOf(match.captured(2));
    const std::optional<qsizetype> encoded = lengthOf(match.captured(3));
    if (!bytes || !compressed || !encoded)
        return std::nullopt;
    return ChunkHeader{*bytes, *compressed, *encoded, match.capturedEnd(0)};
}

// The text of the "|...|" lines after the header, up to the length the header gives. A post may put
// anything before or after the chunk, so the lines end at the first text that is no bar.
QByteArray base64Lines(QStringView text, qsizetype from, qsizetype wanted)
{
    QByteArray lines;
    qsizetype at = from;
    // With 100 characters wanted, lines of 67 and 33 end the loop, and a bar later in the post is
    // not read. Lines are taken whole, so a last line that is too long overshoots; the caller's
    // size check catches that.
    while (lines.size() < wanted) {
        while (at < text.size() && text[at].isSpace())
            ++at;
        if (at >= text.size() || text[at] != u'|')
            break;
        const qsizetype close = text.indexOf(u'|', at + 1);
        if (close < 0)
            break;
        lines += text.sliced(at + 1, close - at - 1).toLatin1();
        at = close + 1;
    }
    return lines;
}

QString decompressionError(BrotliDecoderResult result, qsizetype bytes)
{
    switch (result) {
    case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        return u"The data chunk's compressed build ends too early; part of the chunk is missing."_s;
    case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        return u"The data chunk decompresses to more than the %1 bytes its header gives."_s.arg(bytes);
    default:
        return u"The data chunk's compressed build is damaged: it is no Brotli stream."_s;
    }
}

DataChunkRead decompress(const QByteArray &compressed, qsizetype bytes)
{
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!decoder)
        return {std::nullopt, u"The data chunk cannot be decompressed: out of memory."_s};
    // One byte beyond the header's length tells a stream that holds more than the header says.
    QByteArray json(bytes + 1, Qt::Uninitialized);
    auto availableIn = size_t(compressed.size());
    const auto *nextIn = reinterpret_cast<const uint8_t *>(compressed.constData());
    auto availableOut = size_t(json.size());
    auto *nextOut = reinterpret_cast<uint8_t *>(json.data());
    // One call gets the whole input and the whole buffer, so any result but success is final. It
    // counts availableIn and availableOut down to the bytes left unread and unwritten.
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
    const qsizetype written = json.size() - qsizetype(availableOut);
    // For a header of 10 bytes the buffer has 11: a stream of 11 ends in success with the spare
    // byte filled, while a longer one stops with NEEDS_MORE_OUTPUT. Both get the same message.
    if (result == BROTLI_DECODER_RESULT_SUCCESS && written == bytes + 1)
        return {std::nullopt, decompressionError(BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT, bytes)};
    if (result != BROTLI_DECODER_RESULT_SUCCESS)
        return {std::nullopt, decompressionError(result, bytes)};
    if (availableIn != 0)
        return {std::nullopt, u"The data chunk holds %1 bytes after its compressed build."_s.arg(availableIn)};
    if (written != bytes)
        return {std::nullopt, u"The data chunk decompresses to %1 bytes, where its header gives %2."_s.arg(written).arg(bytes)};
    json.truncate(written);
    return {std::move(json), {}};
}

} // namespace

bool containsDataChunk(QStringView text)
{
    return text.contains(chunkMarker);
}

bool containsHexBuildCode(QStringView text)
{
    return text.contains(hexMarker);
}

DataChunkRead readDataChunk(QStringView text)
{
    const qsizetype start = text.indexOf(chunkMarker);
    if (start < 0)
        return {std::nullopt, u"The text holds no data chunk (a line starting \"|MBD;\")."_s};
    // Only the first marker is tried; a damaged first chunk is an error even if a sound one
    // follows.
    const std::optional<ChunkHeader> header = readHeader(text, start);
    if (!header) {
        return {std::nullopt, u"The data chunk's header is damaged: it reads \"|MBD;bytes;compressed bytes;encoded bytes;BASE64;|\" with three lengths."_s};
    }
    // This must come before decompress(), which allocates the header's length plus one byte.
    if (header->bytes > maximumMbdTextSize) {
        return {std::nullopt, u"The data chunk is too large: its build has %1 bytes, at most %2 are read."_s.arg(header->bytes).arg(maximumMbdTextSize)};
    }
    const QByteArray encoded = base64Lines(text, header->end, header->encodedBytes);
    if (encoded.size() != header->encodedBytes) {
        return {std::nullopt,
            u"The data chunk has %1 Base64 characters where its header gives %2; part of it may be missing."_s.arg(encoded.size()).arg(header->encodedBytes)};
    }
    // Without the abort option Qt skips characters that are not Base64, and damage would show only
    // as a wrong length, or not at all.
    const QByteArray::FromBase64Result compressed = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!compressed)
        return {std::nullopt, u"The data chunk's Base64 text is damaged: it holds characters or padding that Base64 does not."_s};
    if (compressed.decoded.size() != header->compressedBytes) {
        return {std::nullopt,
            u"The data chunk's compressed build has %1 bytes where its header gives %2."_s.arg(compressed.decoded.size()).arg(header->compressedBytes)};
    }
    return decompress(compressed.decoded, header->bytes);
}

QString writeDataChunk(const QByteArray &mbdText)
{
    // The build file's layout is two-space indents and line feeds; strings never hold a raw line
    // break, so dropping white space outside strings gives the compact text in the writer's order.
    QByteArray json;
    json.reserve(mbdText.size());
    bool inString = false;
    bool escaped = false;
    for (const char c : mbdText) {
        // After a backslash the next character is kept as it is, so an escaped quote does not end
        // the string. In "a\" b" the inner quote and the space both stay; only the last quote sets
        // inString to false.
        if (escaped) {
            escaped = false;
        } else if (inString) {
            escaped = c == '\\';
            inString = c != '"';
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        } else {
            inString = c == '"';
        }
        json += c;
    }

    // compressedSize goes in as the buffer's capacity and comes out as the bytes written, so the
    // truncation must follow the call.
    size_t compressedSize = BrotliEncoderMaxCompressedSize(size_t(json.size()));
    QByteArray compressed(qsizetype(compressedSize), Qt::Uninitialized);
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, size_t(json.size()),
            reinterpret_cast<const uint8_t *>(json.constData()), &compressedSize, reinterpret_cast<uint8_t *>(compressed.data())))
        return {};
    compressed.truncate(qsizetype(compressedSize));
    const QByteArray encoded = compressed.toBase64();

    // The first length is that of the compacted JSON, not of mbdText, since readDataChunk()
    // compares it with what it decompresses.
    QString chunk = u"|MBD;%1;%2;%3;BASE64;|\n"_s.arg(json.size()).arg(compressed.size()).arg(encoded.size());
    for (qsizetype at = 0; at < encoded.size(); at += dataChunkLineWidth)
        chunk += u'|' + QString::fromLatin1(encoded.sliced(at, std::min(dataChunkLineWidth, encoded.size() - at))) + u"|\n"_s;
    return chunk;
}

} // namespace zarno
