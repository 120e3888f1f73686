// The MBD text: the writer's exact form, the text step, the JSON step and the tolerant reader.

#include "buildfile/mbdreader.h"
#include "buildfile/mbdtext.h"
#include "buildfile/mbdwriter.h"
#include "tests/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// QJsonDocument::fromJson gives a null document for malformed text, and object() of that is an
// empty object. A typo in a test's JSON therefore shows up as empty fields, not as a parse error.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// One power with one filled and one empty slot, so both shapes of a slot reach the writer. Members
// left unset here keep the defaults of their records, and the exact-text test depends on those
// too: a changed default breaks it.
MbdBuild smallBuild()
{
    MbdBuild build;
    build.characterClass = u"Class_Blaster"_s;
    // The blank second entry is a list member in its own right. It must come out as "" so that the
    // entries after it would keep their positions.
    build.powerSets = {u"Blaster_Ranged.Fire_Blast"_s, {}};
    MbdPowerEntry entry;
    entry.powerName = u"Blaster_Ranged.Fire_Blast.Flares"_s;
    entry.level = 1;
    // As the export writes every entry: it always says.
    entry.statInclude = false;
    MbdSlotEntry filled;
    filled.level = 1;
    MbdEnhancement piece;
    piece.enhancement = u"Luck of the Gambler: Defense/+Recharge"_s;
    filled.enhancement = piece;
    // No enhancement is set, which the writer must spell as null and not leave out.
    MbdSlotEntry empty;
    empty.level = 3;
    entry.slotEntries = {filled, empty};
    build.powerEntries = {entry};
    return build;
}

} // namespace

TEST(MbdWriterTest, WritesMembersInOrderWithTwoSpaceIndentAndNoFinalLineFeed)
{
    // Compared byte for byte, so the indent inside the raw string is part of the test. The literal
    // closes directly after the last brace, which makes a trailing line feed in the output a
    // failure. FlippedEnhancement is expected as null even though the small build never mentions
    // it.
    const QByteArray expected = R"({
  "BuiltWith": {
    "App": "Zarno Planner 1.0.00",
    "Version": "3.5.5.10",
    "Database": "Homecoming",
    "DatabaseVersion": "2023.5.544"
  },
  "Class": "Class_Blaster",
  "Origin": "Natural",
  "Alignment": "Hero",
  "Name": "",
  "Comment": "",
  "PowerSets": [
    "Blaster_Ranged.Fire_Blast",
    ""
  ],
  "LastPower": 25,
  "PowerEntries": [
    {
      "PowerName": "Blaster_Ranged.Fire_Blast.Flares",
      "Level": 1,
      "StatInclude": false,
      "ProcInclude": false,
      "VariableValue": 0,
      "InherentSlotsUsed": 0,
      "SubPowerEntries": [],
      "SlotEntries": [
        {
          "Level": 1,
          "IsInherent": false,
          "Enhancement": {
            "Enhancement": "Luck of the Gambler: Defense/+Recharge",
            "Grade": "None",
            "IoLevel": 49,
            "RelativeLevel": "Even",
            "Obtained": false
          },
          "FlippedEnhancement": null
        },
        {
          "Level": 3,
          "IsInherent": false,
          "Enhancement": null,
          "FlippedEnhancement": null
        }
      ]
    }
  ]
})";
    EXPECT_EQ(writeMbdText(smallBuild()), expected);
}

// An empty list must not be opened and closed on separate lines. The two checks cover both places
// where that could go wrong: PowerSets is followed by a comma and a further member, PowerEntries
// is the last member and has only the closing brace after it.
TEST(MbdWriterTest, EmptyListsAreBracketPairs)
{
    MbdBuild build;
    const QByteArray text = writeMbdText(build);
    EXPECT_TRUE(text.contains("\"PowerSets\": [],\n")) << text.constData();
    EXPECT_TRUE(text.endsWith("\"PowerEntries\": []\n}")) << text.constData();
}

