// Runs `zarno check`, `show` and `convert` on build files as a user would.

#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zarno::testing::runZarno;
using zarno::testing::sampleFiles;
using zarno::testing::ToolRun;

namespace {

// Runs the command-line tool on build files and compares its exit code and both output streams
// with expected text. Most tests read the shared samples, and those that need a file of their own
// write it into a temporary directory that goes away with the test. What one command writes can be
// the input of the next, as when a converted or exported build is read back. The helper's file
// object closes on return, so the content is on disk before the tool starts. A failed open is
// recorded and leaves only the helper, and the calling test goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The anchors make the whole line match, and only the notice count is captured: "summary: powers=2
// slots=3 enhancements=2/2 notices=0" gives "0" as group 1.
const QRegularExpression summaryLine(u"^summary: powers=\\d+ slots=\\d+ enhancements=\\d+/\\d+ notices=(\\d+)$"_s);

} // namespace

TEST(ZarnoMbd, CheckGroupsTheReportByKindAndFailsOnlyOnProblems)
{
    const QStringList files = sampleFiles();
    // Without this, an empty sample directory would let the loop pass with nothing checked.
    ASSERT_FALSE(files.isEmpty());
    const QRegularExpression heading(u"^([a-z, ]+) \\((\\d+)\\):$"_s);
    const QStringList fine{u"placed"_s, u"placed under a renamed name"_s, u"granted by the game, skipped"_s};
    for (const QString &path : files) {
        SCOPED_TRACE(qPrintable(path));
        const ToolRun run = runZarno({u"check"_s, path});
        // A sample may hold entries that the check reports as problems, so 1 passes as well as 0.
        // Exit code 2, which unreadable input gives, does not.
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode << qPrintable(run.errText());
        QStringList lines = run.outText().split(u'\n');
        // Splitting text that ends in a line feed leaves an empty last piece. It has to be taken
        // off first, so that the next takeLast() yields the summary line.
        ASSERT_EQ(lines.takeLast(), QString()) << "every line ends with a line feed";
        const QRegularExpressionMatch summary = summaryLine.match(lines.takeLast());
#include <QFileInfo>
    }
}

TEST(ZarnoMbd, ShowPrintsOneLinePerPosition)
{
    const ToolRun run = runZarno({u"show"_s, QStringLiteral(ZARNO_SAMPLES_DIR "/Elec - Psi Dominator.mbd")});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errText());
    const QStringList lines = run.outText().trimmed().split(u'\n');
    // Four head lines (0 to 3), 24 + 7 position lines (4 to 34) and one incarnate line (35) put
    // the heading at index 36. A missing heading gives -1 and stops the test here, before the at()
    // calls below could run past the end.
    ASSERT_EQ(lines.indexOf(u"set bonuses:"_s), 4 + 24 + 7 + 1) << qPrintable(run.outText());
    EXPECT_EQ(lines.at(0), u"archetype: DOMINATOR"_s);
    EXPECT_EQ(lines.at(1), u"origin: Magic"_s);
    EXPECT_TRUE(lines.at(4).startsWith(u"1 | Tesla Cage | "_s)) << qPrintable(lines.at(4));
    // One separator stands between the number and the power, and one more before each slot, so
    // four slots make five.
    EXPECT_EQ(lines.at(4).count(u" | "_s), 1 + 4) << "Tesla Cage has four slots";
    EXPECT_EQ(lines.at(4 + 24 + 7), u"incarnate: Alpha | Musculature Radial Paragon"_s);
    EXPECT_FALSE(run.errText().contains(u"Incarnate"_s)) << qPrintable(run.errText());
}

