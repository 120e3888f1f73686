// Runs the `zarno` command-line tool as a user would and checks what it writes.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runZarno(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZARNO_TOOL), arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << "zarno did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

const QByteArray startPage = fileContent(QStringLiteral(ZARNO_DATA_DIR "/index.html"));

TEST(ZarnoCat, RootIsTheStartPage)
{
    const ToolRun run = runZarno({u"cat"_s, u"/"_s});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, startPage);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
}

TEST(ZarnoCat, WritesAJsonDocumentOfTheDataSet)
{
    const ToolRun run = runZarno({u"cat"_s, u"/json/homecoming/archetypes/index.json"_s});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
    const QJsonArray archetypes = QJsonDocument::fromJson(run.out).object().value(u"player_archetypes"_s).toArray();
    EXPECT_EQ(archetypes.size(), 15);
}

TEST(ZarnoCat, WritesAPictureWithAnAmpersandInItsName)
{
    const ToolRun run = runZarno({u"cat"_s, u"/icon/boosts/sets/IO_Time_&_Space_Manipulation.png"_s});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(run.out, fileContent(QStringLiteral(ZARNO_GAMEDATA_DIR "/icon/boosts/sets/IO_Time_&_Space_Manipulation.png")));
}

TEST(ZarnoCat, AMissFallsBackToTheStartPageWithOneLineOnStderr)
{
    for (const QString &path : {u"/json/homecoming/nope.json"_s, u"/Index.html"_s}) {
        const ToolRun run = runZarno({u"cat"_s, path});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(path);
        EXPECT_EQ(run.out, startPage) << qPrintable(path);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.err.endsWith(path.toUtf8() + '\n')) << run.err.constData();
    }
}

TEST(Zarno, UsageOnMissingOrUnknownCommand)
{
    for (const QStringList &arguments : {QStringList(), QStringList{u"frobnicate"_s}, QStringList{u"cat"_s}}) {
        const ToolRun run = runZarno(arguments);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(arguments.join(u' '));
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("usage: zarno")) << run.err.constData();
    }
}

} // namespace
