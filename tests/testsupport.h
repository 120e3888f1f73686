#pragma once

// What many tests share: QStrings readable in failure messages, the sample build files, a store with
// the whole carried catalogue, and running the `zarno` tool.

#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "character/buildskeleton.h"

#include <QCoroTask>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
// Readable failure messages for QString comparisons.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace zarno::testing {

/// What one run of a program wrote and how it ended.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    [[nodiscard]] QString outText() const
    {
        return QString::fromUtf8(out);
    }
    [[nodiscard]] QString errText() const
    {
        return QString::fromUtf8(err);
    }
};

#ifdef ZARNO_SAMPLES_DIR
/// The real build files the tests read, by name.
inline QStringList sampleFiles()
{
    const QDir samples(QStringLiteral(ZARNO_SAMPLES_DIR));
    QStringList files;
    for (const QString &name : samples.entryList({QStringLiteral("*.mbd")}, QDir::Files, QDir::Name))
        files.append(samples.filePath(name));
    return files;
}
#endif

/** @brief A store over the carried pack with the whole catalogue loaded, as the desktop program loads it at start-up. */
class LoadedStore
{
public:
    LoadedStore()
        : m_bundle(Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE)))
        , m_source(*m_bundle)
        , m_store(m_source)
    {
        m_store.setFetchLoadType(1);
        QCoro::waitFor(fetchBuildLevels(m_store.build(), m_store.dataSource()));
        QCoro::waitFor(m_store.loadSequence().fetchDatabase());
    }

    [[nodiscard]] PlannerStore &store()
    {
        return m_store;
    }

private:
    std::unique_ptr<Bundle> m_bundle;
    DataSource m_source;
    PlannerStore m_store;
};

/** @brief A test suite that shares one LoadedStore, loaded before its first test. */
class LoadedStoreTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_loaded = std::make_unique<LoadedStore>();
    }
    static void TearDownTestSuite()
    {
        s_loaded.reset();
    }

    [[nodiscard]] static PlannerStore &store()
    {
        return s_loaded->store();
    }

private:
    static inline std::unique_ptr<LoadedStore> s_loaded;
};

#ifdef ZARNO_TOOL
/// Runs the built `zarno` with @p arguments as a user would; a run that does not end in time fails the test.
inline ToolRun runZarno(const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.start(QStringLiteral(ZARNO_TOOL), arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    EXPECT_TRUE(finished) << "zarno did not finish: " << qPrintable(arguments.join(u' '));
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "zarno crashed on " << qPrintable(arguments.join(u' '));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
#endif

} // namespace zarno::testing
