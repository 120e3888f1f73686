// Kills a running planner (SIGKILL) once it holds a build, then starts another on the same state
// folder: it must bring the build back. And a state file that is no session must not stop a start.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/** @brief A planner offscreen whose user folders are a test's own. */
class Planner
{
public:
    Planner(const QString &home, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"QT_LOGGING_RULES"_s, u"zarno.*.debug=false"_s);
        environment.insert(u"HOME"_s, home);
        environment.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(ZARNO_PLANNER), arguments);
        m_process.waitForStarted();
    }
    ~Planner()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Planner(const Planner &) = delete;
    Planner &operator=(const Planner &) = delete;

    /// Everything written to the error stream once it holds @p awaited, or a minute passed.
    QString outputUntil(const QString &awaited)
    {
        const QDeadlineTimer deadline(60000);
        while (!m_output.contains(awaited) && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(500);
            m_output += QString::fromUtf8(m_process.readAllStandardError());
        }
        return m_output;
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QString m_output;
};

QString stateFile(const QString &home)
{
    return home + u"/data/ZarnoPlanner/session.json"_s;
}

/// Waits until the file at @p path holds @p text; false after ten seconds.
bool waitForFileHolding(const QString &path, const QByteArray &text)
{
    const QDeadlineTimer deadline(10000);
    const auto holds = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
    };
    while (!holds() && !deadline.hasExpired())
        QThread::msleep(100);
    return holds();
}

TEST(SessionRestore, AKilledPlannersBuildComesBackAtTheNextStart)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QString placed;
    {
        Planner first(home.path(), {QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd")});
        const QString output = first.outputUntil(u"enhancements="_s);
        const QRegularExpressionMatch opened = QRegularExpression(u"opened: (powers=40 slots=\\d+)"_s).match(output);
        ASSERT_TRUE(opened.hasMatch()) << output.toStdString();
        placed = opened.captured(1);
        // The build is kept within two seconds of its change.
        ASSERT_TRUE(waitForFileHolding(stateFile(home.path()), "Class_Scrapper"));
        first.kill();
    }
    Planner second(home.path(), {});
    const QString output = second.outputUntil(u"Restored the build you were working on: powers="_s);
    EXPECT_TRUE(output.contains(u"Restored the build you were working on: "_s + placed)) << placed.toStdString() << "\n" << output.toStdString();
}

TEST(SessionRestore, AnUnreadableStateFileIsSetAsideAndThePlannerStarts)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.path() + u"/data/ZarnoPlanner"_s));
    QFile state(stateFile(home.path()));
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    // Cut off in the middle, as a disk that filled up would leave it.
    state.write(R"({"format": 1, "build": )");
    state.close();

    Planner planner(home.path(), {});
    const QString output = planner.outputUntil(u"Starting with a new build"_s);
    EXPECT_TRUE(output.contains(u"could not be brought back"_s)) << output.toStdString();
    EXPECT_FALSE(output.contains(u"Restored the build"_s)) << output.toStdString();
    EXPECT_FALSE(QFile::exists(stateFile(home.path())));
    const QStringList aside = QDir(home.path() + u"/data/ZarnoPlanner"_s).entryList({u"session.json.unreadable-*"_s});
    EXPECT_EQ(aside.size(), 1);
}

} // namespace