TEST(ZarnoMbd, ShowEndsWithTheSetBonusesAndTheirTotals)
{
    const ToolRun run = runZarno({u"show"_s, QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd")});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errText());
    const QStringList lines = run.outText().split(u'\n');
    const auto sectionOf = [&lines](const QString &heading) {
        const qsizetype start = lines.indexOf(heading);
        QStringList section;
        for (qsizetype i = start + 1; start >= 0 && i < lines.size() && lines.at(i).startsWith(u' '); ++i)
            section.append(lines.at(i));
        return section;
    };
    // The filter keeps the output order, so the comparison covers the order as well as the names,
    // and an extra entry fails it too.
    EXPECT_EQ(lines.filter(QRegularExpression(u"^(incarnate|accolade): "_s)),
        (QStringList{u"incarnate: Alpha | Agility Core Paragon"_s, u"incarnate: Judgement | Void Core Final Judgement"_s,
            u"incarnate: Interface | Paralytic Interface"_s, u"incarnate: Lore | Polar Lights Total Core Improved Ally"_s,
            u"incarnate: Hybrid | Melee Radial Embodiment"_s, u"accolade: Freedom Phalanx Reserve"_s, u"accolade: Portal Jockey"_s,
            u"accolade: Task Force Commander"_s, u"accolade: The Atlas Medallion"_s}));
    const QStringList sets = sectionOf(u"set bonuses:"_s);
    const qsizetype deflection = sets.indexOf(u"  Deflection - Luck of the Gambler (4 pieces)"_s);
    // With -1, the mid() below would start at 0 and compare the first lines of the section
    // instead.
    ASSERT_GE(deflection, 0) << qPrintable(run.outText());
    EXPECT_EQ(sets.mid(deflection + 1, 3),
        (QStringList{u"    Large Improved Regeneration Bonus: Regeneration +10%"_s, u"    Small Increased Health Bonus: Maximum HitPoints +1.13%"_s,
            u"    Large Accuracy Bonus: Accuracy +9%"_s}));
    // The filter matches a part of the line and keeps duplicates, so the bonus has to be listed
    // five times rather than merged into one line.
    EXPECT_EQ(sectionOf(u"global bonuses:"_s).filter(u"Luck of the Gambler: Recharge Speed: Recharge +7.5%"_s).size(), 5);
    // Here contains() compares whole lines, so the two leading spaces belong to the expected text.
    EXPECT_TRUE(sectionOf(u"pvp zones only:"_s).contains(u"  Tough - Gladiator's Armor: Large Increased Endurance Bonus (PVP): Maximum Endurance +2.25%"_s));
    const QStringList totals = sectionOf(u"totals:"_s);
    // With the Armageddon and Apocalypse pieces of the slots that the file puts at level 47, where the
    // pool has no slot, now in slots of level 50.
    EXPECT_TRUE(totals.contains(u"  Recharge +106.25%"_s)) << qPrintable(totals.join(u'\n'));
    EXPECT_TRUE(totals.contains(u"  Maximum HitPoints +24%"_s)) << qPrintable(totals.join(u'\n'));
    EXPECT_FALSE(totals.filter(u"Maximum Endurance"_s).size()) << "PvP-only bonuses stay out of the totals";
}

TEST(ZarnoMbd, ConvertWritesAnExportThatChecksCleanAndNeverOverwritesItsInput)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString in = QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd");
    const QString out = directory.filePath(u"converted.mbd"_s);
    const ToolRun convert = runZarno({u"convert"_s, in, out});
    EXPECT_EQ(convert.exitCode, 0) << qPrintable(convert.errText());

    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // The comparison is by bytes: it fixes BuiltWith as the first key, two spaces of indentation
    // per level and bare line feeds.
    EXPECT_TRUE(text.startsWith("{\n  \"BuiltWith\": {\n    \"App\": \"Zarno Planner 1.0.00\""));
    EXPECT_FALSE(text.endsWith('\n'));

    const ToolRun check = runZarno({u"check"_s, out});
    EXPECT_EQ(check.exitCode, 0) << qPrintable(check.outText());

    // The refusal is tried on a copy, so a sample is not at stake if the tool does write.
    const QString copy = directory.filePath(u"copy.mbd"_s);
    ASSERT_TRUE(QFile::copy(in, copy));
    // filePath() keeps the "./", so input and output are one file under two spellings, and
    // comparing the path strings alone would not notice it.
    const ToolRun refused = runZarno({u"convert"_s, copy, directory.filePath(u"./copy.mbd"_s)});
    EXPECT_EQ(refused.exitCode, 2);
    QFile original(in);
    QFile kept(copy);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
    // The exit code alone would not show an input that was emptied or rewritten before the
    // refusal.
    EXPECT_EQ(kept.readAll(), original.readAll());
}

TEST(ZarnoMbd, BadFilesEndInAMessage)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // Well-formed JSON whose single long string has 50 * 1024 * 1024 = 52428800 characters, so it
    // is the size and not the syntax that is unusual.
    QByteArray huge = R"({"BuiltWith": {}, "Comment": ")";
    huge.append(qsizetype(50) * 1024 * 1024, 'x');
    huge.append(R"("})");
    struct Case {
        const char *name;
        QByteArray content;
        int exitCode;
    };
    // Input that cannot be taken as a build ends with 2. The last case is a proper JSON object
    // with unsuitable values, which is read and reported on, hence 1. The nested case closes all
    // of its 5000 braces, so only its depth sets it apart.
    const Case cases[] = {
        {"empty", "", 2},
        {"truncated", R"({"BuiltWith": {"App": "x"}, "Class": "Class_Blaster", "PowerEntries": [{"PowerName": )", 2},
        {"no object", R"(["BuiltWith"])", 2},
        {"fifty megabytes", huge, 2},
        {"deep nesting", QByteArray("{\"a\":").repeated(5000) + "1" + QByteArray("}").repeated(5000), 2},
        {"wrong types", R"({"BuiltWith": 1, "Class": 5, "Origin": 7, "Alignment": [], "PowerEntries": {"a": 1}})", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = directory.filePath(QString::fromLatin1(c.name) + u".mbd"_s);
        writeFile(path, c.content);
        const ToolRun run = runZarno({u"check"_s, path});
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(run.outText()) << qPrintable(run.errText());
        // The message may come on either stream, so both are joined before looking.
        EXPECT_FALSE((run.outText() + run.errText()).trimmed().isEmpty());
    }
    const ToolRun missing = runZarno({u"check"_s, directory.filePath(u"nothing-here.mbd"_s)});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.errText().contains(u"cannot read"_s)) << qPrintable(missing.errText());
}

