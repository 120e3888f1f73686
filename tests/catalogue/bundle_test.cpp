/*
 * Checks the pack reader in three parts. A small fixture pack is compared with the folder it was
 * made from, damaged copies of that pack must be refused or lose just the damaged entry, and the
 * carried pack is measured against the game data and the program's own files. The damage is done
 * by writing to byte offsets in the header and index, so these helpers and the pack format have to
 * change together. The locations come from the build as macros, and the packs must have been built
 * before the tests run.
 */
#include "catalogue/bundle.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace zarno;

namespace {

// The macro has to expand to a string literal, because the compiler joins it with the "/bundle"
// next to it. This is the unpacked folder; fixturePack below is the pack made from it.
const QString fixtureDir = QStringLiteral(ZARNO_FIXTURES_DIR "/bundle");
const QString fixturePack = QStringLiteral(ZARNO_BUNDLE_FIXTURE_PACK);
const QString carriedPack = QStringLiteral(ZARNO_PACK_FILE);
const QString gameDataDir = QStringLiteral(ZARNO_GAMEDATA_DIR);
const QString ownDataDir = QStringLiteral(ZARNO_DATA_DIR);

// ASSERT macros need a function that returns nothing, so a read error is recorded with ADD_FAILURE
// and an empty array goes back to the caller.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(path);
        return {};
    }
    return file.readAll();
}

// Layout of a pack (catalogue/bundle.h): 16-byte header, then 24-byte index records.
constexpr qsizetype recordSize = 24;

// Record 0 starts at byte 16 and record 2 at 16 + 2 * 24 = 64; with the number of entries as index
// this gives the end of the index. Within a record the key offset is at 0, the key length at 4,
// the 64-bit data offset at 8, the data length at 16 and the raw length at 20. In the header the
// version is at 8 and the count at 12.
qsizetype recordOffset(int index)
{
    return 16 + index * recordSize;
}

// Reads four bytes as little endian whatever the host's byte order. There is no bounds check:
// offset + 4 must lie within the pack.
quint32 u32At(const QByteArray &pack, qsizetype offset)
{
    return qFromLittleEndian<quint32>(pack.constData() + offset);
}

// The type of value sets how many bytes are written, so it must stay a quint32. The non-const
// data() detaches the array first, so a copy can be changed without touching the array it was
// copied from.
void setU32(QByteArray &pack, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, pack.data() + offset);
}

// ---- The fixture pack: tests/fixtures/bundle packed at build time.

TEST(FixturePack, ListsItsKeysInByteOrder)
{
    const auto bundle = Bundle::openFile(fixturePack);
    ASSERT_TRUE(bundle);
    // Byte order puts capitals before small letters, hence "Upper.txt" in front of "about.html".
    // The index must be in this order; a pack with two records swapped is refused further down.
    EXPECT_EQ(bundle->paths(),
        (QStringList{u"Upper.txt"_s, u"about.html"_s, u"docs/index.html"_s, u"files/a b&c.txt"_s, u"files/empty.txt"_s, u"index.html"_s, u"json/broken.json"_s,
            u"json/ordered.json"_s, u"scripts/app.js"_s}));
    EXPECT_EQ(bundle->count(), 9);
}

TEST(FixturePack, KeepsFilesOtherThanJsonByteForByte)
{
    const auto bundle = Bundle::openFile(fixturePack);
    ASSERT_TRUE(bundle);
    for (const QString &key : bundle->paths()) {
        // JSON is minified on packing and so differs from its source; the next test covers it.
        if (key.endsWith(u".json"_s)) {
            continue;
        }
        const std::optional<QByteArray> content = bundle->read(key);
        ASSERT_TRUE(content.has_value()) << qPrintable(key);
        EXPECT_EQ(*content, fileContent(fixtureDir + u'/' + key)) << qPrintable(key);
    }
    // An empty file is an entry with empty content, not a missing one: an optional without a value
    // would not equal an empty array.
    EXPECT_EQ(bundle->read(u"files/empty.txt"), QByteArray());
}

TEST(FixturePack, MinifiesJsonKeepingMemberOrder)
{
    const auto bundle = Bundle::openFile(fixturePack);
    ASSERT_TRUE(bundle);
    // White space between tokens goes, while the two spaces inside the string stay. The text is
    // compared rather than a parsed object, as QJsonObject sorts its members and would hide a lost
    // order.
    EXPECT_EQ(bundle->read(u"json/ordered.json"), QByteArray(R"({"zebra":1,"apple":[1,2.5],"mango":{"b":"two  spaces","a":null}})"));
    // A document that does not parse is carried as it is, for the reader to fail on.
    EXPECT_EQ(bundle->read(u"json/broken.json"), fileContent(fixtureDir + u"/json/broken.json"_s));
}

