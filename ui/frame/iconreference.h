#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>

namespace zarno {

/**
 * @brief Reads icon references: "img:" and an absolute path names a picture of the bundle, any other
 * text a glyph of the Material Icons font, an empty text no icon.
 */
class IconReference : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// True for "img:/..." references.
    Q_INVOKABLE [[nodiscard]] static bool isPicture(const QString &reference);
    /// "image://bundle/<path>" for a picture reference, with "%", "#" and "?" of file names encoded; empty otherwise.
    Q_INVOKABLE [[nodiscard]] static QUrl pictureUrl(const QString &reference);
};

} // namespace zarno
