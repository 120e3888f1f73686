#pragma once

#include <QQuickImageProvider>

namespace zarno {

class Bundle;

/**
 * @brief Serves the pictures of the bundle as "image://bundle/<path>".
 *
 * The id keeps the percent escapes of the URL ("%23" for a "#" in a file name) and is resolved like
 * every other request for a carried file: cut at "?" or "#", percent-decoded, looked up exactly.
 * A path that names no picture yields a null image (the miss goes to the error stream once).
 * SVG pictures are rendered at the requested size. Safe to call from the engine's loader threads.
 */
class BundleImageProvider : public QQuickImageProvider
{
public:
    /// The provider id the engine knows it by, the host part of "image://bundle/...".
    static constexpr QStringView providerId = u"bundle";

    explicit BundleImageProvider(const Bundle &bundle);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    const Bundle &m_bundle;
};

} // namespace zarno
