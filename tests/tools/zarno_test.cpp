// Runs the `zarno` command-line tool as a user would and checks what it writes.

#include "tests/testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zarno::testing::runZarno;
using zarno::testing::ToolRun;

namespace {

// Runs the tool for its basic commands and for its failure paths, and compares exit code, output
// and error text. The start page is read from disk once, before the tests run, and the cat tests
// compare the tool's output with it byte by byte. The later tests hand over packs that cannot
// serve and expect a message and a failing exit code instead of partial output.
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
    // Each step of this chain yields an empty value on unexpected input, so broken JSON shows up
    // as a size of 0.
    const QJsonArray archetypes = QJsonDocument::fromJson(run.out).object().value(u"player_archetypes"_s).toArray();
    EXPECT_EQ(archetypes.size(), 15);
}

TEST(ZarnoCat, WritesAPictureWithAnAmpersandInItsName)
{
    const ToolRun run = runZarno({u"cat"_s, u"/icon/boosts/sets/IO_Time_&_Space_Manipulation.png"_s});
    EXPECT_EQ(run.exitCode, 0);
    // The signature contains CR LF and a lone LF, so a line-end translation on standard output
    // would already show here.
    EXPECT_TRUE(run.out.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(run.out, fileContent(QStringLiteral(ZARNO_GAMEDATA_DIR "/icon/boosts/sets/IO_Time_&_Space_Manipulation.png")));
}

TEST(ZarnoCat, AMissFallsBackToTheStartPageWithOneLineOnStderr)
{
    // The second path differs from index.html only in the case of one letter and still counts as a
    // miss.
    for (const QString &path : {u"/json/homecoming/nope.json"_s, u"/Index.html"_s}) {
        const ToolRun run = runZarno({u"cat"_s, path});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(path);
        EXPECT_EQ(run.out, startPage) << qPrintable(path);
        // One line feed in total, and the path just before it, means a single line that ends with
        // the path as it was asked for.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.err.endsWith(path.toUtf8() + '\n')) << run.err.constData();
    }
}

TEST(Zarno, UsageOnMissingOrUnknownCommand)
{
    // A known command without its argument is a usage error just like no command or an unknown
    // one.
    for (const QStringList &arguments : {QStringList(), QStringList{u"frobnicate"_s}, QStringList{u"cat"_s}}) {
        const ToolRun run = runZarno(arguments);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(arguments.join(u' '));
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("usage: zarno")) << run.err.constData();
    }
}

} // namespace

TEST(Zarno, EveryCommandEndsWithAMessageWhenTheCatalogueDoesNotLoad)
{
    const QString fresh = QStringLiteral(ZARNO_FIXTURES_DIR "/mbd/fresh-build.mbd");
    const QList<QStringList> commands{{u"check"_s, fresh}, {u"show"_s, fresh}, {u"convert"_s, fresh, u"unwritten.mbd"_s}, {u"stats"_s}};
    // The enhancement table and the archetype list end the start-up load when they are missing.
    for (const QString &pack : {u"no_boost_table"_s, u"no_archetype_list"_s}) {
        for (const QStringList &command : commands) {
            SCOPED_TRACE(qPrintable(pack + u' ' + command.first()));
            const ToolRun run = runZarno(QStringList{u"--pack"_s, QStringLiteral(ZARNO_CATALOGUE_FIXTURE_PACKS "/") + pack + u".pack"_s} + command, 30000);
            EXPECT_NE(run.exitCode, 0);
            EXPECT_TRUE(run.errText().contains(u"no such file"_s)) << run.err.constData();
            // Nothing may reach standard output before the load has succeeded, since a caller
            // could take it for a result.
            EXPECT_TRUE(run.out.isEmpty()) << run.out.constData();
        }
    }
    // convert must fail before it creates its output file.
    EXPECT_FALSE(QFile::exists(u"unwritten.mbd"_s));
}

TEST(Zarno, RefusesAPackThatCannotBeOpened)
{
    // A build file is given as the pack, and the message differs from the "no such file" of the
    // test above.
    const ToolRun run = runZarno({u"--pack"_s, QStringLiteral(ZARNO_FIXTURES_DIR "/mbd/fresh-build.mbd"), u"stats"_s});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("is no pack")) << run.err.constData();
}
