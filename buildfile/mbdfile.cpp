#include "buildfile/mbdfile.h"

#include "buildfile/mbdtext.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// A plain path, as the host's open dialog answers it, reaches the entry as a URL without a scheme,
// split at "?" and "#"; put together again, it is the path ("C:" reads as a one-letter scheme).
QString localPathOf(const QUrl &file)
{
    if (file.isLocalFile())
        return file.toLocalFile();
    if (file.scheme().size() > 1 || !file.host().isEmpty())
        return {};
    QString path = file.path(QUrl::FullyDecoded);
    if (file.hasQuery())
        path += u'?' + file.query(QUrl::FullyDecoded);
    if (file.hasFragment())
        path += u'#' + file.fragment(QUrl::FullyDecoded);
    return file.scheme().isEmpty() ? path : file.scheme() + u':' + path;
}

} // namespace

BuildFileContent readBuildFile(const QUrl &file)
{
    const QString path = localPathOf(file);
    if (path.isEmpty())
        return {std::nullopt, path, u"cannot read %1: only files on this computer can be opened"_s.arg(file.toDisplayString())};
    QFile reader(path);
    if (!reader.open(QIODevice::ReadOnly))
        return {std::nullopt, path, u"cannot read %1: %2"_s.arg(path, reader.errorString())};
    // One byte beyond the limit tells a file that is too large, also where the size is not known
    // beforehand (a pipe, a device).
    QByteArray content = reader.read(maximumMbdTextSize + 1);
    if (content.isEmpty() && reader.error() != QFileDevice::NoError)
        return {std::nullopt, path, u"cannot read %1: %2"_s.arg(path, reader.errorString())};
    if (content.size() > maximumMbdTextSize)
        return {std::nullopt, path, u"%1 is too large for a build file (more than %2 MiB)"_s.arg(path).arg(maximumMbdTextSize / (qsizetype(1024) * 1024))};
    return {std::move(content), path, {}};
}

} // namespace zarno