TEST(ZarnoMbd, ExportPrintsTheBuildInEachTextFormAndRefusesAnUnknownOne)
{
    const QString sample = QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd");
    // Each format is paired with the start of its output. The plain text form underlines its
    // title, so its entry reaches into the second line.
    const QList<std::pair<QString, QString>> forms{
        {u"bbcode"_s, u"[b][u]Scrapper - Dark-Shield: Level 50 Technology Scrapper (Hero)[/u][/b]\n"_s},
        {u"markdown"_s, u"# Scrapper - Dark-Shield: Level 50 Technology Scrapper (Hero)\n"_s},
        {u"text"_s, u"Scrapper - Dark-Shield: Level 50 Technology Scrapper (Hero)\n====="_s},
    };
    for (const auto &[format, title] : forms) {
        SCOPED_TRACE(qPrintable(format));
        const ToolRun run = runZarno({u"export"_s, u"--format"_s, format, sample});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errText());
        EXPECT_TRUE(run.outText().startsWith(title)) << qPrintable(run.outText().left(200));
        EXPECT_TRUE(run.outText().contains(u"Superior Hecatomb: Damage (50+5)"_s));
    }
    // An unknown format and a missing --format option are both answered with the usage line.
    for (const QStringList &arguments : {QStringList{u"export"_s, u"--format"_s, u"html"_s, sample}, QStringList{u"export"_s, sample}}) {
        const ToolRun refused = runZarno(arguments);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.errText().contains(u"usage: zarno export --format bbcode|markdown|text|chunk FILE"_s)) << qPrintable(refused.errText());
    }
}

TEST(ZarnoMbd, EverySampleExportedAsADataChunkReadsBackAsTheSameBuild)
{
    QTemporaryDir directory;
    // Each call writes to the same path and returns the bytes, so a later call can overwrite the
    // file. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    const auto exported = [&directory](const QString &in) {
        const QString out = directory.filePath(u"exported.mbd"_s);
        const ToolRun run = runZarno({u"convert"_s, in, out});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errText());
        QFile file(out);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    for (const QString &sample : sampleFiles()) {
        SCOPED_TRACE(qPrintable(QFileInfo(sample).fileName()));
        const ToolRun chunk = runZarno({u"export"_s, u"--format"_s, u"chunk"_s, sample});
        ASSERT_EQ(chunk.exitCode, 0) << qPrintable(chunk.errText());
        EXPECT_TRUE(chunk.outText().startsWith(u"|MBD;"_s)) << qPrintable(chunk.outText().left(100));
        // As a player pastes it from a forum post into a file.
        const QString post = directory.filePath(u"post.txt"_s);
        // The text and tags around the chunk mean that convert has to find it inside other
        // content.
        writeFile(post, "[spoiler]Copy the data chunk below into a planner:\n" + chunk.out + "[/spoiler]\n");
        // Both sides go through the same writer, so differences in how the sample itself was
        // formatted do not count, only differences in the build.
        EXPECT_EQ(exported(post), exported(sample));
    }
}

TEST(ZarnoMbd, CheckReadsTheGamesOwnBuildFile)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(u"buildsave.txt"_s);
    // Lines end in CR LF and slots are indented with a tab. The lone tab under Deflection is a
    // slot without an enhancement.
    writeFile(path,
        "Chainsaw: Level 50 Magic Class_Scrapper\r\n\r\nCharacter Profile:\r\n------------------\r\n"
        "Level 1: Scrapper_Melee Dark_Melee Smite\r\n\tCrafted_Hecatomb_A (50)\r\n\tCrafted_Hecatomb_B (50)\r\n"
        "Level 1: Scrapper_Defense Shield_Defense Deflection\r\n\t\r\n------------------\r\n");
    const ToolRun run = runZarno({u"check"_s, path});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.outText() + run.errText());
    // Two slots for Smite and the empty one for Deflection make three, and both enhancements are
    // placed.
    EXPECT_TRUE(run.outText().contains(u"summary: powers=2 slots=3 enhancements=2/2 notices=0"_s)) << qPrintable(run.outText());
}