TEST(MbdWriterTest, EscapesOnlyWhatJsonRequiresAndKeepsOtherCharactersAsUtf8)
{
    MbdBuild build;
    // The space after \x01 matters: a hex escape in C++ takes in every hex digit that follows it.
    // Quote, backslash, tab, line feed and control character need an escape in JSON; the accented
    // letter, the Greek letter and the emoji do not.
    build.name = u"Fé \"Ω\" \\ tab\there\nline \x01 😀"_s;
    build.comment = QString(QChar(0xD800)) + u"lone"_s;
    const QByteArray text = writeMbdText(build);

    EXPECT_TRUE(text.contains(R"("Name": "Fé \"Ω\" \\ tab\there\nline \u0001 😀",)")) << text.constData();
    EXPECT_TRUE(text.contains(R"("Comment": "\ud800lone",)")) << text.constData();
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(parsed(text).value(u"Name").toString(), build.name) << "the text must stay valid JSON";
}

TEST(MbdTextStepTest, DecidesByMarkers)
{
    struct Case {
        const char *name;
        QString text;
        MbdTextStep::Kind kind;
        QString result;
    };
    // In the second case everything before MxDz is dropped, then the space, plus, slash, bar and
    // line feed, which turns "MxDz;12;9 x+y/z|ab;" into "MxDz;12;9xyzab;". The third case shows
    // that letters means ASCII letters: é and Ä go along with the dash and the underscore. Ignored
    // cases expect an empty text as well.
    const Case cases[] = {
        {"mbd text is trimmed and goes on", u"  \n{\"BuiltWith\": {}}\t "_s, MbdTextStep::Json, u"{\"BuiltWith\": {}}"_s},
        {"mxd data wins over BuiltWith", u"BuiltWith junk MxDz;12;9 x+y/z|ab;\n"_s, MbdTextStep::Mxd, u"MxDz;12;9xyzab;"_s},
        {"mxd data keeps only letters digits and semicolons", u"MxDz;é-Ä_1;"_s, MbdTextStep::Mxd, u"MxDz;1;"_s},
        {"neither marker loads nothing", u"{\"Class\": \"Class_Blaster\"}"_s, MbdTextStep::Ignored, {}},
        {"markers are case-sensitive", u"builtwith mxdz;"_s, MbdTextStep::Ignored, {}},
        {"empty text", {}, MbdTextStep::Ignored, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MbdTextStep step = mbdTextStep(c.text);
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.text, c.result);
    }
}

TEST(MbdJsonStepTest, AcceptsOnlyObjectsWithMembers)
{
    struct Case {
        const char *name;
        QByteArray text;
        bool accepted;
    };
    // A single member is enough, even one with an empty object as its value, while "{}" is
    // refused. The other refusals are valid JSON of the wrong kind (array, number, text) or text
    // that does not parse to its end.
    const Case cases[] = {
        {"object", R"({"BuiltWith": {}})", true},
        {"object after a byte order mark", "\xEF\xBB\xBF{\"Class\": 1}", true},
        {"empty text", "", false},
        {"blank text", " \n ", false},
        {"truncated", R"({"BuiltWith": {"App": "x"}, "PowerEntries": [{"PowerName": "a")", false},
        {"empty object", "{}", false},
        {"array", R"([{"Class": "Class_Blaster"}])", false},
        {"number", "42", false},
        {"text", R"("BuiltWith")", false},
        {"trailing garbage", R"({"Class": "x"} {)", false},
        {"invalid utf-8 inside a text", "{\"Class\": \"\xFF\xFE\"}", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MbdJsonStep step = mbdJsonStep(c.text);
        EXPECT_EQ(step.build.has_value(), c.accepted);
        // Build and error exclude each other: an accepted text leaves the error empty, and every
        // refusal has to bring a message.
        EXPECT_EQ(step.error.isEmpty(), c.accepted) << qPrintable(step.error);
    }
}

TEST(MbdJsonStepTest, RefusesHugeTextsUnparsedAndDeepNestingWithAMessage)
{
    // The text is well-formed JSON of 52,428,815 bytes: 50 MiB of x and 15 bytes around them. Only
    // its size can be the reason to refuse it, and the message has to say so.
    QByteArray huge = R"({"Comment": ")";
    huge.append(qsizetype(50) * 1024 * 1024, 'x');
    huge.append(R"("})");
    const MbdJsonStep tooLarge = mbdJsonStep(huge);
    EXPECT_FALSE(tooLarge.build);
    EXPECT_TRUE(tooLarge.error.contains(u"too large"_s)) << qPrintable(tooLarge.error);

    // The nested text is balanced and only 600,001 bytes long (five bytes to open a level, one to
    // close it, and the 1), so the depth is what gets it refused. It has to end in a message, not
    // in an exhausted stack.
    const int depth = 100000;
    const QByteArray deep = QByteArray("{\"a\":").repeated(depth) + "1" + QByteArray("}").repeated(depth);
    const MbdJsonStep tooDeep = mbdJsonStep(deep);
    EXPECT_FALSE(tooDeep.build);
    EXPECT_FALSE(tooDeep.error.isEmpty());

    // The same depth in arrays, under a member that the reader does use.
    const QByteArray deepArrays = R"({"PowerEntries": )" + QByteArray("[").repeated(depth) + QByteArray("]").repeated(depth) + "}";
    EXPECT_FALSE(mbdJsonStep(deepArrays).build);
}

