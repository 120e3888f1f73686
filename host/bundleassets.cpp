/*
 * Loads the carried fonts and the application icon from the bundle. Reading the fonts runs on
 * worker threads and yields one result per key, in key order; registration walks the same key
 * list, so an index names the same font in both. A font or icon that fails is logged and skipped,
 * and the loop goes on with the rest.
 */
#include "host/bundleassets.h"

#include "catalogue/bundle.h"
#include "host/logging.h"

#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QtConcurrent/QtConcurrentMap>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

constexpr std::array<QStringView, 7> fontKeys = {
    u"assets/fonts/Roboto-Thin.ttf",
    u"assets/fonts/Roboto-Light.ttf",
    u"assets/fonts/Roboto-Regular.ttf",
    u"assets/fonts/Roboto-Medium.ttf",
    u"assets/fonts/Roboto-Bold.ttf",
    u"assets/fonts/Roboto-Black.ttf",
    u"assets/fonts/MaterialIcons-Regular.ttf",
};

} // namespace

QFuture<std::optional<QByteArray>> readBundleFonts(const Bundle &bundle)
{
    // The lambda holds a reference, so the bundle must outlive the reading.
    return QtConcurrent::mapped(fontKeys, [&bundle](QStringView key) {
        return bundle.read(key);
    });
}

bool registerBundleFonts(const QFuture<std::optional<QByteArray>> &fonts)
{
    bool allLoaded = true;
    for (qsizetype i = 0; i < qsizetype(fontKeys.size()); ++i) {
        // This blocks until the result is ready, so registration may be called while fonts are
        // still being read.
        const std::optional<QByteArray> font = fonts.resultAt(int(i));
        if (!font || QFontDatabase::addApplicationFontFromData(*font) < 0) {
            qCCritical(uiLog).noquote() << u"The carried font %1 could not be loaded"_s.arg(fontKeys.at(size_t(i)));
            allLoaded = false;
        }
    }
    return allLoaded;
}

bool loadBundleFonts(const Bundle &bundle)
{
    return registerBundleFonts(readBundleFonts(bundle));
}

QIcon applicationIcon(const Bundle &bundle)
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        // Both places are filled by the one argument: 16 gives icons/favicon-16x16.png.
        const QString key = u"icons/favicon-%1x%1.png"_s.arg(size);
        const std::optional<QByteArray> png = bundle.read(key);
        QPixmap pixmap;
        if (png && pixmap.loadFromData(*png, "PNG"))
            icon.addPixmap(pixmap);
        else
            qCWarning(uiLog).noquote() << u"The carried icon %1 could not be loaded"_s.arg(key);
    }
    return icon;
}

} // namespace zarno
