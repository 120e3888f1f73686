/*
 * Parses a pack into a sorted index once, then answers lookups by binary search and decompresses
 * an entry anew on each read. The constructor checks the header and every index record before it
 * keeps anything, so the later methods use offsets and lengths without checking them again. Exact
 * lookups and request paths both go through find() and decompressed(); a request path is first
 * turned into a key by resolvePath(). Index entries are views into the pack bytes, which a bundle
 * opened from a file keeps mapped through its own QFile.
 */
#include "catalogue/bundle.h"

#include "catalogue/pathresolution.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <brotli/decode.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

using namespace Qt::StringLiterals;

namespace zarno {

namespace {

constexpr std::string_view packMagic = "ZARNOPAK";
constexpr quint32 packVersion = 1;
constexpr qsizetype headerSize = 16;
constexpr qsizetype recordSize = 24;
// A corrupt raw length must not turn into a huge allocation; no carried file comes near this.
constexpr quint32 maxRawLength = 256 * 1024 * 1024;

// Works at any offset, as qFromLittleEndian() has no alignment needs; the caller must have made
// sure that the bytes are there.
template<typename T>
T readLittleEndian(QByteArrayView pack, qsizetype offset)
{
    return qFromLittleEndian<T>(pack.data() + offset);
}

// Subtracts instead of adding, because offset + length could wrap around for a huge 64-bit offset.
// With 100 bytes, offset 90 and length 20 fail, since 20 > 100 - 90.
bool fitsIn(QByteArrayView pack, quint64 offset, quint64 length)
{
    const auto size = quint64(pack.size());
    return offset <= size && length <= size - offset;
}

} // namespace

// Both views point into the pack, so an entry is only usable while those bytes stay in place.
struct Bundle::Entry {
    std::string_view key;
    QByteArrayView data;
    quint32 rawLength = 0;
};

Bundle::Bundle(QByteArrayView pack)
{
    // The size test comes first, so that the magic, version and count are read from bytes that
    // exist.
    if (pack.size() < headerSize || std::string_view(pack.data(), packMagic.size()) != packMagic || readLittleEndian<quint32>(pack, 8) != packVersion) {
        return;
    }
    const auto count = readLittleEndian<quint32>(pack, 12);
    // Bounds the count before reserve() and the record reads rely on it: a pack of 64 bytes has
    // room for (64 - 16) / 24 = 2 records.
    if (quint64(count) > quint64(pack.size() - headerSize) / recordSize) {
        return;
    }

    // Filled locally, so that a bad record found halfway leaves the bundle invalid and empty
    // instead of partly indexed.
    std::vector<Entry> entries;
    entries.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype record = headerSize + qsizetype(i) * recordSize;
        const auto keyOffset = readLittleEndian<quint32>(pack, record);
        const auto keyLength = readLittleEndian<quint32>(pack, record + 4);
        const auto dataOffset = readLittleEndian<quint64>(pack, record + 8);
        const auto dataLength = readLittleEndian<quint32>(pack, record + 16);
        const auto rawLength = readLittleEndian<quint32>(pack, record + 20);
        if (!fitsIn(pack, keyOffset, keyLength) || !fitsIn(pack, dataOffset, dataLength) || rawLength > maxRawLength) {
            return;
        }
        const std::string_view key(pack.data() + keyOffset, keyLength);
        // Binary search needs strictly ascending keys.
        if (!entries.empty() && !(entries.back().key < key)) {
            return;
        }
        entries.push_back({key, pack.sliced(qsizetype(dataOffset), dataLength), rawLength});
    }
    m_pack = pack;
    m_entries = std::move(entries);
}

// Defined here, where Entry and QFile are complete types, as destroying the members requires.
Bundle::~Bundle() = default;

std::unique_ptr<Bundle> Bundle::openFile(const QString &fileName)
{
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    const uchar *mapped = file->map(0, file->size());
    if (!mapped) {
        return nullptr;
    }
    auto bundle = std::make_unique<Bundle>(QByteArrayView(mapped, file->size()));
    if (!bundle->isValid()) {
        return nullptr;
    }
    // Moving the pointer leaves the QFile itself in place, so the mapping lasts as long as the
    // bundle.
    bundle->m_file = std::move(file);
    return bundle;
}