TEST(FixturePack, LooksUpKeysExactly)
{
    const auto bundle = Bundle::openFile(fixturePack);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->contains(u"index.html"));
    // Besides near misses, the list has the two ends of the search: the empty key sorts before the
    // first entry and "zzz" after the last.
    for (const QStringView key : {u"/index.html", u"Index.html", u"index.htm", u"", u"zzz"}) {
        EXPECT_FALSE(bundle->contains(key)) << key.toString().toStdString();
        EXPECT_FALSE(bundle->read(key).has_value());
    }
}

TEST(FixturePack, AnswersRequestsByPathResolution)
{
    const auto bundle = Bundle::openFile(fixturePack);
    ASSERT_TRUE(bundle);

    // Unlike read, answer takes a request path: the leading slash goes, and a path ending in a
    // slash means the index.html of that folder.
    const std::optional<BundleAnswer> root = bundle->answer(u"/");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->key, u"index.html"_s);
    EXPECT_FALSE(root->missed);
    EXPECT_EQ(root->content, fileContent(fixtureDir + u"/index.html"_s));

    const std::optional<BundleAnswer> directory = bundle->answer(u"/docs/");
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->key, u"docs/index.html"_s);
    EXPECT_EQ(directory->content, fileContent(fixtureDir + u"/docs/index.html"_s));

    // The query after "?" is dropped and the escapes are decoded, %20 to a space and %26 to "&",
    // before the key is looked up.
    const std::optional<BundleAnswer> encoded = bundle->answer(u"/files/a%20b%26c.txt?download=1");
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->key, u"files/a b&c.txt"_s);
    EXPECT_FALSE(encoded->missed);

    const std::optional<BundleAnswer> missing = bundle->answer(u"/json/nope.json");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->key, u"index.html"_s);
    // An unknown path gets the root page with missed set, so a caller can tell this fallback from
    // a real hit on index.html.
    EXPECT_TRUE(missing->missed);
    EXPECT_EQ(missing->content, root->content);
}

TEST(FixturePack, MimeTypesFollowTheExtension)
{
    EXPECT_EQ(mimeTypeForPath(u"index.html"), u"text/html"_s);
    EXPECT_EQ(mimeTypeForPath(u"json/homecoming/index.json"), u"application/json"_s);
    // The extension is matched without regard to case.
    EXPECT_EQ(mimeTypeForPath(u"icon/boosts/sets/IO_Time_&_Space_Manipulation.PNG"), u"image/png"_s);
    EXPECT_EQ(mimeTypeForPath(u"icon/other/1332516744.svg"), u"image/svg+xml"_s);
    EXPECT_EQ(mimeTypeForPath(u"assets/fonts/Roboto-Thin.ttf"), u"font/ttf"_s);
    // The dot belongs to the folder, so the file has no extension and gets the general binary
    // type.
    EXPECT_EQ(mimeTypeForPath(u"a.dir/README"), u"application/octet-stream"_s);
}

// ---- Corrupt packs: never a crash, never an entry read out of bounds.

struct Corruption {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char *name;
    std::function<void(QByteArray &pack)> apply;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const Corruption &c, std::ostream *os)
{
    *os << c.name;
}

class CorruptPack : public testing::TestWithParam<Corruption>
{
};

TEST_P(CorruptPack, IsInvalidAndAnswersNothing)
{
    QByteArray pack = fileContent(fixturePack);
    // The corruptions read and write at fixed offsets, so they must not run on the empty array
    // that a failed read gives.
    ASSERT_GT(pack.size(), 0);
    GetParam().apply(pack);

    // The view owns no bytes: pack has to outlive the bundle and stay unchanged while it is in
    // use.
    const Bundle bundle{QByteArrayView(pack)};
    EXPECT_FALSE(bundle.isValid());
    EXPECT_EQ(bundle.count(), 0);
    EXPECT_TRUE(bundle.paths().isEmpty());
    EXPECT_FALSE(bundle.contains(u"index.html"));
    EXPECT_FALSE(bundle.read(u"index.html").has_value());
    // Even the fallback to index.html gives nothing, so a request to an invalid bundle yields no
    // answer at all.
    EXPECT_FALSE(bundle.answer(u"/").has_value());
}

