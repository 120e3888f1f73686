#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace zarno {

/// The bundle key that answers a request path.
struct ResolvedPath {
    /// Key of the entry that answers; empty when not even "index.html" exists.
    QString key;
    /// True when the path as written named no entry and a fallback answered (or nothing did).
    bool missed = false;
};

/**
 * Resolves the path of a request ("/json/x.json?v=2") to a bundle key.
 *
 * The path is cut at the first "?" or "#", loses one trailing "/", is percent-decoded (UTF-8) and
 * loses its leading "/"; nothing left means "index.html". The key is then looked up exactly (letter
 * case counts), then with ".html" appended, then with "/index.html" appended, and last "index.html"
 * itself, so that every request ends at the start page at the latest.
 */
[[nodiscard]] ResolvedPath resolvePath(QStringView requestPath, const std::function<bool(QStringView key)> &exists);

} // namespace zarno
