// Kills a running planner (SIGKILL) once it holds a build, then starts another on the same state
// folder: it must bring the build back, and its undo steps. And a state file that is no session must
// not stop a start.

#include "appstate/plannerstore.h"
#include "appstate/sessionkeeper.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "document/buildhistory.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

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

QString stateFolder(const QString &home)
{
    return home + u"/data/ZarnoPlanner"_s;
}

QString stateFile(const QString &home)
{
    return stateFolder(home) + u"/session.json"_s;
}

/** @brief A planner in the test's own process, its catalogue loaded as at the program's start. */
struct PlannerInProcess {
    PlannerInProcess()
        : bundle(zarno::Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE)))
        , source(*bundle)
        , store(source)
    {
        store.setFetchLoadType(1);
        QCoro::waitFor(fetchBuildLevels(store.build(), store.dataSource()));
        QCoro::waitFor(store.loadSequence().fetchDatabase());
        store.history()->reset();
    }
    QString exported()
    {
        store.createMBDObject();
        return store.mbdText();
    }
    /// Brings back the session kept in @p folder, as the program does at its start.
    void restore(const QString &folder)
    {
        zarno::SessionKeeper keeper(store, folder);
        QCoro::waitFor(keeper.restore());
    }

    std::unique_ptr<zarno::Bundle> bundle;
    zarno::DataSource source;
    zarno::PlannerStore store;
};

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
    EXPECT_TRUE(output.contains(u"(Undo Open Scrapper - Dark-Shield.mbd, 1 steps back)"_s)) << output.toStdString();
}

TEST(SessionRestore, AKilledPlannersUndoStepsComeBackWithTheirLabels)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    PlannerInProcess here;
    const QString empty = here.exported();
    {
        Planner first(home.path(), {QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd")});
        first.outputUntil(u"enhancements="_s);
        ASSERT_TRUE(waitForFileHolding(stateFile(home.path()), "Open Scrapper - Dark-Shield.mbd"));
        first.kill();
    }

    // Restarted here: the import is one step back.
    here.restore(stateFolder(home.path()));
    const QString opened = here.exported();
    ASSERT_TRUE(opened.contains(u"Class_Scrapper"_s));
    EXPECT_EQ(here.store.history()->undoText(), u"Undo Open Scrapper - Dark-Shield.mbd"_s);
    here.store.undo();
    EXPECT_EQ(here.exported(), empty);
    here.store.redo();
    ASSERT_EQ(here.exported(), opened);

    // An edit on top, kept and brought back by a planner that is killed in turn.
    {
        zarno::SessionKeeper keeper(here.store, stateFolder(home.path()));
        keeper.startKeeping();
        zarno::Power *removed = here.store.build().buildSlots.at(0)->power();
        here.store.removePowerFromBuild(removed);
        ASSERT_TRUE(keeper.flush());
    }
    const QString undoText = here.store.history()->undoText();
    const QString edited = here.exported();
    ASSERT_NE(edited, opened);
    {
        Planner second(home.path(), {});
        const QString output = second.outputUntil(u"steps back)"_s);
        EXPECT_TRUE(output.contains(u"(%1, 2 steps back)"_s.arg(undoText))) << undoText.toStdString() << "\n" << output.toStdString();
        second.kill();
    }
    here.restore(stateFolder(home.path()));
    EXPECT_EQ(here.exported(), edited);
    EXPECT_EQ(here.store.history()->undoText(), undoText);
    here.store.undo();
    EXPECT_EQ(here.exported(), opened);
    here.store.undo();
    EXPECT_EQ(here.exported(), empty);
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
