/*
 * Compresses the inputs in parallel and writes them as one file: header, fixed-size records, keys,
 * then the compressed data. compressEntry does all the work for one input on a pool thread and
 * reports through its result, so writePack alone decides whether to go on. Records, keys and data
 * follow the order of the inputs, and offsets are worked out before anything is written. The
 * output file is opened only after each entry has succeeded.
 */
#include "packwriter.h"

#include "condensedjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent>
#include <QtEndian>

#include <brotli/encode.h>
#include <simdjson.h>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace zarno::pack {

namespace {

constexpr QByteArrayView packMagic = "ZARNOPAK";
constexpr quint32 packVersion = 1;
// Eight bytes of magic, four of version and four of entry count.
constexpr qint64 headerSize = 16;
// Key offset 4, key length 4, data offset 8, compressed length 4 and raw length 4 bytes; this must
// change together with the record loop in writePack.
constexpr qint64 recordSize = 24;

// A non-empty error means the data must not be used; a note goes with a usable entry.
struct CompressedEntry {
    QByteArray data;
    qint64 rawLength = 0;
    QString error;
    QString note;
};

// The key is lowered before the comparison, so ".PNG" counts as ".png", and the suffix itself must
// be given in lower case.
bool hasSuffix(const QByteArray &key, const char *suffix)
{
    return key.toLower().endsWith(suffix);
}

BrotliEncoderMode modeFor(const QByteArray &key)
{
    for (const char *suffix : {".json", ".html", ".js", ".css", ".svg", ".txt"}) {
        if (hasSuffix(key, suffix)) {
            return BROTLI_MODE_TEXT;
        }
    }
    for (const char *suffix : {".ttf", ".otf", ".woff", ".woff2"}) {
        if (hasSuffix(key, suffix)) {
            return BROTLI_MODE_FONT;
        }
    }
    return BROTLI_MODE_GENERIC;
}

// PNG data is deflate-compressed already: a slow search finds nothing in it, a fast one as little.
int qualityFor(const QByteArray &key, int quality)
{
    constexpr int quickQuality = 5;
    // The minimum only ever lowers: 11 becomes 5 for a PNG, while a requested 3 stays 3.
    return hasSuffix(key, ".png") ? std::min(quality, quickQuality) : quality;
}

// Only documents that parse are minified: a broken one (a test fixture, say) goes in unchanged.
std::optional<QByteArray> minifiedJson(const QByteArray &json)
{
    thread_local simdjson::dom::parser parser;
    const simdjson::padded_string padded(json.constData(), size_t(json.size()));
    // Minifying strips white space without fully validating the text, so the parse is what tells
    // valid JSON from broken.
    if (parser.parse(padded).error() != simdjson::SUCCESS) {
        return std::nullopt;
    }
    // Minified text is never longer than its source, so the source size is room enough.
    QByteArray minified(json.size(), Qt::Uninitialized);
    size_t minifiedLength = 0;
    if (simdjson::minify(json.constData(), size_t(json.size()), minified.data(), minifiedLength) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    minified.truncate(qsizetype(minifiedLength));
    return minified;
}

// Every entry is compressed on its own, so a window beyond its size buys nothing but setup time.
int windowBitsFor(qsizetype size)
{
    int bits = BROTLI_MIN_WINDOW_BITS;
    // A Brotli window of n bits reaches back 2^n - 16 bytes. For 5000 bytes, 12 bits give 4080,
    // too few, and 13 give 8176, so the result is 13.
    while (bits < BROTLI_MAX_WINDOW_BITS && (qsizetype(1) << bits) - 16 < size) {
        ++bits;
    }
    return bits;
}

// One input with the rules that condense it, if any.
struct EntryJob {
    // Both pointers borrow from writePack's arguments, which stay alive until the blocking map
    // returns.
    const PackInput *input = nullptr;
    const MemberRules *condensation = nullptr;
};

CompressedEntry compressEntry(const EntryJob &job, int quality)
{
    const PackInput &input = *job.input;
    CompressedEntry entry;
    QFile file(input.sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        entry.error = u"cannot read %1: %2"_s.arg(input.sourcePath, file.errorString());
        return entry;
    }
    QByteArray content = file.readAll();
    if (hasSuffix(input.key, ".json")) {
        std::optional<QByteArray> minified = minifiedJson(content);
        if (!minified) {
            // A document that does not parse is stored unchanged even when rules apply to it, with
            // a note and no error.
            entry.note = u"%1 is not valid JSON, stored as it is"_s.arg(input.sourcePath);
        } else if (!job.condensation) {
            content = std::move(*minified);
        } else if (std::optional<QByteArray> condensed = condensedJson(*minified, *job.condensation)) {
            content = std::move(*condensed);
        } else {
            // Rules that apply to a valid document must be able to condense it, so a root array,
            // for one, fails the pack.
            entry.error = u"%1 is no JSON object to condense"_s.arg(input.sourcePath);
            return entry;
        }
    }
    // The record holds the raw length in 32 bits.
    if (content.size() > std::numeric_limits<quint32>::max()) {
        entry.error = u"%1 is too large for a pack entry"_s.arg(input.sourcePath);
        return entry;
    }

    size_t compressedLength = BrotliEncoderMaxCompressedSize(size_t(content.size()));
    entry.data.resize(qsizetype(compressedLength));
    // compressedLength goes in as the buffer's capacity and comes out as the bytes written, to
    // which the data is then cut.
    if (!BrotliEncoderCompress(qualityFor(input.key, quality), windowBitsFor(content.size()), modeFor(input.key), size_t(content.size()),
            reinterpret_cast<const uint8_t *>(content.constData()), &compressedLength, reinterpret_cast<uint8_t *>(entry.data.data()))) {
        entry.error = u"cannot compress %1"_s.arg(input.sourcePath);
        return entry;
    }
    entry.data.truncate(qsizetype(compressedLength));
    entry.rawLength = content.size();
    return entry;
}

// Keeps only the low 32 bits, so the value's range has to be settled by the caller.
void appendLittleEndian32(QByteArray &out, quint64 value)
{
    char bytes[4];
    qToLittleEndian(quint32(value), bytes);
    out.append(bytes, sizeof bytes);
}

void appendLittleEndian64(QByteArray &out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof bytes);
}

} // namespace