INSTANTIATE_TEST_SUITE_P(Packs, CorruptPack,
    testing::Values(Corruption{"Empty",
                        [](QByteArray &pack) {
                            pack.clear();
                        }},
        Corruption{"HeaderCut",
            [](QByteArray &pack) {
                // One byte short of the 16-byte header.
                pack.truncate(15);
            }},
        Corruption{"HeaderOnly",
            [](QByteArray &pack) {
                // The header is whole, but its count promises records that are no longer there.
                pack.truncate(16);
            }},
        Corruption{"IndexCut",
            [](QByteArray &pack) {
                // Cuts one byte before the end of the index. With the fixture's 9 entries that end
                // is 16 + 9 * 24 = 232, so 231 bytes are left.
                pack.truncate(recordOffset(int(u32At(pack, 12))) - 1);
            }},
        Corruption{"KeysCut",
            [](QByteArray &pack) {
                // Leaves three bytes of the first key, "Upp" of "Upper.txt".
                pack.truncate(u32At(pack, recordOffset(0)) + 3);
            }},
        Corruption{"DataCut",
            [](QByteArray &pack) {
                pack.chop(1);
            }},
        Corruption{"WrongMagic",
            [](QByteArray &pack) {
                pack[0] = 'z';
            }},
        Corruption{"WrongVersion",
            [](QByteArray &pack) {
                setU32(pack, 8, 2);
            }},
        Corruption{"CountBeyondThePack",
            [](QByteArray &pack) {
                // 4294967295 records of 24 bytes make 103079215080 bytes, which does not fit 32
                // bits; a size check has to be done in wider arithmetic.
                setU32(pack, 12, 0xffffffff);
            }},
        Corruption{"KeyOffsetBeyondThePack",
            [](QByteArray &pack) {
                // The smallest offset that is out of range: one past the last byte.
                setU32(pack, recordOffset(0), quint32(pack.size()));
            }},
        Corruption{"KeyLengthOverflows",
            [](QByteArray &pack) {
                // Added to the key offset in 32 bits, this length wraps round to offset - 1 and
                // would look as if it were in range.
                setU32(pack, recordOffset(0) + 4, 0xffffffff);
            }},
        Corruption{"DataOffsetBeyondThePack",
            [](QByteArray &pack) {
                // The data offset has 64 bits. The low 32 bits of this value are zero, so a reader
                // that dropped the high half would take it for offset 0.
                qToLittleEndian(quint64(1) << 40, pack.data() + recordOffset(0) + 8);
            }},
        Corruption{"DataLengthOverflows",
            [](QByteArray &pack) {
                setU32(pack, recordOffset(0) + 16, 0xffffffff);
            }},
        Corruption{"RawLengthHuge",
            [](QByteArray &pack) {
                // A huge stated raw length is refused on opening, whereas one that is off by a
                // single byte shows up when the entry is read, as the CorruptEntry test has it.
                setU32(pack, recordOffset(0) + 20, 0xffffffff);
            }},
        Corruption{"KeysOutOfOrder",
            [](QByteArray &pack) {
                // Whole records are swapped, so both still point at their own key and data and
                // nothing but the order is wrong.
                const QByteArray first = pack.mid(recordOffset(0), recordSize);
                pack.replace(recordOffset(0), recordSize, pack.mid(recordOffset(1), recordSize));
                pack.replace(recordOffset(1), recordSize, first);
            }},
        Corruption{"KeyTwice",
            [](QByteArray &pack) {
                // Record 1 gets the key offset and length of record 0, so both name "Upper.txt"
                // while keeping their own data. Keys must rise strictly; equal neighbours are
                // refused.
                setU32(pack, recordOffset(1), u32At(pack, recordOffset(0)));
                setU32(pack, recordOffset(1) + 4, u32At(pack, recordOffset(0) + 4));
            }}),
    [](const testing::TestParamInfo<Corruption> &info) {
        // Without this function the cases would be numbered instead of named.
        return std::string(info.param.name);
    });

