#pragma once

// Helpers of the tests that run catalogue loads: packs, running a task to its end, the console.

#include "catalogue/bundle.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogueloader.h"
#include "catalogue/datasource.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QString>

#include <exception>
#include <memory>

namespace zarno::testing {

/// A pack file opened once per test program; data sources keep referring to it.
inline const Bundle &openPack(const QString &fileName)
{
    static QMap<QString, std::shared_ptr<Bundle>> opened;
    std::shared_ptr<Bundle> &bundle = opened[fileName];
    if (!bundle) {
        std::unique_ptr<Bundle> file = Bundle::openFile(fileName);
        bundle = file ? std::shared_ptr<Bundle>(std::move(file)) : std::make_shared<Bundle>(QByteArrayView());
    }
    return *bundle;
}

/// The pack of the data set the program carries.
inline const Bundle &carriedPack()
{
    return openPack(QStringLiteral(ZARNO_PACK_FILE));
}

#ifdef ZARNO_CATALOGUE_FIXTURE_PACKS
/// One of the small fixture packs made from tests/fixtures/catalogue ("complete", "no_boost_table", ...).
inline const Bundle &fixturePack(const QString &name)
{
    return openPack(QStringLiteral(ZARNO_CATALOGUE_FIXTURE_PACKS "/") + name + QStringLiteral(".pack"));
}
#endif

/// A catalogue with a data source over @p pack and the loaders; `storeLoadMode` stands for the store's mode.
struct LoadingCatalogue {
    explicit LoadingCatalogue(const Bundle &pack)
        : source(pack)
        , loader(catalogue, source, [this] {
            return storeLoadMode;
        })
    {
        QObject::connect(&source, &DataSource::readRequested, &source, [this](const QString &path) {
            reads.append(path);
        });
    }

    DataSource source;
    Catalogue catalogue;
    int storeLoadMode = 1;
    CatalogueLoader loader;
    /// Every path read so far, in order.
    QStringList reads;
};

/// The first record of @p list labelled @p label, or nullptr.
template<typename Record>
Record *labelled(const RecordList<Record> &list, const QString &label)
{
    for (Record *record : list) {
        if (record->label() == label)
            return record;
    }
    return nullptr;
}

/// The labels of @p list, in order.
template<typename Record>
QStringList labels(const RecordList<Record> &list)
{
    QStringList labels;
    for (const Record *record : list)
        labels.append(record->label());
    return labels;
}

/// How a task ended: its failure's message, or none.
struct Outcome {
    bool failed = false;
    QString failure;
};

/// Runs @p task to its end in a local event loop and catches what it throws.
inline Outcome runToEnd(QCoro::Task<> task)
{
    return QCoro::waitFor([](QCoro::Task<> running) -> QCoro::Task<Outcome> {
        try {
            co_await running;
        } catch (const std::exception &error) {
            co_return Outcome{true, QString::fromUtf8(error.what())};
        }
        co_return Outcome{};
    }(std::move(task)));
}

/// Runs @p task, which must not throw, to its end and answers its result.
template<typename T>
T resultOf(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

/// Collects the debug console's lines while it lives.
class ConsoleCapture
{
public:
    struct Line {
        QtMsgType type;
        QString category;
        QString text;
    };

    ConsoleCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            lines().append({type, QString::fromUtf8(context.category ? context.category : ""), text});
        });
    }
    ~ConsoleCapture()
    {
        qInstallMessageHandler(m_previous);
    }
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    static QList<Line> &lines()
    {
        static QList<Line> captured;
        return captured;
    }

    /// The texts of the lines written to @p category.
    [[nodiscard]] static QStringList texts(const QString &category = QStringLiteral("zarno.catalogue"))
    {
        QStringList texts;
        for (const Line &line : lines()) {
            if (line.category == category)
                texts.append(line.text);
        }
        return texts;
    }

private:
    QtMessageHandler m_previous;
};

} // namespace zarno::testing
