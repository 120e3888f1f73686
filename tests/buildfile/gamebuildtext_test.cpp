// The game's own build file: the reader on its own, then the import of hand-made files into a small catalogue.

#include "fixturecatalogue.h"
#include "tests/testsupport.h"

#include "appstate/notificationservice.h"
#include "appstate/plannerstore.h"
#include "buildfile/gamebuildtext.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "character/buildinvariants.h"
#include "character/incarnates.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// A bundle over no bytes: whatever a test needs must come from the fixture catalogue. It sits at
// namespace scope and so outlives the data sources built on it.
const Bundle emptyBundle{QByteArrayView()};

// A file that cannot be opened marks the test as failed but does not stop it; the caller then goes
// on with an empty text.
QString fixture(const QString &name)
{
    QFile file(QStringLiteral(ZARNO_FIXTURES_DIR "/gamebuild/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
    return QString::fromUtf8(file.readAll());
}

// "Name@level: uid (ioLevel relative), -" per entry; "-" an empty slot, "?" a slot level given.
QStringList entriesOf(const MbdBuild &build)
{
    QStringList entries;
    for (const MbdPowerEntry &entry : build.powerEntries) {
        QStringList slots;
        for (const MbdSlotEntry &slot : entry.slotEntries) {
            // An enhancement prints as uid, zero-based level and relative level, such as
            // "Crafted_Hecatomb_A 49 PlusFive" for "(50+5)".
            QString text
                = slot.enhancement ? u"%1 %2 %3"_s.arg(slot.enhancement->uid).arg(slot.enhancement->ioLevel).arg(slot.enhancement->relativeLevel) : u"-"_s;
            // The game's text gives no slot levels, so a " ?" in the output means that the reader
            // has set one. No expected line below contains it.
            if (slot.level != MbdSlotEntry::levelNotGiven)
                text += u" ?"_s;
            slots.append(text);
        }
        // A power without slots ends in a colon and a blank, which is why expected strings such as
        // "Flares@1: " keep their trailing blank.
        entries.append(u"%1@%2: %3"_s.arg(entry.powerName).arg(entry.level).arg(slots.join(u", "_s)));
    }
    return entries;
}

QStringList noticesOf(const GameBuildRead &read)
{
    QStringList notices;
    for (const MbdReadProblem &problem : read.problems)
        notices.append(problem.notice);
    return notices;
}

} // namespace

// Runs the reader alone, without a catalogue. Names are therefore not checked: Nova_Of_Doom and
// Crafted_Nothing_At_All_A pass here and are turned down only by the import test further down.
TEST(GameBuildTextTest, ReadsTheHeaderThePowersAndTheirSlots)
{
    struct Case {
        const char *name;
        QString text;
        // Name, origin and class joined with bars, to compare the three in one go.
        QString header;
        QStringList powerSets;
        QStringList entries;
        // Left out by the cases that must read without any problem.
        QStringList notices = {};
    };
    // The base text from which the line-end and byte-order-mark cases are derived; all three must
    // give the same entries.
    const QString chainsaw = u"Chainsaw: Level 50 Magic Class_Scrapper\n\nCharacter Profile:\n------------------\n"
                             "Level 1: Scrapper_Melee Fiery_Melee Fire_Sword\n\tAttuned_Touch_of_Death_F (1)\n\tCrafted_Touch_of_Death_A (50)\n"
                             "------------------\n"_s;
    // Both pieces come out at 49. For the crafted one, "(50)" is a level counted from 1; for the
    // attuned one, "(1)" is a count and is not taken as a level.
    const QStringList chainsawEntries{u"Scrapper_Melee.Fiery_Melee.Fire_Sword@1: Attuned_Touch_of_Death_F 49 Even, Crafted_Touch_of_Death_A 49 Even"_s};
    // Further numbers to trace: a crafted "(25)" gives 24, an attuned "(2+5)" gives 49 with
    // PlusFive, and a name without brackets gives 49. A line with only a tab and the word Empty
    // both give an empty slot. Level 0 powers are kept as entries but add nothing to the
    // powersets. Reading stops at a line that is no power, so Hover after the badge name is not
    // read. A seventh slot is dropped and the power kept, while a power of level 51 is dropped
    // whole.
    const Case cases[] = {
        {"the game's example", chainsaw, u"Chainsaw|Magic|Class_Scrapper"_s, {u"Scrapper_Melee.Fiery_Melee"_s}, chainsawEntries},
        {"Windows line ends", QString(chainsaw).replace(u"\n"_s, u"\r\n"_s), u"Chainsaw|Magic|Class_Scrapper"_s, {u"Scrapper_Melee.Fiery_Melee"_s},
            chainsawEntries},
        {"a byte order mark and blank lines first", QChar(0xFEFF) + u"\n\n"_s + chainsaw, u"Chainsaw|Magic|Class_Scrapper"_s, {u"Scrapper_Melee.Fiery_Melee"_s},
            chainsawEntries},
        {"granted powers at level 0, attuned pieces with the count they hold",
            u"Hero: Level 50 Magic Class_Scrapper\nLevel 0: Inherent Inherent Critical_Hit\nLevel 0: Inherent Inherent Brawl\n\tAttuned_Touch_of_Death_F (1)\n"
            "Level 1: Scrapper_Melee Fiery_Melee Fire_Sword\n\tSuperior_Attuned_Touch_of_Death_F (3)\n\tSuperior_Attuned_Winters_Bite_A (2+5)\n"
            "\tCrafted_Touch_of_Death_A (25)\n"_s,
            u"Hero|Magic|Class_Scrapper"_s, {u"Scrapper_Melee.Fiery_Melee"_s},
            {u"Inherent.Inherent.Critical_Hit@0: "_s, u"Inherent.Inherent.Brawl@0: Attuned_Touch_of_Death_F 49 Even"_s,
                u"Scrapper_Melee.Fiery_Melee.Fire_Sword@1: Superior_Attuned_Touch_of_Death_F 49 Even, Superior_Attuned_Winters_Bite_A 49 PlusFive, "
                "Crafted_Touch_of_Death_A 24 Even"_s}},
        {"a name with a colon", u"Dr. Who: The Return: Level 50 Science Class_Blaster\nLevel 1: Blaster_Ranged Fire_Blast Flares\n"_s,
            u"Dr. Who: The Return|Science|Class_Blaster"_s, {u"Blaster_Ranged.Fire_Blast"_s}, {u"Blaster_Ranged.Fire_Blast.Flares@1: "_s}},
        {"empty slots, boosters and a name without level",
            u"A: Level 50 Magic Class_Blaster\nLevel 1: Blaster_Ranged Fire_Blast Flares\n\t\n\tCrafted_Hecatomb_A (50+5)\n\tGeneric_Damage\n\tEmpty\n"_s,
            u"A|Magic|Class_Blaster"_s, {u"Blaster_Ranged.Fire_Blast"_s},
            {u"Blaster_Ranged.Fire_Blast.Flares@1: -, Crafted_Hecatomb_A 49 PlusFive, Generic_Damage 49 Even, -"_s}},
        {"a badge list after the closing rule", fixture(u"windows-line-ends-and-badges.txt"_s), u"Badge Hunter|Magic|Class_Blaster"_s,
            {u"Blaster_Ranged.Fire_Blast"_s, u"Blaster_Support.Fire_Manipulation"_s},
            {u"Blaster_Ranged.Fire_Blast.Flares@1: Generic_Damage 49 Even"_s, u"Blaster_Support.Fire_Manipulation.Ring_of_Fire@1: "_s}},
        {"a badge list without a closing rule",
            u"A: Level 50 Magic Class_Blaster\nLevel 1: Blaster_Ranged Fire_Blast Flares\nThe Atlas Medallion\nLevel 2: Pool Flight Hover\n"_s,
            u"A|Magic|Class_Blaster"_s, {u"Blaster_Ranged.Fire_Blast"_s}, {u"Blaster_Ranged.Fire_Blast.Flares@1: "_s}},
        {"levels out of range and more slots than a power holds", fixture(u"bad-entries.txt"_s), u"Bad Levels|Science|Class_Blaster"_s,
            {u"Blaster_Ranged.Fire_Blast"_s},
            {u"Blaster_Ranged.Fire_Blast.Fire_Blast@0: Generic_Damage 49 Even"_s,
                u"Blaster_Ranged.Fire_Blast.Flares@1: Generic_Damage 49 Even, Generic_Damage 49 Even, Generic_Damage 49 Even, Generic_Damage 49 Even, "
                "Generic_Damage 49 Even, Generic_Damage 49 Even"_s,
                u"Blaster_Ranged.Fire_Blast.Nova_Of_Doom@1: Generic_Damage 49 Even"_s, u"Blaster_Ranged.Fire_Blast.Aim@6: Crafted_Nothing_At_All_A 49 Even"_s},
            {u"Blaster_Ranged.Fire_Blast.Flares has 7 slots; a power holds at most 6"_s, u"Level 51 of Pool.Flight.Fly is out of range (1 to 50)"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(isGameBuildText(c.text));
        const GameBuildRead read = readGameBuildText(c.text);
        // The lines below dereference the build, so a refused text has to end the test here, with
        // the reader's error as the message.
        ASSERT_TRUE(read.build) << qPrintable(read.error);
        EXPECT_EQ(QStringList({read.build->name, read.build->origin, read.build->characterClass}).join(u'|'), c.header);
        EXPECT_EQ(read.build->powerSets, c.powerSets);
        EXPECT_EQ(entriesOf(*read.build), c.entries);
        EXPECT_EQ(noticesOf(read), c.notices);
    }
}

// Recognising the form and reading it are two steps: a profile without a header is still
// recognised, so the player hears what is wrong with it instead of being told that it is some
// other format.
TEST(GameBuildTextTest, TellsItsFormFromMbdAndRefusesAProfileWithoutHeader)
{
    // The words "Character Profile:" inside a JSON text must not be enough to claim it for this
    // reader.
    EXPECT_FALSE(isGameBuildText(u"{\"BuiltWith\": {}, \"Comment\": \"Character Profile:\"}"_s));
    // A power line alone is not enough either; neither is a text without content.
    EXPECT_FALSE(isGameBuildText(u"Level 1: Blaster_Ranged Fire_Blast Flares"_s));
    EXPECT_FALSE(isGameBuildText(QString()));
    const QString missingHeader = fixture(u"missing-header.txt"_s);
    EXPECT_TRUE(isGameBuildText(missingHeader));
    const GameBuildRead read = readGameBuildText(missingHeader);
    EXPECT_FALSE(read.build);
    EXPECT_EQ(read.error, u"The build text has no header line such as \"Name: Level 50 Magic Class_Scrapper\"."_s);
}

// Gives each test a store of its own with the fixture catalogue and an empty build, and imports
// through the store's importer.
class GameBuildImportTest : public ::testing::Test
{
protected:
    // The members declared at the end of the class are already built when this body runs. The
    // catalogue goes first because the layout looks up its inherent powers.
    GameBuildImportTest()
    {
        fillFixtureCatalogue(store);
        layOutFixtureBuild(store, QStringLiteral(ZARNO_DATA_DIR "/json/zarnoplanner/leveling.json"));
    }

    std::optional<MbdImportReport> importText(const QString &text)
    {
        // The importer is a coroutine; waitFor runs an event loop until it has finished. The
        // result is empty when the text was refused.
        return QCoro::waitFor(store.mbdImporter().importText(text));
    }

    // "level power: enhancement@slot level, ..." for each position that holds a power.
    QStringList placed()
    {
        QStringList lines;
        // Build positions and inherent positions share this formatter. A position counts as empty
        // when its power has no value.
        const auto add = [&lines](const BuildSlotEntry *position) {
            if (position->power()->value().isEmpty())
                return;
            QStringList slots;
            // A slot of level -1 is the one that comes with the power itself; an empty slot shows
            // "-" in place of a label.
            for (const EnhancementSlot *slot : *position->enhancementSlots())
                slots.append(u"%1@%2"_s.arg(slot->boost()->label().isEmpty() ? u"-"_s : slot->boost()->label()).arg(slot->level()));
            lines.append(u"%1 %2: %3"_s.arg(position->level()).arg(position->power()->value(), slots.join(u", "_s)));
        };
        for (const BuildSlotEntry *position : *store.buildSlots())
            add(position);
        for (const BuildSlotEntry *position : *store.inherentSlots()) {
            // Placed inherents would otherwise all be listed. Only one that has gained a slot
            // beyond its own is of interest, which in the expected list is Health alone.
            if (position->enhancementSlots()->size() > 1)
                add(position);
        }
        return lines;
    }

    // Declared before the store, which is built on it, so it is also destroyed after the store.
    DataSource source{emptyBundle};
    PlannerStore store{source};
};

// One file with a primary, a secondary, a pool, an epic, an inherent, an incarnate and an
// accolade, checked through the whole build rather than through the report alone.
TEST_F(GameBuildImportTest, PlacesEveryKindOfPowerWithItsSlots)
{
    const std::optional<MbdImportReport> report = importText(fixture(u"every-kind-of-power.txt"_s));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->notices, QStringList());
    EXPECT_EQ(store.archetypeModel()->value(), u"blaster"_s);
    EXPECT_EQ(store.originModel()->label(), u"Science"_s);
    EXPECT_EQ(store.primaryModel()->value(), u"blaster_ranged.fire_blast"_s);
    EXPECT_EQ(store.secondaryModel()->value(), u"blaster_support.fire_manipulation"_s);
    EXPECT_EQ(store.pool1Model()->value(), u"pool.flight"_s);
    EXPECT_EQ(store.epicModel()->value(), u"epic.blaster_cold_mastery"_s);
    // Pool slots have no level in the file: each takes the first free one its position may hold, in file order.
    EXPECT_EQ(placed(),
        (QStringList{
            u"1 Blaster_Ranged.Fire_Blast.Flares: Hecatomb: Damage@-1, Damage@3, Damage@3"_s,
            u"1 Blaster_Support.Fire_Manipulation.Ring_of_Fire: -@-1"_s,
            u"2 Blaster_Ranged.Fire_Blast.Fire_Ball: Accuracy@-1"_s,
            u"4 Pool.Flight.Hover: Superior Winter's Bite: Accuracy/Damage@-1, -@5"_s,
            u"35 Epic.Blaster_Cold_Mastery.Frozen_Armor: Luck of the Gambler: Defense/+Recharge@-1"_s,
            u"1 Inherent.Fitness.Health: -@-1, Accuracy@5"_s,
        }));
    // Index 2 is the third slot of Flares. Its level 24 counts from 0, as in the reader's test.
    const EnhancementSlot *boosted = store.buildSlots()->at(0)->enhancementSlots()->at(2);
    EXPECT_EQ(boosted->enhancementLevel(), (SlotEnhancementLevel{24, RelativeLevel::PlusThree, EnhancementGrade::None}));
    EXPECT_EQ(store.build().incarnate(0)->value(), u"Incarnate.Alpha.Musculature_Radial_Paragon"_s);
    // The next line takes the first accolade, so the count has to stop the test when it is wrong.
    ASSERT_EQ(store.accolades()->size(), 1);
    EXPECT_EQ(store.accolades()->at(0)->value(), u"Temporary_Powers.Accolades.Portal_Jockey"_s);
    EXPECT_EQ(buildInvariantViolations(store.build()), QStringList());
}

// Shows what becomes of the reader's problems and of names missing from the catalogue once both
// reach the import report.
TEST_F(GameBuildImportTest, BadEntriesAreReportedLikeThoseOfAnyBuildFile)
{
    const std::optional<MbdImportReport> report = importText(fixture(u"bad-entries.txt"_s));
    ASSERT_TRUE(report);
    using Kind = MbdImportItem::Kind;
    QStringList items;
    for (const MbdImportItem &item : report->items)
        items.append(importItemKindName(item.kind) + u": "_s + item.name);
    // The two problems found by the reader, the seventh slot and level 51, come before the
    // entries, which follow in file order. Aim is placed although its enhancement is unknown, so
    // it gives two items.
    EXPECT_EQ(items,
        (QStringList{
            importItemKindName(Kind::NoEnhancementSlot) + u": Blaster_Ranged.Fire_Blast.Flares"_s,
            importItemKindName(Kind::NoBuildPosition) + u": Pool.Flight.Fly"_s,
            // The game writes the powers it grants at level 0.
            importItemKindName(Kind::Granted) + u": Blaster_Ranged.Fire_Blast.Fire_Blast"_s,
            importItemKindName(Kind::Placed) + u": Blaster_Ranged.Fire_Blast.Flares"_s,
            importItemKindName(Kind::UnknownPower) + u": Blaster_Ranged.Fire_Blast.Nova_Of_Doom"_s,
            importItemKindName(Kind::Placed) + u": Blaster_Ranged.Fire_Blast.Aim"_s,
            importItemKindName(Kind::UnknownEnhancement) + u": Crafted_Nothing_At_All_A"_s,
        }));
    // Of the seven items, the two Placed and the one Granted are silent; the other four each give
    // a notice and a notification.
    EXPECT_EQ(report->notices.size(), 4);
    EXPECT_EQ(store.buildSlots()->at(0)->enhancementSlots()->size(), 6);
    EXPECT_EQ(store.notifications()->rowCount(), 4);
    EXPECT_EQ(buildInvariantViolations(store.build()), QStringList());
}

TEST_F(GameBuildImportTest, ATextWithoutHeaderIsNotifiedAndLeavesTheBuildAsItWas)
{
    // A first import puts something into the build, so that a refused text would have something to
    // destroy.
    ASSERT_TRUE(importText(fixture(u"every-kind-of-power.txt"_s)));
    const QStringList before = placed();
    const int notified = store.notifications()->rowCount();
    EXPECT_FALSE(importText(fixture(u"missing-header.txt"_s)));
    EXPECT_EQ(placed(), before);
    // Rows count from 0, so the old row count is the index of the new notification.
    ASSERT_EQ(store.notifications()->rowCount(), notified + 1);
    const QModelIndex last = store.notifications()->index(notified);
    EXPECT_EQ(store.notifications()->data(last, NotificationService::KindRole).value<NotificationKind>(), NotificationKind::Negative);
    EXPECT_TRUE(store.notifications()->data(last, NotificationService::MessageRole).toString().startsWith(u"Build text not loaded: "_s));
}

TEST_F(GameBuildImportTest, AFileOfTheGamesFormGoesThroughTheOneEntryForBuildFiles)
{
    QTemporaryDir files;
    // The file object closes when the lambda returns, so the content is on disk before the
    // importer opens the path.
    const auto written = [&files](const QString &name, const QString &content) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        return QUrl::fromLocalFile(path);
    };
    // The same call that takes MBD files; the importer tells the two forms apart by their content.
    const BuildFileImport imported = QCoro::waitFor(store.mbdImporter().importFile(written(u"saved.txt"_s, fixture(u"windows-line-ends-and-badges.txt"_s))));
    ASSERT_TRUE(imported.report);
    EXPECT_EQ(imported.report->powersPlaced, 2);
    EXPECT_EQ(imported.report->notices, QStringList());

    const QUrl headless = written(u"headless.txt"_s, fixture(u"missing-header.txt"_s));
    const BuildFileImport refused = QCoro::waitFor(store.mbdImporter().importFile(headless));
    EXPECT_FALSE(refused.report);
    EXPECT_EQ(refused.failure, headless.toLocalFile() + u" is no build: The build text has no header line such as \"Name: Level 50 Magic Class_Scrapper\"."_s);
    // Flares comes from the first file, so the refused one has left the build alone.
    EXPECT_EQ(store.buildSlots()->at(0)->power()->value(), u"Blaster_Ranged.Fire_Blast.Flares"_s);
}