bool Bundle::isValid() const
{
    // The constructor sets m_pack only after every check has passed; a well-formed pack with no
    // entries is therefore valid too.
    return !m_pack.isNull();
}

qsizetype Bundle::count() const
{
    return qsizetype(m_entries.size());
}

QStringList Bundle::paths() const
{
    QStringList result;
    result.reserve(count());
    for (const Entry &entry : m_entries) {
        result.append(QString::fromUtf8(entry.key.data(), qsizetype(entry.key.size())));
    }
    return result;
}

bool Bundle::contains(QStringView key) const
{
    return find(key) != nullptr;
}

const Bundle::Entry *Bundle::find(QStringView key) const
{
    const QByteArray utf8 = key.toUtf8();
    const std::string_view wanted(utf8.constData(), size_t(utf8.size()));
    // string_view compares bytes as unsigned values, the same order the constructor enforced, so
    // keys beyond ASCII are found as well.
    const auto it = std::ranges::lower_bound(m_entries, wanted, {}, &Entry::key);
    if (it == m_entries.end() || it->key != wanted) {
        return nullptr;
    }
    return &*it;
}

std::optional<QByteArray> Bundle::read(QStringView key) const
{
    const Entry *entry = find(key);
    if (!entry) {
        return std::nullopt;
    }
    return decompressed(*entry);
}

std::optional<QByteArray> Bundle::decompressed(const Entry &entry) const
{
    QByteArray content;
    // Reserving before resizing puts the slack into the capacity while the size stays the raw
    // length.
    content.reserve(entry.rawLength + readableSlack);
    content.resize(entry.rawLength);
    // Goes in as the room available and comes back as the bytes written; a stream that ends early
    // succeeds with a smaller number, hence the second test below.
    size_t decodedLength = entry.rawLength;
    const BrotliDecoderResult result = BrotliDecoderDecompress(
        size_t(entry.data.size()), reinterpret_cast<const uint8_t *>(entry.data.data()), &decodedLength, reinterpret_cast<uint8_t *>(content.data()));
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decodedLength != entry.rawLength) {
        return std::nullopt;
    }
    return content;
}

std::optional<BundleAnswer> Bundle::answer(QStringView requestPath) const
{
    // The entry of the key the path resolves to, found once.
    const Entry *entry = nullptr;
    // Each probe overwrites entry, so it reflects the last key tried and is null if that one was
    // absent.
    const ResolvedPath resolved = resolvePath(requestPath, [this, &entry](QStringView key) {
        entry = find(key);
        return entry != nullptr;
    });
    if (resolved.missed) {
        const QByteArray line = "zarno: not in bundle: " + requestPath.toUtf8() + '\n';
        std::fputs(line.constData(), stderr);
    }
    if (!entry) {
        return std::nullopt;
    }
    std::optional<QByteArray> content = decompressed(*entry);
    if (!content) {
        return std::nullopt;
    }
    return BundleAnswer{resolved.key, std::move(*content), resolved.missed};
}

QString mimeTypeForPath(QStringView path)
{
    // Only the last segment counts, so a dot in a directory name is no extension; without a "/",
    // lastIndexOf() gives -1 and the whole path is kept.
    const QStringView name = path.sliced(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) {
        return u"application/octet-stream"_s;
    }
    const QString extension = name.sliced(dot + 1).toString().toLower();
    static const QHash<QString, QString> types = {
        {u"html"_s, u"text/html"_s},
        {u"js"_s, u"text/javascript"_s},
        {u"css"_s, u"text/css"_s},
        {u"json"_s, u"application/json"_s},
        {u"png"_s, u"image/png"_s},
        {u"svg"_s, u"image/svg+xml"_s},
        {u"ico"_s, u"image/x-icon"_s},
        {u"ttf"_s, u"font/ttf"_s},
        {u"woff"_s, u"font/woff"_s},
        {u"woff2"_s, u"font/woff2"_s},
    };
    return types.value(extension, u"application/octet-stream"_s);
}

} // namespace zarno