// An entry whose stream does not give its stated length reads as nothing; the others still read.
TEST(CorruptEntry, ReadsAsNothing)
{
    const QByteArray original = fileContent(fixturePack);
    const Bundle reference{QByteArrayView(original)};
    ASSERT_TRUE(reference.isValid());
    // paths() follows the order of the index, so the position of a key in it is also its record
    // number.
    const int index = int(reference.paths().indexOf(u"index.html"_s));
    ASSERT_GE(index, 0);
    const qsizetype rawLength = recordOffset(index) + 20;
    const qsizetype dataLength = recordOffset(index) + 16;

    // Each change is off by one byte: the stream ends before the stated raw length, gives more
    // than the stated length, or is itself cut short.
    const std::function<void(QByteArray &)> corruptions[] = {
        [&](QByteArray &pack) {
            setU32(pack, rawLength, u32At(pack, rawLength) + 1);
        },
        [&](QByteArray &pack) {
            setU32(pack, rawLength, u32At(pack, rawLength) - 1);
        },
        [&](QByteArray &pack) {
            setU32(pack, dataLength, u32At(pack, dataLength) - 1);
        },
    };
    for (const auto &corrupt : corruptions) {
        // Starts from the original again each time, so that the faults do not add up.
        QByteArray pack = original;
        corrupt(pack);
        const Bundle bundle{QByteArrayView(pack)};
        // The index is still sound, so opening succeeds; the fault comes to light when the entry
        // is unpacked.
        ASSERT_TRUE(bundle.isValid());
        EXPECT_FALSE(bundle.read(u"index.html").has_value());
        // The root page and the fallback are this same broken entry, so there is nothing else to
        // answer with.
        EXPECT_FALSE(bundle.answer(u"/").has_value());
        EXPECT_TRUE(bundle.read(u"scripts/app.js").has_value());
    }
}

TEST(OpenFile, RefusesWhatIsNoPack)
{
    EXPECT_FALSE(Bundle::openFile(fixtureDir + u"/no-such.pack"_s));
    EXPECT_FALSE(Bundle::openFile(fixtureDir + u"/index.html"_s));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray pack = fileContent(fixturePack);
    // Covers an empty file, one cut in the middle and one that lacks its last byte.
    for (const qsizetype length : {qsizetype(0), pack.size() / 2, pack.size() - 1}) {
        const QString path = dir.filePath(u"cut.pack"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pack.first(length));
        // Closing writes out what QFile still buffers, so that openFile sees exactly the intended
        // length.
        file.close();
        EXPECT_FALSE(Bundle::openFile(path)) << length;
    }
}

// ---- The carried pack, built from the game data and the program's own files.

class CarriedPack : public testing::Test
{
protected:
    // Runs once for the whole suite, so the large pack is opened a single time and shared by the
    // tests, which just read from it.
    static void SetUpTestSuite()
    {
        s_bundle = Bundle::openFile(carriedPack);
    }
    static void TearDownTestSuite()
    {
        s_bundle.reset();
    }
    void SetUp() override
    {
        // Checked before each test, because the tests use s_bundle without looking at it again.
        ASSERT_TRUE(s_bundle) << "cannot open " << qPrintable(carriedPack);
    }

    static qsizetype keysUnder(QStringView prefix)
    {
        const QStringList keys = s_bundle->paths();
        return std::ranges::count_if(keys, [prefix](const QString &key) {
            return key.startsWith(prefix);
        });
    }

    static inline std::unique_ptr<Bundle> s_bundle;
};