PackResult writePack(const QList<PackInput> &inputs, const QString &outputPath, int quality, const std::vector<MemberRules> &condensations)
{
    PackResult result;
    // The rules are matched here, on one thread: a QRegularExpression is only reentrant.
    QList<EntryJob> jobs;
    jobs.reserve(inputs.size());
    for (const PackInput &input : inputs) {
        // The first rules that apply win; later ones are not combined with them.
        const auto condensation = std::ranges::find_if(condensations, [&input](const MemberRules &rules) {
            return rules.appliesTo(input.key);
        });
        jobs.append({&input, condensation == condensations.end() ? nullptr : &*condensation});
    }
    // The results come back in the order of the jobs whichever thread finishes first, so entry i
    // belongs to input i below.
    const QList<CompressedEntry> compressed = QtConcurrent::blockingMapped(jobs, [quality](const EntryJob &job) {
        return compressEntry(job, quality);
    });

    qint64 keysSize = 0;
    for (const PackInput &input : inputs) {
        keysSize += input.key.size();
    }
    for (const CompressedEntry &entry : compressed) {
        if (!entry.error.isEmpty()) {
            result.errors.append(entry.error);
        }
        if (!entry.note.isEmpty()) {
            result.notes.append(entry.note);
        }
    }
    // All entries are looked at before stopping, so one run names each input that failed.
    if (!result.errors.isEmpty()) {
        return result;
    }

    QByteArray head;
    head.append(packMagic);
    appendLittleEndian32(head, packVersion);
    appendLittleEndian32(head, quint64(inputs.size()));
    // With two keys of 3 and 5 bytes, the keys start at 16 + 48 = 64, the second at 67, and the
    // data at 72.
    qint64 keyOffset = headerSize + recordSize * inputs.size();
    qint64 dataOffset = keyOffset + keysSize;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const CompressedEntry &entry = compressed.at(i);
        appendLittleEndian32(head, quint64(keyOffset));
        appendLittleEndian32(head, quint64(inputs.at(i).key.size()));
        appendLittleEndian64(head, quint64(dataOffset));
        appendLittleEndian32(head, quint64(entry.data.size()));
        appendLittleEndian32(head, quint64(entry.rawLength));
        keyOffset += inputs.at(i).key.size();
        dataOffset += entry.data.size();
        result.statistics.rawBytes += entry.rawLength;
    }
    // After the loop keyOffset is the end of the last key, so this one check covers all the key
    // offsets in the records.
    if (keyOffset > std::numeric_limits<quint32>::max()) {
        result.errors.append(u"the keys do not fit the pack's 32-bit key offsets"_s);
        return result;
    }
    for (const PackInput &input : inputs) {
        head.append(input.key);
    }

    // Build systems other than Ninja leave the output's folder for the command to create.
    const QString outputFolder = QFileInfo(outputPath).absolutePath();
    if (!QDir().mkpath(outputFolder)) {
        result.errors.append(u"cannot create the folder %1"_s.arg(outputFolder));
        return result;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves an earlier pack as it was.
    QSaveFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly)) {
        result.errors.append(u"cannot write %1: %2"_s.arg(outputPath, out.errorString()));
        return result;
    }
    out.write(head);
    for (const CompressedEntry &entry : compressed) {
        out.write(entry.data);
    }
    // A failed write is remembered by QSaveFile and makes the commit fail, so this result covers
    // the writes above too.
    if (!out.commit()) {
        result.errors.append(u"cannot write %1: %2"_s.arg(outputPath, out.errorString()));
        return result;
    }
    result.statistics.entries = inputs.size();
    // dataOffset has moved past the last entry by now, which makes it the size of the whole file.
    result.statistics.packBytes = dataOffset;
    return result;
}

} // namespace zarno::pack
