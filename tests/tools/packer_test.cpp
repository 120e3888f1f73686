// Runs zarno-pack: faulty inputs must stop it with a message and leave no pack behind.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString fixtureTree = QStringLiteral(ZARNO_FIXTURES_DIR "/bundle");

struct Case {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *message;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class PackerRefuses : public testing::TestWithParam<Case>
{
};

TEST_P(PackerRefuses, WithAMessageAndNoPack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString output = dir.filePath(u"out.pack"_s);

    QProcess process;
    process.start(QStringLiteral(ZARNO_PACKER), QStringList{u"--output"_s, output} + GetParam().arguments);
    ASSERT_TRUE(process.waitForFinished(30000));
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
        Case{"TreeWithoutPrefix", {u"--tree"_s, fixtureTree}, 2, "--tree needs PREFIX=DIR"}, Case{"QualityOutOfRange", {u"--quality"_s, u"12"_s}, 2, "usage"}),
    [](const testing::TestParamInfo<Case> &info) {
        return std::string(info.param.name);
    });

// Only Ninja creates the folders of a custom command's outputs; the packer must not rely on it.
TEST(Packer, CreatesTheFoldersItWritesInto)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString output = dir.filePath(u"not/yet/there/out.pack"_s);

    QProcess process;
    process.start(
        QStringLiteral(ZARNO_PACKER), {u"--output"_s, output, u"--quality"_s, u"1"_s, u"--file"_s, u"index.html="_s + fixtureTree + u"/index.html"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    EXPECT_TRUE(QFile::exists(output));
}

} // namespace
