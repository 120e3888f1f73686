#include "catalogue/datasource.h"

#include "catalogue/bundle.h"

#include <QCoroFuture>
#include <QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

struct ReadResult {
    QJsonDocument document;
    QString error;
};

ReadResult readDocument(const Bundle &bundle, const QString &path)
{
    const std::optional<BundleAnswer> answer = bundle.answer(path);
    if (!answer || answer->missed)
        return {{}, u"no such file"_s};
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(answer->content, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {{}, u"not a JSON document: "_s + parseError.errorString()};
    return {std::move(document), {}};
}

} // namespace

DataSourceError::DataSourceError(const QString &path, const QString &reason)
    : std::runtime_error((path + u": "_s + reason).toStdString())
    , m_path(path)
{
}

DataSource::DataSource(const Bundle &bundle, QObject *parent)
    : QObject(parent)
    , m_bundle(bundle)
{
    // The GUI thread works on what the worker has read; one worker keeps the second core busy.
    m_workers.setMaxThreadCount(1);
}

DataSource::~DataSource()
{
    m_workers.waitForDone();
}

QCoro::Task<QJsonDocument> DataSource::get(QString path)
{
    ++m_readCount;
    QFuture<ReadResult> future = QtConcurrent::run(&m_workers, readDocument, std::cref(m_bundle), path);
    ReadResult result = co_await future;
    if (!result.error.isEmpty())
        throw DataSourceError(path, result.error);
    co_return std::move(result.document);
}

} // namespace zarno
