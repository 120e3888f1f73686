// The data chunk players post builds in: what the writer makes, what stock tools make of it, and
// what every kind of damage is called.

#include "buildfile/datachunk.h"
#include "buildfile/mbdtext.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using zarno::testing::sampleFiles;
using zarno::testing::ToolRun;

namespace {

// A file that cannot be opened fails the running test and gives empty content, so the caller goes
// on with no bytes.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

// The Base64 text of a chunk: its lines without the bars.
QByteArray base64Of(const QString &chunk)
{
    QByteArray encoded;
    const QStringList lines = chunk.split(u'\n', Qt::SkipEmptyParts);
    // Starts at 1 to pass over the header line. The text must be a bare chunk with plain line
    // feeds: a carriage return at a line's end would be cut in place of the bar.
    for (qsizetype i = 1; i < lines.size(); ++i)
        encoded += lines.at(i).mid(1, lines.at(i).size() - 2).toLatin1();
    return encoded;
}

// A chunk put together from its parts, lengths as given, lines of 67 characters.
QString assembled(qsizetype bytes, qsizetype compressedBytes, const QByteArray &encoded, qsizetype encodedBytes)
{
    // The three lengths are not checked against the content, which lets a test write a header that
    // contradicts its chunk.
    QString chunk = u"|MBD;%1;%2;%3;BASE64;|\n"_s.arg(bytes).arg(compressedBytes).arg(encodedBytes);
    // The last line may be shorter: 150 characters make lines of 67, 67 and 16.
    for (qsizetype at = 0; at < encoded.size(); at += 67)
        chunk += u'|' + QString::fromLatin1(encoded.mid(at, 67)) + u"|\n"_s;
    return chunk;
}

ToolRun runShell(const QString &script, const QStringList &arguments)
{
    QProcess process;
    // The second "sh" becomes $0 of the script, so the first of the arguments is $1.
    process.start(u"sh"_s, QStringList{u"-c"_s, script, u"sh"_s} + arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << qPrintable(script);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Indented, with escaped quotes, a backslash and two spaces inside a text, so that a writer which
// drops white space without minding strings would spoil the name.
const QByteArray smallBuild = R"({
  "BuiltWith": {
    "App": "Zarno Planner 1.0.00"
  },
  "Name": "Quote \" and \\ and space inside  a text",
  "PowerEntries": []
})";

} // namespace

TEST(DataChunkTest, TheWriterCompactsCompressesAndCutsIntoBarredLinesThatReadBack)
{
    const QString chunk = writeDataChunk(smallBuild);
    // White space goes only between the tokens; the two spaces inside the name, the escapes and
    // the order of the keys stay.
    const QByteArray compact = R"({"BuiltWith":{"App":"Zarno Planner 1.0.00"},"Name":"Quote \" and \\ and space inside  a text","PowerEntries":[]})";
    const QStringList lines = chunk.split(u'\n');
    // The header, at least one line of Base64 and the empty piece after the final line feed.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with a line feed";
    const QRegularExpressionMatch header = QRegularExpression(u"^\\|MBD;(\\d+);(\\d+);(\\d+);BASE64;\\|$"_s).match(lines.first());
    ASSERT_TRUE(header.hasMatch()) << qPrintable(lines.first());
    // The header gives the size of the JSON after compacting, then of the compressed bytes, then
    // of the Base64 text without bars and line feeds.
    EXPECT_EQ(header.captured(1).toLongLong(), compact.size());
    const QByteArray encoded = base64Of(chunk);
    EXPECT_EQ(header.captured(3).toLongLong(), encoded.size());
    EXPECT_EQ(header.captured(2).toLongLong(), QByteArray::fromBase64(encoded).size());
    // Leaves out the header at the front and the empty piece at the end, neither of which is a
    // barred Base64 line.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines.at(i).startsWith(u'|') && lines.at(i).endsWith(u'|')) << qPrintable(lines.at(i));
        EXPECT_LE(lines.at(i).size() - 2, dataChunkLineWidth);
    }

    EXPECT_EQ(readDataChunk(chunk).json, compact);
}