TEST(MbdReaderTest, ReadsWhatTheImportUsesFromARealShapedFile)
{
    // Unknown members sit at each level (Level and Unknown at the top, Extra in a power, More in
    // an enhancement) and must not disturb the known ones. The three slots name their enhancement
    // by Uid, by Enhancement and not at all.
    const QJsonObject root = parsed(R"({
        "BuiltWith": {"App": "Other", "Version": "3.8.6.0"},
        "Level": "49",
        "Class": "Class_Scrapper", "Origin": "Technology", "Alignment": "Hero",
        "PowerSets": ["Scrapper_Melee.Dark_Melee", "", "Pool.Leaping"],
        "Unknown": {"Deep": [1, 2, {"x": null}]},
        "PowerEntries": [
            {"PowerName": "Scrapper_Melee.Dark_Melee.Smite", "Level": 1, "Extra": true, "SubPowerEntries": [{"a": 1}],
             "SlotEntries": [
                 {"Level": 1, "Enhancement": {"Uid": "Crafted_Hecatomb_A", "Grade": "None", "IoLevel": 50, "More": 1}},
                 {"Level": 3, "Enhancement": {"Enhancement": "Invention: Accuracy"}},
                 {"Level": 5, "Enhancement": null}
             ]},
            {"PowerName": "", "Level": -1, "SlotEntries": []}
        ]
    })");
    const MbdBuild build = readMbdBuild(root);
    EXPECT_EQ(build.characterClass, u"Class_Scrapper"_s);
    EXPECT_EQ(build.origin, u"Technology"_s);
    EXPECT_EQ(build.alignment, u"Hero"_s);
    EXPECT_EQ(build.powerSets, (QStringList{u"Scrapper_Melee.Dark_Melee"_s, {}, u"Pool.Leaping"_s}));
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(build.powerEntries.size(), 2);
    const MbdPowerEntry &smite = build.powerEntries.first();
    EXPECT_EQ(smite.powerName, u"Scrapper_Melee.Dark_Melee.Smite"_s);
    EXPECT_EQ(smite.level, 1);
    ASSERT_EQ(smite.slotEntries.size(), 3);
    EXPECT_EQ(smite.slotEntries[0].enhancement->uid, u"Crafted_Hecatomb_A"_s);
    // A slot that has only a Uid leaves the other name empty; the reader does not copy one into
    // the other.
    EXPECT_TRUE(smite.slotEntries[0].enhancement->enhancement.isEmpty());
    EXPECT_EQ(smite.slotEntries[1].level, 3);
    EXPECT_EQ(smite.slotEntries[1].enhancement->enhancement, u"Invention: Accuracy"_s);
    EXPECT_FALSE(smite.slotEntries[2].enhancement);
    // An entry without a power name is kept together with its negative level. Dropping such
    // entries is not the reader's job.
    EXPECT_EQ(build.powerEntries[1].level, -1);
}

