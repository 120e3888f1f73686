#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QFile;

namespace zarno {

/*
 * Pack format, version 1 (written by tools/packer; docs/pack-format.md has the rationale).
 * Every integer is little-endian; offsets count from the first byte of the pack.
 *
 *   offset 0    magic     8 bytes  "ZARNOPAK"
 *   offset 8    version   u32      1
 *   offset 12   count     u32      number of entries
 *   offset 16   index     count records of 24 bytes, in ascending byte order of their keys, no key twice:
 *                 +0   u32  key offset
 *                 +4   u32  key length   (UTF-8 bytes of the path without its leading "/")
 *                 +8   u64  data offset
 *                 +16  u32  data length  (bytes of the Brotli stream)
 *                 +20  u32  raw length   (bytes after decompression)
 *   then        keys      the key bytes, back to back, no terminators
 *   then        data      one Brotli stream per entry
 */

/// What a request path is answered with (see resolvePath()).
struct BundleAnswer {
    /// The key of the entry that answered.
    QString key;
    /// Its decompressed content.
    QByteArray content;
    /// The path as written named no entry: a fallback answered.
    bool missed = false;
};

/**
 * @brief Read-only view of a pack: a sorted index of paths, each with its Brotli-compressed content.
 *
 * Keys are paths without the leading "/" ("json/homecoming/index.json"), compared exactly.
 * The pack bytes are not copied: they must outlive the Bundle (embedded data or a mapped file).
 * All const members are safe to call from any thread.
 */
class Bundle
{
public:
    /// An invalid (empty) bundle when @p pack is not a well-formed pack.
    explicit Bundle(QByteArrayView pack);
    ~Bundle();
    Bundle(const Bundle &) = delete;
    Bundle &operator=(const Bundle &) = delete;

    /// Maps a pack file into memory; nullptr when it cannot be opened or is malformed.
    [[nodiscard]] static std::unique_ptr<Bundle> openFile(const QString &fileName);

    [[nodiscard]] bool isValid() const;
    [[nodiscard]] qsizetype count() const;
    [[nodiscard]] QStringList paths() const;
    [[nodiscard]] bool contains(QStringView key) const;

    /// Decompressed content of the entry stored under @p key; nothing when there is none
    /// or the entry does not decompress. The content's capacity leaves readableSlack bytes past its end.
    [[nodiscard]] std::optional<QByteArray> read(QStringView key) const;

    /// Bytes readable past the end of what read() returns: enough for a JSON parser that reads in
    /// blocks to take the content in place instead of copying it into a padded buffer first.
    static constexpr qsizetype readableSlack = 64;

    /**
     * Answers a request path ("/", "/json/x.json?v=1") by path resolution, falling back to the
     * start page. Each request whose path misses writes one line to stderr. Nothing only when
     * not even "index.html" is in the bundle (or the entry is corrupt).
     */
    [[nodiscard]] std::optional<BundleAnswer> answer(QStringView requestPath) const;

private:
    struct Entry;
    [[nodiscard]] const Entry *find(QStringView key) const;
    [[nodiscard]] std::optional<QByteArray> decompressed(const Entry &entry) const;

    QByteArrayView m_pack;
    std::unique_ptr<QFile> m_file;
    std::vector<Entry> m_entries;
};

/// Content type for a path by its extension; "application/octet-stream" when unknown.
[[nodiscard]] QString mimeTypeForPath(QStringView path);

} // namespace zarno