TEST(DataChunkTest, AChunkIsFoundAnywhereInAPostAsForumsAndDiscordWrapIt)
{
    const QString chunk = writeDataChunk(smallBuild);
    QString crlf = chunk;
    crlf.replace(u"\n"_s, u"\r\n"_s);
    // A chunk between forum tags, one in a code fence with the closing fence right after its last
    // line, one with leading white space and carriage returns, and one followed by another chunk.
    const QString posts[] = {
        u"Here's my tank, copy and paste the chunk into a planner:\n[spoiler=Build][code]\n"_s + chunk + u"[/code][/spoiler]\nHave fun"_s,
        u"```\n"_s + chunk + u"```"_s,
        u"  \t"_s + crlf + u"\r\n"_s,
        // A second chunk after the first is left alone.
        chunk + u"\n"_s + writeDataChunk(R"({"Name": "second"})"),
    };
    for (const QString &post : posts) {
        SCOPED_TRACE(qPrintable(post.left(50)));
        // The same post goes through both entry points: this one takes bytes and returns the
        // build, the one below takes text and must recognise it as JSON.
        const MbdJsonStep step = mbdJsonStep(post.toUtf8());
        ASSERT_TRUE(step.build) << qPrintable(step.error);
        EXPECT_EQ(step.build->value(u"Name").toString(), u"Quote \" and \\ and space inside  a text"_s);
        EXPECT_EQ(mbdTextStep(post).kind, MbdTextStep::Json);
    }
}

TEST(DataChunkTest, StockToolsDecodeTheChunkToTheBuildFilesJson)
{
    const QStringList samples = sampleFiles();
    // Without samples the loop would pass without having decoded anything.
    ASSERT_FALSE(samples.isEmpty());
    for (const QString &path : samples) {
        SCOPED_TRACE(qPrintable(path));
        const QByteArray sample = fileContent(path);
        const QString chunk = writeDataChunk(sample);
        QTemporaryDir dir;
        QFile encoded(dir.filePath(u"chunk.b64"_s));
        ASSERT_TRUE(encoded.open(QIODevice::WriteOnly));
        encoded.write(base64Of(chunk));
        // Closing writes out what is still buffered; the shell command below reads the file by its
        // name and would otherwise find it incomplete.
        encoded.close();
        // The exit code is that of brotli, the last command of the pipe.
        const ToolRun decoded = runShell(u"base64 -d \"$1\" | brotli -d -c"_s, {encoded.fileName()});
        ASSERT_EQ(decoded.exitCode, 0) << decoded.err.constData();
        EXPECT_EQ(decoded.out, *readDataChunk(chunk).json);
        // Compared as parsed documents because the chunk holds compacted JSON while the sample may
        // be indented. A byte order mark of three bytes is cut from the sample first.
        EXPECT_EQ(QJsonDocument::fromJson(decoded.out), QJsonDocument::fromJson(sample.startsWith("\xEF\xBB\xBF") ? sample.sliced(3) : sample));
    }
}

// The script compresses the sample as it stands, so this also shows that the reader accepts JSON
// that was not compacted. Its Base64 is made without line breaks (-w 0), so the length counted for
// the header covers the characters alone; folding and bars come afterwards.
TEST(DataChunkTest, AChunkThatStockToolsMakeFromASampleReadsBack)
{
    // The header, the Base64 lines and the bars the way a player's script makes them, our writer aside.
    const QString script = uR"(set -e
bytes=$(wc -c < "$1")
brotli -c "$1" > "$2/build.br"
compressed=$(wc -c < "$2/build.br")
base64 -w 0 "$2/build.br" > "$2/build.b64"
encoded=$(wc -c < "$2/build.b64")
echo "Copy this into your planner:"
echo "|MBD;$bytes;$compressed;$encoded;BASE64;|"
fold -w 67 "$2/build.b64" | sed 's/^/|/; s/$/|/'
)"_s;
    for (const QString &path : sampleFiles()) {
        SCOPED_TRACE(qPrintable(path));
        QTemporaryDir dir;
        const ToolRun made = runShell(script, {path, dir.path()});
        ASSERT_EQ(made.exitCode, 0) << made.err.constData();
        const MbdJsonStep fromChunk = mbdJsonStep(made.out);
        ASSERT_TRUE(fromChunk.build) << qPrintable(fromChunk.error);
        // Both sides are optional, but the chunk's build is known to be present, so a sample that
        // cannot be read fails here as well.
        EXPECT_EQ(fromChunk.build, mbdJsonStep(fileContent(path)).build);
    }
}

