// Starts the planner offscreen with a build file as its argument, as a file manager's "Open with" does.

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Runs zarno-planner on @p file until its error stream holds @p awaited (or a minute passes) and
/// gives back all it wrote there.
QString plannerOutputUntil(const QString &file, const QString &awaited)
{
    QProcess planner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_LOGGING_RULES"_s, u"zarno.*.debug=false"_s);
    // The build it opens is kept in the state folder, which must not be the user's.
    const QTemporaryDir state;
    environment.insert(u"XDG_DATA_HOME"_s, state.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, state.path());
    planner.setProcessEnvironment(environment);
    planner.start(QStringLiteral(ZARNO_PLANNER), {file});
    if (!planner.waitForStarted())
        return planner.errorString();
    QString output;
    const QDeadlineTimer deadline(60000);
    while (!output.contains(awaited) && !deadline.hasExpired() && planner.state() == QProcess::Running) {
        planner.waitForReadyRead(500);
        output += QString::fromUtf8(planner.readAllStandardError());
    }
    planner.kill();
    planner.waitForFinished();
    return output + QString::fromUtf8(planner.readAllStandardError());
}

TEST(StartupBuildFile, ASampleNamedOnTheCommandLineIsPlaced)
{
    const QString output = plannerOutputUntil(QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd"), u"opened: powers="_s);
    // 31 picks and inherent powers, five incarnates and four accolades.
    EXPECT_TRUE(output.contains(u"opened: powers=40 "_s)) << output.toStdString();
}

TEST(StartupBuildFile, AFileThatIsNoBuildIsNotifiedAndLeavesTheBuildEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile text(dir.filePath(u"notes.mbd"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("These are no build notes.\n");
    text.close();

    for (const QString &file : {dir.filePath(u"missing.mbd"_s), text.fileName()}) {
        const QString output = plannerOutputUntil(file, u"not opened"_s);
        EXPECT_TRUE(output.contains(u"negative: Build file not loaded: "_s)) << output.toStdString();
        EXPECT_FALSE(output.contains(u"opened: powers="_s)) << output.toStdString();
    }
}

} // namespace
