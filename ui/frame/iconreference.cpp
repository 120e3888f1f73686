#include "ui/frame/iconreference.h"

#include "host/bundleimageprovider.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {
constexpr QStringView picturePrefix = u"img:";
}

bool IconReference::isPicture(const QString &reference)
{
    return reference.startsWith(picturePrefix);
}

QUrl IconReference::pictureUrl(const QString &reference)
{
    if (!isPicture(reference))
        return {};
    QString path = reference.sliced(picturePrefix.size());
    if (!path.startsWith(u'/'))
        path.prepend(u'/');
    QUrl url;
    url.setScheme(u"image"_s);
    url.setHost(BundleImageProvider::providerId.toString());
    // Decoded mode takes the path literally: a "%" or "#" in a file name is encoded, not interpreted.
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

} // namespace zarno