TEST(DataChunkTest, EachKindOfDamageIsNamed)
{
    const QString good = writeDataChunk(smallBuild);
    const QByteArray encoded = base64Of(good);
    const QByteArray compressed = QByteArray::fromBase64(encoded);
    // The true size of the compacted JSON, from which the cases below go one byte up or down.
    const qsizetype bytes = readDataChunk(good).json->size();
    // Takes the Base64 and compressed lengths from the stream itself, so these agree and the
    // reader gets as far as decompressing. Only the stream or the JSON size is then wrong.
    const auto chunkOf = [](const QByteArray &stream, qsizetype jsonBytes) {
        const QByteArray text = stream.toBase64();
        return assembled(jsonBytes, stream.size(), text, text.size());
    };
    QByteArray badBase64 = encoded;
    // An asterisk is not in the Base64 alphabet. It replaces a character, so the length still
    // matches the header and only the decoding can fail.
    badBase64[5] = '*';
    QString missingLine = good;
    // Takes out the last line together with the line feeds on both sides; the next statement puts
    // one back to end the text. The header still gives the full length.
    missingLine.remove(QRegularExpression(u"\\n\\|[^|]*\\|\\n$"_s));
    missingLine += u"\n"_s;

    struct Case {
        const char *name;
        QString text;
        QString error;
    };
    // The size limit is 4194304 bytes, so one more gives the 4194305 in the message. That case
    // carries the small build's stream, so the refusal rests on the size the header gives.
    const Case cases[] = {
        {"a length that is no number", u"|MBD;12;x;30;BASE64;|\n|abcd|"_s, u"The data chunk's header is damaged"_s},
        {"another encoding", u"|MBD;12;9;12;HEX;|\n|abcd|"_s, u"The data chunk's header is damaged"_s},
        {"a build too large to read", assembled(maximumMbdTextSize + 1, compressed.size(), encoded, encoded.size()),
            u"The data chunk is too large: its build has 4194305 bytes"_s},
        {"a line missing", missingLine, u"Base64 characters where its header gives %1; part of it may be missing."_s.arg(encoded.size())},
        {"fewer Base64 characters than the text holds", assembled(bytes, compressed.size(), encoded, encoded.size() - 4),
            u"The data chunk has %1 Base64 characters where its header gives %2"_s.arg(encoded.size()).arg(encoded.size() - 4)},
        {"bad Base64", assembled(bytes, compressed.size(), badBase64, badBase64.size()), u"The data chunk's Base64 text is damaged"_s},
        {"a wrong compressed length", assembled(bytes, compressed.size() + 1, encoded, encoded.size()),
            u"The data chunk's compressed build has %1 bytes where its header gives %2."_s.arg(compressed.size()).arg(compressed.size() + 1)},
        {"no Brotli stream", chunkOf("\xff\xff\xff\xff this is no brotli", bytes), u"The data chunk's compressed build is damaged: it is no Brotli stream."_s},
        {"a cut Brotli stream", chunkOf(compressed.first(compressed.size() / 2), bytes), u"The data chunk's compressed build ends too early"_s},
        {"more bytes than the header gives", chunkOf(compressed, bytes - 1),
            u"The data chunk decompresses to more than the %1 bytes its header gives."_s.arg(bytes - 1)},
        {"fewer bytes than the header gives", chunkOf(compressed, bytes + 1),
            u"The data chunk decompresses to %1 bytes, where its header gives %2."_s.arg(bytes).arg(bytes + 1)},
        {"bytes after the stream", chunkOf(compressed + "junk", bytes), u"The data chunk holds 4 bytes after its compressed build."_s},
        {"no JSON", writeDataChunk("not a build"), u"The data chunk holds no build: The build text is no JSON"_s},
        {"no object", writeDataChunk("[1, 2]"), u"The data chunk holds no build: The build text is no JSON object."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MbdJsonStep step = mbdJsonStep(c.text.toUtf8());
        EXPECT_FALSE(step.build);
        // Some expected texts are a fragment from the middle of the message, such as the one for a
        // missing line, whose start holds a count that the case does not work out.
        EXPECT_TRUE(step.error.startsWith(c.error) || step.error.contains(c.error)) << qPrintable(step.error);
    }
}

TEST(DataChunkTest, TheOlderHexBuildCodeIsRefusedWithWhatToDoInstead)
{
    const QDir samples(QStringLiteral(ZARNO_SAMPLES_DIR));
    const QStringList hexFiles = samples.entryList({u"*.mxd"_s}, QDir::Files);
    ASSERT_FALSE(hexFiles.isEmpty());
    for (const QString &name : hexFiles) {
        SCOPED_TRACE(qPrintable(name));
        const MbdJsonStep step = mbdJsonStep(fileContent(samples.filePath(name)));
        EXPECT_FALSE(step.build);
        // The whole message is compared, unlike the fragments above, because the advice on what to
        // do instead is part of what is tested.
        EXPECT_EQ(step.error, u"This is an older hex build code that the planner cannot read. Open it where it was made and save it as a build file (.mbd)."_s);
    }
    // A build file whose comment quotes one is still a build file.
    EXPECT_TRUE(mbdJsonStep(R"({"Comment": "was |MxDz;1;2;HEX;| before"})").build);
}
