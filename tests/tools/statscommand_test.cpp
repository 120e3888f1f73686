// Runs `zarno stats` as a user would.

#include "tests/testsupport.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct StatsRun {
    int exitCode = -1;
    QMap<QString, QString> values;
    QStringList keys;
    QByteArray err;
};

StatsRun runStats(const QStringList &arguments)
{
    const zarno::testing::ToolRun tool = zarno::testing::runZarno(QStringList{u"stats"_s} + arguments);
    StatsRun run;
    run.exitCode = tool.exitCode;
    run.err = tool.err;
    const QStringList lines = tool.outText().split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString key = line.section(u": "_s, 0, 0);
        run.keys.append(key);
        run.values.insert(key, line.section(u": "_s, 1));
    }
    return run;
}

} // namespace

// Mode -1 reads 884 files (15 of them the incarnates' and accolades' indexes, 80 the special enhancements' index and power files, 26 the generic types'
// inventions, 200 the powers, entities and classes that the loaded powers reach); the full load with mode 1 is the default and the load test's business.
TEST(ZarnoStats, PrintsWhatTheStartupLoadRead)
{
    const StatsRun run = runStats({u"--mode"_s, u"-1"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.keys,
        QStringList({u"archetypes"_s, u"powersets"_s, u"powers"_s, u"powers_loaded"_s, u"groups"_s, u"sets"_s, u"sets_loaded"_s, u"pieces"_s, u"pools"_s,
            u"reads"_s, u"load_ms"_s}));
    const QMap<QString, QString> expected{
        {u"archetypes"_s, u"15"_s},
        // The 81 epic, 15 pool and 2 inherent powersets; none of the archetypes' own.
        {u"powersets"_s, u"98"_s},
        {u"groups"_s, u"47"_s},
        {u"sets"_s, u"227"_s},
        {u"sets_loaded"_s, u"0"_s},
        {u"pieces"_s, u"0"_s},
        {u"pools"_s, u"15"_s},
        {u"reads"_s, u"884"_s},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(run.values.value(it.key()), it.value()) << qPrintable(it.key());
    bool isNumber = false;
    EXPECT_GE(run.values.value(u"load_ms"_s).toInt(&isNumber), 0);
    EXPECT_TRUE(isNumber);
}

TEST(ZarnoStats, RefusesOtherArguments)
{
    for (const QStringList &arguments : {QStringList{u"--mode"_s, u"0"_s}, QStringList{u"--mode"_s}, QStringList{u"1"_s}}) {
        const StatsRun run = runStats(arguments);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(arguments.join(u' '));
        EXPECT_TRUE(run.err.contains("usage: zarno stats"));
    }
}
