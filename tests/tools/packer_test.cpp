// Runs zarno-pack: faulty inputs must stop it with a message and leave no pack behind; member rules
// and exclusions shape what goes in.

#include "catalogue/bundle.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both trees are named by absolute keys of the build setup's fixture folder and are only read;
// packs are written to temporary folders.
const QString fixtureTree = QStringLiteral(ZARNO_FIXTURES_DIR "/bundle");
const QString condenseFixture = QStringLiteral(ZARNO_FIXTURES_DIR "/condense");

// One faulty command line. The arguments follow --output, and the message is a fragment that must
// occur in the error stream. Exit code 2 goes with arguments that the command line itself rejects,
// such as a quality of 12, and 1 with the other faults.
struct Case {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class PackerRefuses : public testing::TestWithParam<Case>
{
};

TEST_P(PackerRefuses, WithAMessageAndNoPack)
{
    // A fresh folder for each case, so the check for a left-over pack speaks of this run alone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString output = dir.filePath(u"out.pack"_s);

    QProcess process;
    process.start(QStringLiteral(ZARNO_PACKER), QStringList{u"--output"_s, output} + GetParam().arguments);
    // Also fails when the program could not be started at all.
    ASSERT_TRUE(process.waitForFinished(30000));
    // The exit code means something only after a normal exit, so a crash is told apart first.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), GetParam().exitCode);
    const QByteArray err = process.readAllStandardError();
    EXPECT_TRUE(err.contains(GetParam().message)) << err.constData();
    EXPECT_FALSE(QFile::exists(output));
}

INSTANTIATE_TEST_SUITE_P(Inputs, PackerRefuses,
    testing::Values(Case{"MissingDirectory", {u"--tree"_s, u"json=no/such/dir"_s}, 1, "input directory does not exist: no/such/dir"},
        Case{"MissingFile", {u"--file"_s, u"index.html=no/such/file.html"_s}, 1, "input file does not exist"},
        Case{"KeyTwice", {u"--tree"_s, u"="_s + fixtureTree, u"--file"_s, u"index.html="_s + fixtureTree + u"/about.html"_s}, 1,
            "key index.html comes from both"},
        Case{"KeyWithLeadingSlash", {u"--file"_s, u"/index.html="_s + fixtureTree + u"/index.html"_s}, 1, "leading"},
        Case{"TreeWithoutPrefix", {u"--tree"_s, fixtureTree}, 2, "--tree needs PREFIX=DIR"}, Case{"QualityOutOfRange", {u"--quality"_s, u"12"_s}, 2, "usage"},
        Case{"MissingMemberRules", {u"--condense"_s, u"no/such/rules.json"_s}, 1, "no/such/rules.json"},
        Case{"MemberRulesNamingNoShape", {u"--condense"_s, condenseFixture + u"/rules_naming_no_shape.json"_s}, 1, "names no shape \"effects\""},
        Case{"CondensedFileNoObject",
            {u"--condense"_s, condenseFixture + u"/rules.json"_s, u"--file"_s, u"json/powers/a/b/c.json="_s + condenseFixture + u"/not_an_object.json"_s}, 1,
            "not_an_object.json is no JSON object to condense"}),
    [](const testing::TestParamInfo<Case> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, which binds the names of the cases above.
        return std::string(info.param.name);
    });

// Only Ninja creates the folders of a custom command's outputs; the packer must not rely on it.
TEST(Packer, CreatesTheFoldersItWritesInto)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // None of the three folders exists yet, so the packer has to create the whole chain.
    const QString output = dir.filePath(u"not/yet/there/out.pack"_s);

    QProcess process;
    process.start(
        QStringLiteral(ZARNO_PACKER), {u"--output"_s, output, u"--quality"_s, u"1"_s, u"--file"_s, u"index.html="_s + fixtureTree + u"/index.html"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    EXPECT_TRUE(QFile::exists(output));
}

// tests/fixtures/condense/tree packed with its member rules and the wolves' folder left out.
class PackerShapes : public testing::Test
{
protected:
    // Packs once for all tests of the suite, which only read the result. A run that gives no pack
    // leaves s_bundle null, and SetUp reports that.
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        const QString output = s_dir->filePath(u"condensed.pack"_s);
        QProcess process;
        process.start(QStringLiteral(ZARNO_PACKER),
            {u"--output"_s, output, u"--quality"_s, u"1"_s, u"--tree"_s, u"json="_s + condenseFixture + u"/tree/json"_s, u"--condense"_s,
                condenseFixture + u"/rules.json"_s, u"--condense"_s, condenseFixture + u"/set_rules.json"_s, u"--exclude"_s,
                u"json/powers/pets/lore_pet_*/**"_s});
        process.waitForFinished(30000);
        s_bundle = zarno::Bundle::openFile(output);
    }
    static void TearDownTestSuite()
    {
        // The bundle goes first, so its pack file exists for as long as the bundle does.
        s_bundle.reset();
        s_dir.reset();
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests may dereference
        // s_bundle without a check.
        ASSERT_TRUE(s_bundle) << "the packer wrote no pack";
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline std::unique_ptr<zarno::Bundle> s_bundle;
};

// The comparison is byte for byte, so member order and spellings such as 1.0 and 2.50e1 count, as
// do the two spaces inside the help text.
TEST_F(PackerShapes, PowerFilesKeepTheirRuledMembersInSourceOrderDownToNestedEffects)
{
    // Dropped: source_file and activation_effects at the top, tags and ppm of effects, table and
    // attribs of templates. Kept whole: fx with all its members, numbers as spelled, the null effect.
    EXPECT_EQ(s_bundle->read(u"json/powers/blasts/fire/blast.json"),
        QByteArray(R"({"name":"Blast","effects":[{"chance":1.0,"child_effects":[{"chance":0.25,"child_effects":[],"templates":[{"scale":2.50e1}]}],)"
                   R"("templates":[{"scale":1.5,"fx":{"scale":9,"colour":"red"}}]},null],"display_help":"Hits  \"hard\"."})"));
}

TEST_F(PackerShapes, EveryOtherMemberTakesTheWildcardShapeAndKeepsItsNameAsJson)
{
    EXPECT_EQ(s_bundle->read(u"json/sets/gambler.json"),
        QByteArray(R"({"name":"Gambler","infos":{"gambler_a":{"aspects":["Defense"]},"say \"b\"\\\u0001":{"aspects":[]}}})"));
}

TEST_F(PackerShapes, IndexesAndOtherJsonAreOnlyMinified)
{
    // The index keeps its source_file, which blast.json in the same folder loses, and other.json
    // below keeps its ppm.
    EXPECT_EQ(s_bundle->read(u"json/powers/blasts/fire/index.json"),
        QByteArray(R"({"name":"Fire","powers":["blasts.fire.blast"],"source_file":"DEFS/BLAST.POWERSETS"})"));
    EXPECT_EQ(s_bundle->read(u"json/other.json"), QByteArray(R"({"name":"Other","effects":[{"ppm":1}]})"));
}

TEST_F(PackerShapes, ExcludedFoldersStayOutWithEverythingUnderThem)
{
    // The pattern needs a folder starting with "lore_pet_", so pets/lore stays in. The list is
    // compared in order as well.
    EXPECT_EQ(s_bundle->paths(),
        (QStringList{u"json/other.json"_s, u"json/powers/blasts/fire/blast.json"_s, u"json/powers/blasts/fire/index.json"_s,
            u"json/powers/pets/lore/lore.json"_s, u"json/sets/gambler.json"_s}));
}

} // namespace