// Counts files at any depth. Hidden files are left out by this filter, and a folder that does not
// exist counts as 0, which is why the caller asserts that its counts are above zero.
qsizetype filesUnder(const QString &directory)
{
    qsizetype count = 0;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// The lore pets' powersets, which the pack leaves out (data/CMakeLists.txt).
QStringList lorePetFolders()
{
    const QDir incarnate(gameDataDir + u"/json/homecoming/powers/incarnate"_s);
    // entryList gives bare folder names; the loop below turns them into full paths in place. The
    // defiler pets are added by hand as the pattern does not match them.
    QStringList folders = incarnate.entryList({u"lore_pet_*"_s}, QDir::Dirs);
    folders.append(u"defiler_pets"_s);
    for (QString &folder : folders) {
        folder = incarnate.filePath(folder);
    }
    return folders;
}

TEST_F(CarriedPack, StaysWithinTwentySixMegabytes)
{
    // The limit is 26 * 1048576 = 27262976 bytes.
    EXPECT_LE(QFileInfo(carriedPack).size(), 26 * 1024 * 1024);
}

TEST_F(CarriedPack, HoldsEveryFileOfTheDataSetButTheLorePets)
{
    qsizetype petFiles = 0;
    for (const QString &folder : lorePetFolders()) {
        petFiles += filesUnder(folder);
    }
    const qsizetype jsonFiles = filesUnder(gameDataDir + u"/json/homecoming"_s);
    const qsizetype iconFiles = filesUnder(gameDataDir + u"/icon"_s);
    // With wrong source folders the counts would be zero, and the equations below could hold
    // without showing anything.
    ASSERT_GT(petFiles, 0);
    ASSERT_GT(jsonFiles, 0);
    ASSERT_GT(iconFiles, 0);
    EXPECT_EQ(keysUnder(u"json/homecoming/"), jsonFiles - petFiles);
    EXPECT_EQ(keysUnder(u"icon/"), iconFiles);
    EXPECT_EQ(keysUnder(u"json/homecoming/powers/incarnate/lore_pet_"), 0);
    EXPECT_EQ(keysUnder(u"json/homecoming/powers/incarnate/defiler_pets/"), 0);
    // The lore folder starts like the pet folders but lacks "_pet_"; leaving out the pets must not
    // take it along.
    EXPECT_TRUE(s_bundle->contains(u"json/homecoming/powers/incarnate/lore/index.json"));
}

TEST_F(CarriedPack, JsonEntriesOtherThanPowerFilesHoldTheSourceDocuments)
{
    for (const QString &key : {u"json/homecoming/archetypes/index.json"_s, u"json/homecoming/boostset_groups.json"_s,
             u"json/homecoming/powers/inherent/inherent/index.json"_s, u"json/homecoming/powers/incarnate/index.json"_s}) {
        const std::optional<QByteArray> content = s_bundle->read(key);
        ASSERT_TRUE(content.has_value()) << qPrintable(key);
        const QByteArray source = fileContent(gameDataDir + u'/' + key);
        EXPECT_LT(content->size(), source.size()) << qPrintable(key) << " is not minified";
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(*content, &error);
        // Checked ahead of the comparison, as documents that fail to parse come back null and two
        // null documents are equal.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << qPrintable(key);
        EXPECT_EQ(document, QJsonDocument::fromJson(source)) << qPrintable(key);
    }
}

// Text that does not parse gives an empty object, which is why the caller asserts that the power
// has members.
QJsonObject jsonObject(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Power files keep the members the program reads (data/powerfilemembers.json) with the source's values.
TEST_F(CarriedPack, PowerFilesOfEveryCategoryAreCondensed)
{
    for (const QString &key : {u"json/homecoming/powers/inherent/inherent/target_lkt-1700_rocket_pack.json"_s,
             u"json/homecoming/powers/boosts/crafted_recharge/crafted_recharge.json"_s, u"json/homecoming/powers/set_bonus/set_bonus/accuracy_1.json"_s,
             u"json/homecoming/powers/incarnate/alpha/agility_boost.json"_s, u"json/homecoming/powers/temporary_powers/accolades/born_in_battle.json"_s}) {
        const std::optional<QByteArray> content = s_bundle->read(key);
        ASSERT_TRUE(content.has_value()) << qPrintable(key);
        const QJsonObject power = jsonObject(*content);
        const QJsonObject source = jsonObject(fileContent(gameDataDir + u'/' + key));
        ASSERT_FALSE(power.isEmpty()) << qPrintable(key);

        for (const QString &member : {u"name"_s, u"display_help"_s, u"icon"_s, u"requires"_s, u"boosts_allowed"_s, u"allowed_boostset_cats"_s,
                 u"recharge_time"_s, u"endurance_cost"_s, u"ignore_strength"_s}) {
            // A member that the source lacks is undefined on both sides and still equal, so
            // packing must not add one either.
            EXPECT_EQ(power.value(member), source.value(member)) << qPrintable(key) << " " << qPrintable(member);
        }
        for (const QString &dropped : {u"short_name"_s, u"fx"_s, u"activation_effects"_s, u"available_level"_s}) {
            EXPECT_FALSE(power.contains(dropped)) << qPrintable(key) << " " << qPrintable(dropped);
        }

        const QJsonArray effects = power.value(u"effects"_s).toArray();
        const QJsonArray sourceEffects = source.value(u"effects"_s).toArray();
        // Effects are condensed one by one but none is dropped; the first one is then compared in
        // detail with its source.
        ASSERT_EQ(effects.size(), sourceEffects.size()) << qPrintable(key);
        ASSERT_FALSE(effects.isEmpty()) << qPrintable(key);
        const QJsonObject effect = effects.first().toObject();
        EXPECT_EQ(effect.value(u"chance"_s), sourceEffects.first()[u"chance"_s]) << qPrintable(key);
        EXPECT_EQ(effect.value(u"ppm"_s), sourceEffects.first()[u"ppm"_s]) << qPrintable(key);
        EXPECT_FALSE(effect.contains(u"radius_inner"_s)) << qPrintable(key);
        const QJsonObject firstTemplate = effect.value(u"templates"_s)[0].toObject();
        const QJsonObject sourceTemplate = sourceEffects.first()[u"templates"_s][0].toObject();
        for (const QString &member : {u"attribs"_s, u"table"_s, u"scale"_s, u"duration"_s, u"magnitude"_s}) {
            EXPECT_EQ(firstTemplate.value(member), sourceTemplate.value(member)) << qPrintable(key) << " " << qPrintable(member);
        }
        EXPECT_FALSE(firstTemplate.contains(u"fx"_s)) << qPrintable(key);
    }
}

TEST_F(CarriedPack, PicturesKeepTheirBytes)
{
    const QString key = u"icon/boosts/sets/IO_Time_&_Space_Manipulation.png"_s;
    EXPECT_EQ(s_bundle->read(key), fileContent(gameDataDir + u'/' + key));
}

TEST_F(CarriedPack, HoldsTheProgramsOwnFiles)
{
    EXPECT_EQ(s_bundle->read(u"index.html"), fileContent(ownDataDir + u"/index.html"_s));
    for (const int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        // arg fills both places of %1 at once, so 16 gives icons/favicon-16x16.png.
        const QString key = u"icons/favicon-%1x%1.png"_s.arg(size);
        EXPECT_EQ(s_bundle->read(key), fileContent(ownDataDir + u'/' + key));
    }
    for (const QString &font :
        {u"Roboto-Thin"_s, u"Roboto-Light"_s, u"Roboto-Regular"_s, u"Roboto-Medium"_s, u"Roboto-Bold"_s, u"Roboto-Black"_s, u"MaterialIcons-Regular"_s}) {
        const std::optional<QByteArray> content = s_bundle->read(u"assets/fonts/%1.ttf"_s.arg(font));
        ASSERT_TRUE(content.has_value()) << qPrintable(font);
        // A TrueType file starts with the version 1.0 as the four bytes 00 01 00 00.
        EXPECT_TRUE(content->startsWith(QByteArray::fromHex("00010000"))) << qPrintable(font) << " is no TrueType font";
    }
}

TEST_F(CarriedPack, HoldsTheEnhancementAndLevelingTables)
{
    // A missing entry becomes an empty array, then an empty object, and so fails on the count
    // instead of on an optional without a value.
    const QJsonObject boosts = QJsonDocument::fromJson(s_bundle->read(u"json/zarnoplanner/boosts.json").value_or(QByteArray())).object();
    // The loader test expects the same 31 and 47 records in the catalogue, so a change to the
    // table has to be made in both places.
    EXPECT_EQ(boosts.value(u"generics"_s).toArray().size(), 31);
    EXPECT_EQ(boosts.value(u"categories"_s).toArray().size(), 47);

    const QJsonObject leveling = QJsonDocument::fromJson(s_bundle->read(u"json/zarnoplanner/leveling.json").value_or(QByteArray())).object();
    const QJsonArray levels = leveling.value(u"levels"_s).toArray();
    ASSERT_EQ(levels.size(), 50);
    int powers = 0;
    int slots = 0;
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const QJsonObject level = levels.at(i).toObject();
        // The level at index i is i + 1, so the list has to be complete and in order from 1 to 50.
        EXPECT_EQ(level.value(u"level"_s).toInt(), i + 1);
        // A level gives powers or slots but not both; a level that gives neither passes as well.
        EXPECT_TRUE(level.value(u"powers"_s).toInt() == 0 || level.value(u"slots"_s).toInt() == 0) << i + 1;
        powers += level.value(u"powers"_s).toInt();
        slots += level.value(u"slots"_s).toInt();
    }
    // Totals over all 50 levels, which catch a change in a single row that the checks inside the
    // loop let through.
    EXPECT_EQ(powers, 24);
    EXPECT_EQ(slots, 67);
    EXPECT_EQ(leveling.value(u"inherents"_s).toArray().size(), 7);
}

} // namespace
