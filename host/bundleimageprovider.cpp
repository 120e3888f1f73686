/*
 * Looks an image id up in the bundle, decodes what it finds and returns the picture at the size
 * asked for. The target size is worked out from the picture's own size and set before decoding, so
 * the reader does the scaling.
 */
#include "host/bundleimageprovider.h"

#include "catalogue/bundle.h"
#include "host/logging.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// Scales the picture's own size to the requested one; a requested 0 in one dimension keeps the aspect.
QSize targetSize(const QSize &natural, const QSize &requested)
{
    if (!natural.isValid() || (requested.width() <= 0 && requested.height() <= 0))
        return natural;
    if (requested.width() > 0 && requested.height() > 0)
        return requested;
    // A 64 by 32 picture asked for at width 16 becomes 16 by 8; qMax keeps a very flat one from
    // ending at height 0.
    if (requested.width() > 0)
        return {requested.width(), qMax(1, natural.height() * requested.width() / natural.width())};
    return {qMax(1, natural.width() * requested.height() / natural.height()), requested.height()};
}

} // namespace

BundleImageProvider::BundleImageProvider(const Bundle &bundle)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_bundle(bundle)
{
}

QImage BundleImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const std::optional<BundleAnswer> answer = m_bundle.answer(QString(u'/' + id));
    // A miss falls back to the start page, which is no picture.
    if (!answer || answer->missed)
        return {};

    QByteArray content = answer->content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    // The format comes from the key's extension in lower case, so a key ending in .PNG is read as
    // png.
    const QByteArray format = answer->key.section(u'.', -1).toLower().toLatin1();
    QImageReader reader(&buffer, format);
    const QSize natural = reader.size();
    reader.setScaledSize(targetSize(natural, requestedSize));
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(uiLog).noquote() << u"The picture %1 could not be decoded: %2"_s.arg(answer->key, reader.errorString());
        return {};
    }
    // The caller gets the unscaled size; the decoded image's size stands in only when the reader
    // could not tell it beforehand.
    if (size)
        *size = natural.isValid() ? natural : image.size();
    return image;
}

} // namespace zarno
