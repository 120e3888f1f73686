#pragma once

#include <QCoroTask>
#include <QJsonDocument>
#include <QObject>
#include <QThreadPool>

#include <stdexcept>

namespace zarno {

class Bundle;

/** @brief A read of the data set that failed: no such file, or not a JSON document. */
class DataSourceError : public std::runtime_error
{
public:
    DataSourceError(const QString &path, const QString &reason);

    [[nodiscard]] QString path() const
    {
        return m_path;
    }

private:
    QString m_path;
};

/**
 * @brief The one read of the data set.
 *
 * get() decompresses and parses on a worker thread and completes later on the thread that awaits it
 * (the GUI thread). Paths are used exactly as passed and resolved as the host resolves them, so a
 * missing file yields the start page, which is no JSON and fails.
 */
class DataSource : public QObject
{
    Q_OBJECT

public:
    explicit DataSource(const Bundle &bundle, QObject *parent = nullptr);
    ~DataSource() override;

    /// The parsed document at @p path; throws DataSourceError when there is none.
    [[nodiscard]] QCoro::Task<QJsonDocument> get(QString path);

    /// Reads made so far, failed ones included.
    [[nodiscard]] int readCount() const
    {
        return m_readCount;
    }

    [[nodiscard]] const Bundle &bundle() const
    {
        return m_bundle;
    }

private:
    const Bundle &m_bundle;
    QThreadPool m_workers;
    int m_readCount = 0;
};

} // namespace zarno
