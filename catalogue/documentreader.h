#pragma once

#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace zarno {

class Bundle;

/// What one read of the data set yields: the document, or why there is none.
struct DocumentRead {
    QJsonDocument document;
    /// Empty when the read succeeded.
    QString error;
};

/**
 * Decompresses and parses the document that @p bundle answers for @p path, as DataSource::get() does
 * it on its worker. Pure and thread-safe.
 *
 * The whole text is validated. With @p members, only those members of the top-level object are turned
 * into the result (the loaders read a handful of the hundred-odd members of a power file); the document
 * must then be an object.
 */
[[nodiscard]] DocumentRead readDocument(const Bundle &bundle, const QString &path, const QStringList &members = {});

} // namespace zarno