TEST(MbdReaderTest, AbsentMembersReadAsEmptyNotAsTheRecordDefaults)
{
    // The object has a member, so it would pass the JSON step, but none that these checks look at.
    // A build made by default would say Natural and Hero here, as the writer's exact text shows.
    const MbdBuild build = readMbdBuild(parsed(R"({"BuiltWith": {}})"));
    EXPECT_TRUE(build.origin.isEmpty()) << "an absent origin must not become Natural";
    EXPECT_TRUE(build.alignment.isEmpty());
    EXPECT_TRUE(build.characterClass.isEmpty());
    EXPECT_TRUE(build.powerSets.isEmpty());
    EXPECT_TRUE(build.powerEntries.isEmpty());
}

TEST(MbdReaderTest, ToleratesWrongTypesEverywhere)
{
    // Scalars are turned into text where text is wanted (12 gives "12", true gives "true"), while
    // objects and arrays read as empty. Numbers may come as text, with blanks around them: " 7 "
    // gives 7. What is no whole number in range, such as 2.5, "abc" or 1e300, gives 0.
    const QJsonObject root = parsed(R"({
        "Class": 12, "Origin": true, "Alignment": {"x": 1},
        "PowerSets": "Pool.Leaping",
        "PowerEntries": [
            7,
            {"PowerName": ["x"], "Level": "12"},
            {"PowerName": 3.5, "Level": 2.5, "SlotEntries": {"Level": 3}},
            {"PowerName": "A.B.C", "Level": 1e300, "SlotEntries": [null, "x", {"Level": "abc", "Enhancement": "Accuracy"},
                                                                   {"Level": " 7 ", "Enhancement": {"Enhancement": 5, "Uid": false}}]}
        ]
    })");
    const MbdBuild build = readMbdBuild(root);
    EXPECT_EQ(build.characterClass, u"12"_s);
    EXPECT_EQ(build.origin, u"true"_s);
    EXPECT_TRUE(build.alignment.isEmpty());
    // A lone text is not taken for a list of one.
    EXPECT_TRUE(build.powerSets.isEmpty());
    // The bare 7 still counts as an entry, an empty one, so the entries after it keep their index.
    // Slots behave the same way: null and "x" each leave an empty slot.
    ASSERT_EQ(build.powerEntries.size(), 4);
    EXPECT_TRUE(build.powerEntries[0].powerName.isEmpty());
    EXPECT_TRUE(build.powerEntries[1].powerName.isEmpty());
    EXPECT_EQ(build.powerEntries[1].level, 12);
    EXPECT_EQ(build.powerEntries[2].powerName, u"3.5"_s);
    EXPECT_EQ(build.powerEntries[2].level, 0) << "a fraction is no level";
    EXPECT_TRUE(build.powerEntries[2].slotEntries.isEmpty());
    const MbdPowerEntry &last = build.powerEntries[3];
    EXPECT_EQ(last.level, 0) << "a level beyond the integers reads as absent";
    ASSERT_EQ(last.slotEntries.size(), 4);
    EXPECT_FALSE(last.slotEntries[0].enhancement);
    EXPECT_FALSE(last.slotEntries[1].enhancement);
    EXPECT_EQ(last.slotEntries[2].level, 0);
    EXPECT_FALSE(last.slotEntries[2].enhancement) << "an enhancement that is no object is an empty slot";
    EXPECT_EQ(last.slotEntries[3].level, 7);
    EXPECT_EQ(last.slotEntries[3].enhancement->enhancement, u"5"_s);
    EXPECT_EQ(last.slotEntries[3].enhancement->uid, u"false"_s);
}

TEST(MbdReaderTest, ReadsBackWhatTheWriterWrote)
{
    MbdBuild written = smallBuild();
    MbdPowerEntry unsaid = written.powerEntries.first();
    // statInclude has a third state besides true and false: not said. The small build covers
    // false, this copy covers unset, and the comparison of the entries requires that reading keeps
    // the two apart.
    unsaid.statInclude.reset();
    written.powerEntries.append(unsaid);
    const MbdBuild read = readMbdBuild(parsed(writeMbdText(written)));
    EXPECT_EQ(read.characterClass, written.characterClass);
    EXPECT_EQ(read.powerSets, written.powerSets);
    EXPECT_EQ(read.powerEntries, written.powerEntries);
}
