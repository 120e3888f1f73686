// Export and import of MBD build files against a small hand-made catalogue.

#include "fixturecatalogue.h"
#include "tests/testsupport.h"

#include "appstate/notificationservice.h"
#include "appstate/plannerstore.h"
#include "buildfile/mbdtext.h"
#include "buildfile/mbdwriter.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "character/buildinvariants.h"
#include "character/powerassignment.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// Nothing stands behind the store, so a powerset that is not loaded leads to a read that fails.
const Bundle emptyBundle{QByteArrayView()};

// Returns bytes, not text, because the export is compared byte for byte. A missing file fails the
// test and gives an empty array.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ZARNO_FIXTURES_DIR "/mbd/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
    return file.readAll();
}

// A compact way to write a file's power entries: name, level, then the slot entries as
// (level, enhancement name) pairs; an empty name writes a null enhancement. `levels` adds its members
// ("IoLevel", "RelativeLevel", "Grade") to the enhancement; `statInclude` writes "StatInclude".
struct Slot {
    // As the file writes it, counted from 1. A power's own slot carries the level of the position,
    // not the -1 used inside the build.
    int level;
    QString name;
    // Written only when the name is empty; with both given, mbdFile writes the name and leaves
    // this out.
    QString uid = {};
    QJsonObject levels = {};
};
struct Entry {
    QString power;
    int level;
    QList<Slot> slots = {};
    // Three states: without a value the key is missing from the file, which is not the same as
    // false.
    std::optional<bool> statInclude = {};
};

// Builds a whole file around the given entries. Origin and alignment are fixed to values the store
// knows, so that a test sees only the notices it asks for; a test that needs other values changes
// the returned object.
QJsonObject mbdFile(const QStringList &powerSets, const QList<Entry> &entries, const QString &characterClass = u"Class_Blaster"_s)
{
    QJsonArray powerEntries;
    for (const Entry &entry : entries) {
        QJsonArray slots;
        for (const Slot &slot : entry.slots) {
            // A default QJsonValue is null, which is how an empty slot is written.
            QJsonValue enhancement;
            if (!slot.name.isEmpty() || !slot.uid.isEmpty()) {
                QJsonObject fields{{slot.name.isEmpty() ? u"Uid"_s : u"Enhancement"_s, slot.name.isEmpty() ? slot.uid : slot.name}, {u"Grade"_s, u"None"_s}};
                // Inserting replaces an existing key, so a "Grade" given by the test wins over the
                // "None" set above.
                for (auto level = slot.levels.begin(); level != slot.levels.end(); ++level)
                    fields.insert(level.key(), level.value());
                enhancement = fields;
            }
            slots.append(QJsonObject{{u"Level"_s, slot.level}, {u"IsInherent"_s, false}, {u"Enhancement"_s, enhancement}});
        }
        QJsonObject powerEntry{{u"PowerName"_s, entry.power}, {u"Level"_s, entry.level}, {u"SlotEntries"_s, slots}};
        // Tested for presence, not for truth, so that an explicit false is written too.
        if (entry.statInclude)
            powerEntry.insert(u"StatInclude"_s, *entry.statInclude);
        powerEntries.append(powerEntry);
    }
    return QJsonObject{{u"BuiltWith"_s, QJsonObject{{u"App"_s, u"Test"_s}}}, {u"Class"_s, characterClass}, {u"Origin"_s, u"Science"_s},
        {u"Alignment"_s, u"Villain"_s}, {u"PowerSets"_s, QJsonArray::fromStringList(powerSets)}, {u"PowerEntries"_s, powerEntries}};
}

// A primary, a secondary, one pool and an epic, with blanks between them that must not raise a
// notice. Pool.Speed is left out, and tests rely on its powers being unknown to such a file.
const QStringList fireBlaster{
    u"Blaster_Ranged.Fire_Blast"_s, u"Blaster_Support.Fire_Manipulation"_s, {}, u"Pool.Flight"_s, {}, {}, {}, u"Epic.Blaster_Cold_Mastery"_s};

} // namespace

// Holds one store with the fixture catalogue and an empty build, along with a temporary folder for
// tests that go through real files.
class MbdImportTest : public ::testing::Test
{
protected:
    MbdImportTest()
    {
        fillFixtureCatalogue(store);
        layOutFixtureBuild(store, QStringLiteral(ZARNO_DATA_DIR "/json/zarnoplanner/leveling.json"));
    }

    // Skips text and file handling and hands the object straight to the importer, so a report
    // comes back even when little could be placed.
    MbdImportReport import(const QJsonObject &file)
    {
        return QCoro::waitFor(store.mbdImporter().importObject(file));
    }

    /// Imports @p content through a build file of its own.
    BuildFileImport importFile(const QByteArray &content)
    {
        // The counter gives each call a new name, so an import cannot meet the file of an earlier
        // one.
        const QString path = files.filePath(u"build%1.mbd"_s.arg(++fileCount));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        // Closing flushes the buffered bytes; the importer opens the path by itself and would
        // otherwise find a short file.
        file.close();
        return QCoro::waitFor(store.mbdImporter().importFile(QUrl::fromLocalFile(path)));
    }

    // Finds a fixture power by its exact, case-sensitive value among the archetypes' powersets,
    // the pools and the inherents. Incarnates and accolades are not searched; tests get those from
    // the catalogue.
    Power *power(const QString &value)
    {
        for (Archetype *archetype : *store.archetypes()) {
            for (const RecordList<Powerset> *list : {archetype->primaryPowersets(), archetype->secondaryPowersets(), archetype->epicPowersets()}) {
                for (const Powerset *powerset : *list) {
                    for (Power *candidate : *powerset->powers()) {
                        if (candidate->value() == value)
                            return candidate;
                    }
                }
            }
        }
        for (const RecordList<Powerset> *list : {store.pools(), store.inherents()}) {
            for (const Powerset *powerset : *list) {
                for (Power *candidate : *powerset->powers()) {
                    if (candidate->value() == value)
                        return candidate;
                }
            }
        }
        // A misspelt name in a test shows up here by name; the caller gets a null pointer.
        ADD_FAILURE() << "no fixture power " << qPrintable(value);
        return nullptr;
    }

    // Unlike the search for a power, a miss gives a null pointer without a failure of its own.
    Powerset *pool(const QString &value)
    {
        for (Powerset *candidate : *store.pools()) {
            if (candidate->value() == value)
                return candidate;
        }
        return nullptr;
    }

    // Index 0 and 1 are the two positions of level 1, the primary's and the secondary's; index 2
    // is the one of level 2.
    BuildSlotEntry *position(qsizetype index)
    {
        return store.buildSlots()->at(index);
    }

    // Writes each slot as level and label, such as "3:Damage". The power's own slot has level -1,
    // and an empty slot ends at the colon.
    static QStringList slotsOf(const BuildSlotEntry *position)
    {
        QStringList slots;
        for (const EnhancementSlot *slot : *position->enhancementSlots())
            slots.append(u"%1:%2"_s.arg(slot->level()).arg(slot->boost()->label()));
        return slots;
    }

    void expectSound()
    {
        // The slot limit is left out of the check because an import may give a power more than six
        // slots, as a test below does with eight.
        EXPECT_EQ(buildInvariantViolations(store.build(), SlotLimit::Unchecked), QStringList());
    }

    // The store is built on the source, so the source has to come first here and be destroyed
    // last.
    DataSource source{emptyBundle};
    PlannerStore store{source};
    QTemporaryDir files;
    int fileCount = 0;
};

TEST_F(MbdImportTest, FreshExportIsTheFixtureByteForByte)
{
    // Creating the object comes first: the text is written from the object, not from the build
    // itself.
    store.createMBDObject();
    EXPECT_EQ(store.mbdText().toUtf8(), fixture(u"fresh-build.mbd"_s));
}

// Checks the exported object rather than its text: slot levels, empty slots and the entries of
// positions without a power.
TEST_F(MbdImportTest, ExportWritesSlotsAtTheirLevelsAndTheOwnSlotAtThePositionsLevel)
{
    store.setPrimaryModel(store.archetypes()->at(1)->primaryPowersets()->at(0));
    BuildSlotEntry *first = position(0);
    store.assignPowerToBuildSlot(power(u"Blaster_Ranged.Fire_Blast.Flares"_s), first);
    // The two clicks give the two slots of level 3, the first that the build has to offer.
    store.addNextAvailableEnhancementSlotTo(first);
    store.addNextAvailableEnhancementSlotTo(first);
    store.addEnhancementToSlot(first->enhancementSlots()->at(0), store.genericBoosts()->at(0));
    BuildSlotEntry *emptied = position(2);
    store.assignPowerToBuildSlot(power(u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s), emptied);
    // Emptying takes the power away but leaves the position's own slot, which sets it apart from a
    // position that was never used.
    store.emptyBuildSlot(emptied);

    store.createMBDObject();
    const MbdBuild &object = store.mbdObject();
    const MbdPowerEntry &flares = object.powerEntries.at(0);
    EXPECT_EQ(flares.powerName, u"Blaster_Ranged.Fire_Blast.Flares"_s);
    ASSERT_EQ(flares.slotEntries.size(), 3);
    // Inside the build this slot has level -1; the export replaces that with the level of its
    // position.
    EXPECT_EQ(flares.slotEntries[0].level, 1);
    EXPECT_EQ(flares.slotEntries[0].enhancement->enhancement, u"Accuracy"_s);
    EXPECT_EQ(flares.slotEntries[1].level, 3);
    EXPECT_EQ(flares.slotEntries[2].level, 3);
    EXPECT_FALSE(flares.slotEntries[2].enhancement);
    EXPECT_EQ(object.powerEntries.at(2).powerName, QString());
    EXPECT_EQ(object.powerEntries.at(2).slotEntries.size(), 1) << "a position that held a power keeps its own slot";
    // Never used, so there is no own slot to write.
    EXPECT_EQ(object.powerEntries.at(3).slotEntries.size(), 0);
    EXPECT_EQ(object.powerSets.at(0), u"Blaster_Ranged.Fire_Blast"_s);
    // One entry for each build and inherent position, filled or not. Incarnates and accolades
    // would follow after these, but none is chosen.
    EXPECT_EQ(object.powerEntries.size(), 31);
}

// Builds something in one store, exports it, and imports the text into a second store. Comparing
// both builds and then both texts catches a loss on either side.
TEST_F(MbdImportTest, ExportThenImportRestoresSelectionsPowersAndSlots)
{
    Archetype *blaster = store.archetypes()->at(1);
    store.setArchetypeModel(blaster);
    store.setOriginModel(store.originOptions()->at(3));
    store.setAlignmentModel(store.alignmentOptions()->at(1));
    store.setPrimaryModel(blaster->primaryPowersets()->at(0));
    store.setSecondaryModel(blaster->secondaryPowersets()->at(0));
    store.setEpicModel(blaster->epicPowersets()->at(0));
    // Speed goes before Flight, against the catalogue's order, so the import has to restore which
    // pool was chosen first.
    store.setPool1Model(pool(u"pool.speed"_s));
    store.setPool2Model(pool(u"pool.flight"_s));

    const QList<std::pair<qsizetype, QString>> placements{
        {0, u"Blaster_Ranged.Fire_Blast.Flares"_s},
        {1, u"Blaster_Support.Fire_Manipulation.Ring_of_Fire"_s},
        {2, u"Pool.Flight.Hover"_s},
        {3, u"Pool.Speed.Hasten"_s},
        {4, u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s},
        {19, u"Epic.Blaster_Cold_Mastery.Frozen_Armor"_s},
    };
    for (const auto &[index, value] : placements)
        store.assignPowerToBuildSlot(power(value), position(index));
    // Group 1 is Melee Damage, whose only set is Hecatomb.
    const QList<Boost *> pieces = store.boostGroups()->at(1)->boostSets()->at(0)->boosts()->toList();
    // Five added slots and the power's own make six, so index 5 below is the last one.
    for (int click = 0; click < 5; ++click)
        store.addNextAvailableEnhancementSlotTo(position(0));
    store.addNextAvailableEnhancementSlotTo(position(4));
    // An inherent with a second slot, so the round trip also covers positions outside the level
    // picks.
    store.addNextAvailableEnhancementSlotTo(store.inherentSlots()->at(6));
    store.addEnhancementToSlot(position(0)->enhancementSlots()->at(0), pieces.at(0));
    store.addEnhancementToSlot(position(0)->enhancementSlots()->at(2), pieces.at(1));
    store.addEnhancementToSlot(position(0)->enhancementSlots()->at(5), store.genericBoosts()->at(2));
    store.addEnhancementToSlot(position(4)->enhancementSlots()->at(1), store.boostGroups()->at(0)->boostSets()->at(0)->boosts()->at(2));
    store.addEnhancementToSlot(store.inherentSlots()->at(6)->enhancementSlots()->at(1), store.genericBoosts()->at(0));

    // One line for each position with power, slot levels and labels. Empty positions are listed
    // too, so a power that lands in the wrong place shows up as a difference.
    QStringList before;
    for (const BuildSlotEntry *entry : *store.buildSlots())
        before.append(entry->power()->value() + u' ' + slotsOf(entry).join(u','));
    for (const BuildSlotEntry *entry : *store.inherentSlots())
        before.append(entry->power()->value() + u' ' + slotsOf(entry).join(u','));
    store.createMBDObject();
    const QString text = store.mbdText();

    // A store of its own, so that nothing chosen above can make the import look complete.
    DataSource otherSource{emptyBundle};
    PlannerStore other{otherSource};
    fillFixtureCatalogue(other);
    layOutFixtureBuild(other, QStringLiteral(ZARNO_DATA_DIR "/json/zarnoplanner/leveling.json"));
    const std::optional<MbdImportReport> report = QCoro::waitFor(other.mbdImporter().importText(text));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->notices, QStringList());
    // One for each of the five calls that put an enhancement into a slot.
    EXPECT_EQ(report->enhancementsResolved, 5);

    EXPECT_EQ(other.archetypeModel()->value(), u"blaster"_s);
    EXPECT_EQ(other.originModel()->label(), u"Science"_s);
    EXPECT_EQ(other.alignmentModel()->label(), u"Villain"_s);
    EXPECT_EQ(other.primaryModel()->value(), u"blaster_ranged.fire_blast"_s);
    EXPECT_EQ(other.secondaryModel()->value(), u"blaster_support.fire_manipulation"_s);
    EXPECT_EQ(other.epicModel()->value(), u"epic.blaster_cold_mastery"_s);
    EXPECT_EQ(other.pool1Model()->value(), u"pool.speed"_s);
    EXPECT_EQ(other.pool2Model()->value(), u"pool.flight"_s);
    QStringList after;
    for (const BuildSlotEntry *entry : *other.buildSlots())
        after.append(entry->power()->value() + u' ' + slotsOf(entry).join(u','));
    for (const BuildSlotEntry *entry : *other.inherentSlots())
        after.append(entry->power()->value() + u' ' + slotsOf(entry).join(u','));
    EXPECT_EQ(after, before);

    // Equal text proves more than the comparison above, since it also covers the members of the
    // file that the snapshot leaves out.
    other.createMBDObject();
    EXPECT_EQ(other.mbdText(), text) << "a second round trip changes nothing";
}

// The catalogue's value "arachnos_soldier" becomes "Class_Arachnos_Soldier", with a capital for
// each word, and has to lead back to the same archetype.
TEST_F(MbdImportTest, ArachnosSoldierIsWrittenInWordCaseAndFoundAgain)
{
    store.setArchetypeModel(store.archetypes()->at(0));
    store.createMBDObject();
    EXPECT_EQ(store.mbdObject().characterClass, u"Class_Arachnos_Soldier"_s);
    // Switched to the other archetype first, otherwise the last check would hold without any
    // import.
    store.setArchetypeModel(store.archetypes()->at(1));
    import(mbdFile({}, {}, u"Class_Arachnos_Soldier"_s));
    EXPECT_EQ(store.archetypeModel()->value(), u"arachnos_soldier"_s);
}

// Two positions share level 1, so the level alone does not decide; the kind of powerset does.
TEST_F(MbdImportTest, LevelOneEntriesFillTheirOwnKindOfPositionFirst)
{
    // The secondary power is listed first, yet each of the first two goes to its own kind of
    // position. The third finds both taken and is reported.
    const MbdImportReport report = import(mbdFile(fireBlaster,
        {{u"Blaster_Support.Fire_Manipulation.Ring_of_Fire"_s, 1}, {u"Blaster_Ranged.Fire_Blast.Flares"_s, 1},
            {u"Blaster_Ranged.Fire_Blast.Fire_Blast"_s, 1}}));
    EXPECT_EQ(position(0)->power()->value(), u"Blaster_Ranged.Fire_Blast.Flares"_s);
    EXPECT_EQ(position(1)->power()->value(), u"Blaster_Support.Fire_Manipulation.Ring_of_Fire"_s);
    EXPECT_EQ(report.notices, QStringList{u"Unable to find Build Slot for Blaster_Ranged.Fire_Blast.Fire_Blast"_s});
    EXPECT_EQ(report.powersPlaced, 2);

    // Two picks of one kind: the second takes the other level-1 position, as files of other planners need.
    import(mbdFile(fireBlaster, {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1}, { u"Blaster_Ranged.Fire_Blast.Fire_Blast"_s, 1 }}));
    // Without a secondary pick in the file, the second primary power may use the secondary's
    // position.
    EXPECT_EQ(position(1)->power()->value(), u"Blaster_Ranged.Fire_Blast.Fire_Blast"_s);
}

// Both entries ask for the only position of level 2. The later one wins, and the earlier one is
// reported as not placed and must be free to be picked again.
TEST_F(MbdImportTest, ALaterEntryOfTheSameLevelTakesThePositionAndReleasesTheEarlierPower)
{
    // Each entry has an own slot at level 2 and one more at level 3. The earlier power's extra
    // slot is empty, the later one's is filled, so the result shows whose slot is whose.
    const MbdImportReport report = import(mbdFile(fireBlaster,
        {{u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s, 2, {{2, u"Accuracy"_s}, {3, {}}}},
            {u"Pool.Flight.Hover"_s, 2, {{2, u"Recharge Reduction"_s}, {3, u"Recharge Reduction"_s}}}}));
    EXPECT_EQ(report.notices, QStringList{u"Unable to find Build Slot for Blaster_Ranged.Fire_Blast.Fire_Ball"_s});
    // The displaced power is taken out of the count again.
    EXPECT_EQ(report.powersPlaced, 1);
    EXPECT_EQ(position(2)->power()->value(), u"Pool.Flight.Hover"_s);
    // The empty slot of level 3 was added for Fire_Ball and stays with the position; Hover's own
    // extra slot takes the second one of that level.
    EXPECT_EQ(slotsOf(position(2)), (QStringList{u"-1:Recharge Reduction"_s, u"3:"_s, u"3:Recharge Reduction"_s}));
    expectSound();

    // New Build, then the displaced power can be placed again.
    store.emptyBuild();
    Power *fireBall = power(u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s);
    // The flag on the power has to be cleared with the displacement or the emptying, else the
    // power could not be added again.
    EXPECT_FALSE(fireBall->assigned());
    EXPECT_EQ(store.addPowerToBuild(fireBall), position(2));
    expectSound();
}

// Covers a pick named at two different levels and an inherent named twice at the same level.
TEST_F(MbdImportTest, APowerNamedTwiceIsPlacedOnce)
{
    const MbdImportReport report = import(mbdFile(fireBlaster,
        {{u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s, 2, {{2, u"Accuracy"_s}}}, {u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s, 4, {{4, u"Damage"_s}}},
            {u"Inherent.Inherent.Brawl"_s, 1}, {u"Inherent.Inherent.Brawl"_s, 1}}));
    EXPECT_EQ(report.notices,
        (QStringList{u"Power named twice, placed once: Blaster_Ranged.Fire_Blast.Fire_Ball"_s, u"Power named twice, placed once: Inherent.Inherent.Brawl"_s}));
    EXPECT_EQ(position(2)->power()->value(), u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s);
    // The first entry wins: the second one's Damage is not taken over.
    EXPECT_EQ(slotsOf(position(2)), QStringList{u"-1:Accuracy"_s});
    // The second entry asked for level 4; its position must stay free.
    EXPECT_TRUE(isEmptyPosition(position(3)));
    expectSound();

    // One removal takes the power out of the build for good.
    Power *fireBall = power(u"Blaster_Ranged.Fire_Blast.Fire_Ball"_s);
    // With the power standing in two positions, a single removal would leave one behind.
    store.removePowerFromBuild(fireBall);
    EXPECT_FALSE(fireBall->assigned());
    expectSound();
}

// Skipped powers are kept in the report as Granted but do not trouble the player. An incarnate
// missing from the catalogue is different: the player chose it, so it is notified.
TEST_F(MbdImportTest, PowersTheGameGrantsAreSkippedWithoutANotice)
{
    const MbdImportReport report = import(mbdFile(fireBlaster,
        {{u"Pool.Flight.Hover"_s, 2}, {u"Inherent.Inherent.Stance"_s, 1}, {u"Inherent.Inherent.Fast_Snipe"_s, 49}, {u"Pool.Flight.Afterburner"_s, 2},
            {u"Incarnate.Alpha.Nerve_Core_Paragon"_s, 50}}));
    using Kind = MbdImportItem::Kind;
    // Stance is in the catalogue and Fast_Snipe is not, yet both count as granted, since they are
    // inherents. Afterburner is a pool power with level -1 in the catalogue.
    const QList<MbdImportItem> expected{
        {Kind::Placed, u"Pool.Flight.Hover"_s, {}},
        {Kind::Granted, u"Inherent.Inherent.Stance"_s, {}},
        {Kind::Granted, u"Inherent.Inherent.Fast_Snipe"_s, {}},
        {Kind::Granted, u"Pool.Flight.Afterburner"_s, {}},
        {Kind::UnknownPower, u"Incarnate.Alpha.Nerve_Core_Paragon"_s, {}},
    };
    EXPECT_EQ(report.items, expected);
    EXPECT_EQ(report.notices, QStringList{u"Unknown Power Incarnate.Alpha.Nerve_Core_Paragon"_s});
    EXPECT_EQ(store.notifications()->rowCount(), 1);
}

// Incarnates and accolades have places of their own beside the positions. The file mixes order and
// case, fills one slot twice and names helpers and unknown powers, and the export is then checked
// as well.
TEST_F(MbdImportTest, IncarnatesAndAccoladesGoBesideThePositionsAndUnknownOnesAreReported)
{
    // Judgement comes before Alpha, and the Alpha power is in lower case. Cardiac_Boost asks for
    // the Alpha slot that is then taken, and the first Portal_Jockey brings a slot entry, which an
    // accolade cannot hold.
    const MbdImportReport report = import(mbdFile(fireBlaster,
        {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1}, {u"Incarnate.Judgement.Void_Core_Final_Judgement"_s, 50},
            {u"incarnate.alpha.musculature_radial_paragon"_s, 50}, {u"Incarnate.Alpha.Cardiac_Boost"_s, 50}, {u"Incarnate.Alpha.Nerve_Core_Paragon"_s, 50},
            {u"Incarnate.Alpha_Silent.Damage_Very_Rare"_s, 50}, {u"Temporary_Powers.Accolades.Portal_Jockey"_s, 50, {{50, u"Accuracy"_s}}},
            {u"Temporary_Powers.Accolades.Portal_Jockey"_s, 50}, {u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s, 50},
            {u"Temporary_Powers.Accolades.Geas_of_the_Kind_Ones"_s, 50}}));
    using Kind = MbdImportItem::Kind;
    const QList<MbdImportItem> expected{
        {Kind::Placed, u"Blaster_Ranged.Fire_Blast.Flares"_s, {}},
        {Kind::Placed, u"Incarnate.Judgement.Void_Core_Final_Judgement"_s, {}},
        {Kind::Placed, u"incarnate.alpha.musculature_radial_paragon"_s, {}},
        {Kind::NoBuildPosition, u"Incarnate.Alpha.Cardiac_Boost"_s, {}},
        {Kind::UnknownPower, u"Incarnate.Alpha.Nerve_Core_Paragon"_s, {}},
        {Kind::UnknownPower, u"Incarnate.Alpha_Silent.Damage_Very_Rare"_s, {}},
        {Kind::Placed, u"Temporary_Powers.Accolades.Portal_Jockey"_s, {}},
        {Kind::NoEnhancementSlot, u"Temporary_Powers.Accolades.Portal_Jockey"_s, {}},
        {Kind::Duplicate, u"Temporary_Powers.Accolades.Portal_Jockey"_s, {}},
        {Kind::Placed, u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s, {}},
        {Kind::UnknownPower, u"Temporary_Powers.Accolades.Geas_of_the_Kind_Ones"_s, {}},
    };
    EXPECT_EQ(report.items, expected);
    // Flares, two incarnates and two accolades. Portal_Jockey counts once, although it appears
    // three times in the items.
    EXPECT_EQ(report.powersPlaced, 5);
    EXPECT_EQ(report.notices,
        (QStringList{u"Unable to find Build Slot for Incarnate.Alpha.Cardiac_Boost"_s, u"Unknown Power Incarnate.Alpha.Nerve_Core_Paragon"_s,
            u"Unknown Power Incarnate.Alpha_Silent.Damage_Very_Rare"_s, u"Unable to find Enhancement Slot for Temporary_Powers.Accolades.Portal_Jockey"_s,
            u"Power named twice, placed once: Temporary_Powers.Accolades.Portal_Jockey"_s,
            u"Unknown Power Temporary_Powers.Accolades.Geas_of_the_Kind_Ones"_s}));

    const Catalogue &catalogue = store.catalogue();
    // Ordered by slot and not by the file, so Alpha comes first. The slots without a choice hold
    // the shared blank power instead of a null pointer.
    EXPECT_EQ(store.incarnates(),
        (QList<Power *>{catalogue.findPower(u"Incarnate.Alpha.Musculature_Radial_Paragon"_s),
            catalogue.findPower(u"Incarnate.Judgement.Void_Core_Final_Judgement"_s), blankPower(), blankPower(), blankPower(), blankPower(), blankPower()}));
    // These keep the order of the file, which is the reverse of their order in the catalogue.
    EXPECT_EQ(store.build().accolades.toList(),
        (QList<Power *>{
            catalogue.findPower(u"Temporary_Powers.Accolades.Portal_Jockey"_s), catalogue.findPower(u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s)}));
    for (const BuildSlotEntry *entry : *store.buildSlots())
        EXPECT_FALSE(entry->power()->value().startsWith(u"Incarnate"_s)) << "no build position holds one";
    expectSound();

    store.createMBDObject();
    QStringList written;
    // The first entries of the export belong to the build and inherent positions, so skipping as
    // many as there are positions leaves the incarnates and accolades.
    for (const MbdPowerEntry &entry : store.mbdObject().powerEntries.mid(store.buildSlots()->size() + store.inherentSlots()->size())) {
        // Name, level, include flag and number of slots. A flag without a value would print as
        // false here too.
        written.append(
            u"%1 %2 %3 %4"_s.arg(entry.powerName).arg(entry.level).arg(entry.statInclude == true ? u"true"_s : u"false"_s).arg(entry.slotEntries.size()));
    }
    EXPECT_EQ(written,
        (QStringList{u"Incarnate.Alpha.Musculature_Radial_Paragon 50 true 0"_s, u"Incarnate.Judgement.Void_Core_Final_Judgement 50 true 0"_s,
            u"Temporary_Powers.Accolades.Portal_Jockey 50 false 0"_s, u"Temporary_Powers.Accolades.The_Atlas_Medallion 50 false 0"_s}))
        << "in slot order, then the accolades in their order, under the catalogue's names";

    // A fresh import replaces them; a New Build clears them.
    import(mbdFile(fireBlaster, {{ u"Incarnate.Alpha.Cardiac_Boost"_s, 50 }}));
    EXPECT_EQ(store.incarnates().first()->value(), u"Incarnate.Alpha.Cardiac_Boost"_s);
    EXPECT_EQ(store.incarnates().at(1), blankPower());
    // The second file names no accolade, so those of the first must be gone.
    EXPECT_TRUE(store.build().accolades.isEmpty());
    store.emptyBuild();
    EXPECT_EQ(store.incarnates().first(), blankPower());
}

namespace {

// Puts an unread copy of the Ice Blast primary in the place of the loaded one: a powerset's loaded
// latches once all its powers are, so only a fresh record makes an import wait for a read.
void replaceIceBlastWithAnUnreadCopy(PlannerStore &store)
{
    // Index 1 in both lists: the BLASTER archetype and its Ice Blast primary.
    RecordList<Powerset> *primaries = store.archetypes()->at(1)->primaryPowersets();
    const Powerset *iceBlast = primaries->at(1);
    auto *unread = new Powerset(store.archetypes()->at(1));
    unread->setValue(iceBlast->value());
    unread->setPowersetFolder(iceBlast->powersetFolder());
    unread->setPowerFolder(iceBlast->powerFolder());
    // Only the value is copied. The loaded flag is left unset, which is the point of this copy.
    auto *iceBolt = new Power(unread);
    iceBolt->setValue(iceBlast->powers()->at(0)->value());
    unread->powers()->append(iceBolt);
    // The old record is last read before it leaves the list, and the copy goes back to the same
    // index, so lookups by index still hold.
    primaries->removeAt(1);
    primaries->insert(1, unread);
}

} // namespace

// The import is suspended in the middle of its work when the user changes the build. It must then
// give up and not write its file over the newer build.
TEST_F(MbdImportTest, AnEditOfTheBuildStopsAWaitingImport)
{
    store.setFetchLoadType(-1);
    // A primary whose powers are not loaded makes the import wait for a read.
    replaceIceBlastWithAnUnreadCopy(store);
    // The coroutine runs at once up to its first wait, the read of Ice Blast, and hands back a
    // task that is still open.
    QCoro::Task<MbdImportReport> waiting = store.mbdImporter().importObject(
        mbdFile({u"Blaster_Ranged.Ice_Blast"_s}, {{u"Blaster_Ranged.Ice_Blast.Ice_Bolt"_s, 1, {{1, u"Accuracy"_s}, {3, u"Damage"_s}}}}));
    // Falls between the start of the import and its end; run after the wait below, it would test
    // nothing.
    store.emptyBuild();
    const MbdImportReport report = QCoro::waitFor(waiting);
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.powersPlaced, 0);
    NotificationService *notifications = store.notifications();
    ASSERT_EQ(notifications->rowCount(), 1);
    // A warning, where a file that could not be loaded gives a negative notification.
    EXPECT_EQ(notifications->data(notifications->index(0), NotificationService::KindRole).value<NotificationKind>(), NotificationKind::Warning);

    // What the user adds now comes without the discarded file's slots.
    Power *flares = power(u"Blaster_Ranged.Fire_Blast.Flares"_s);
    BuildSlotEntry *placed = store.addPowerToBuild(flares);
    ASSERT_NE(placed, nullptr);
    // Only the power's own empty slot: neither the Accuracy nor the slot of level 3 from the
    // stopped file may turn up here.
    EXPECT_EQ(slotsOf(placed), QStringList{u"-1:"_s});
    expectSound();
}

// Pools in the file fill the choices from the first one on, and choices beyond them are left
// alone.
TEST_F(MbdImportTest, TwoPoolsOverFourChosenSetTheFirstTwo)
{
    store.setPool1Model(pool(u"pool.fighting"_s));
    store.setPool2Model(pool(u"pool.flight"_s));
    store.setPool3Model(pool(u"pool.leadership"_s));
    store.setPool4Model(pool(u"pool.leaping"_s));
    import(mbdFile({u"Blaster_Ranged.Fire_Blast"_s, u"Pool.Speed"_s, u"Unknown.Set"_s, u"Pool.Leaping"_s}, {}));
    // Speed and Leaping become pools 1 and 2. The unknown set between them takes up no place, else
    // Leaping would have gone to pool 3.
    EXPECT_EQ(store.pool1Model()->value(), u"pool.speed"_s);
    EXPECT_EQ(store.pool2Model()->value(), u"pool.leaping"_s);
    EXPECT_EQ(store.pool3Model()->value(), u"pool.leadership"_s);
    EXPECT_EQ(store.pool4Model()->value(), u"pool.leaping"_s);
    EXPECT_EQ(store.primaryModel()->value(), u"blaster_ranged.fire_blast"_s);
}

// Each case has one flaw, and the import has to report it and carry on with the rest.
TEST_F(MbdImportTest, NotifiesEachPartItCannotPlaceAndGoesOn)
{
    struct Case {
        const char *name;
        QList<Entry> entries;
        QStringList notices;
    };
    // Hasten is in the catalogue, but the file does not name its pool. For the slots, exact levels
    // are served first: the entries take both slots of levels 3, 5 and 7, so the third one of
    // level 3 moves to 9. Level 4 offers a power and no slot, so Hover's entry moves to 5.
    const QList<Case> cases{
        {"a power of a pool the file does not name", {{u"Pool.Speed.Hasten"_s, 4}}, {u"Unknown Power Pool.Speed.Hasten"_s}},
        {"no position of that level", {{u"Pool.Flight.Hover"_s, 3}}, {u"Unable to find Build Slot for Pool.Flight.Hover"_s}},
        {"empty names and negative levels pass silently", {{{}, 2}, {u"Pool.Flight.Hover"_s, -1}}, {}},
        {"an unknown enhancement", {{u"Pool.Flight.Hover"_s, 2, {{2, u"Nonesuch: Nothing"_s}}}}, {u"Unknown Enhancement Nonesuch: Nothing"_s}},
        {"more slots of a level than the pool has",
            {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1, {{1, {}}, {3, {}}, {3, {}}, {3, {}}, {5, {}}, {5, {}}, {7, {}}, {7, {}}}}},
            {u"Slot of Flares moved from level 3 to 9"_s}},
        {"a slot entry of a level without slots", {{u"Pool.Flight.Hover"_s, 2, {{2, {}}, {4, {}}}}}, {u"Slot of Hover moved from level 4 to 5"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store; each import empties the build first, so nothing carries over
        // to the next.
        const MbdImportReport report = import(mbdFile(fireBlaster, c.entries));
        EXPECT_EQ(report.notices, c.notices);
        expectSound();
    }
}

// Six is the limit for clicks in the planner and for the game's text, but an MBD file with eight
// slots on one power is taken as it is.
TEST_F(MbdImportTest, MoreThanSixSlotEntriesAreAllPlaced)
{
    const MbdImportReport report
        = import(mbdFile(fireBlaster, {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1, {{1, {}}, {3, {}}, {3, {}}, {5, {}}, {5, {}}, {7, {}}, {7, {}}, {9, {}}}}}));
    EXPECT_EQ(report.notices, QStringList());
    EXPECT_EQ(slotsOf(position(0)), (QStringList{u"-1:"_s, u"3:"_s, u"3:"_s, u"5:"_s, u"5:"_s, u"7:"_s, u"7:"_s, u"9:"_s}));
    // The power's own slot is counted along with the seven added ones.
    EXPECT_EQ(report.slotsPlaced, 8);
    expectSound();
}

// An unknown origin or alignment costs only a notice, while without an archetype there are no
// powersets to place anything from, so the import ends.
TEST_F(MbdImportTest, UnknownSelectionsAreNotifiedInOrderAndAnUnknownArchetypeEndsTheImport)
{
    // Placed beforehand so that the emptying at the start of the import can be seen.
    store.assignPowerToBuildSlot(power(u"Blaster_Ranged.Fire_Blast.Flares"_s), position(0));
    QJsonObject file = mbdFile(fireBlaster, {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1}}, u"Class_Peacebringer"_s);
    // The lower-case spelling does not match the origin. The alignment is removed altogether and
    // is reported with an empty name, hence the trailing blank in the notice.
    file.insert(u"Origin"_s, u"magic"_s);
    file.remove(u"Alignment"_s);
    const MbdImportReport report = import(file);
    EXPECT_EQ(report.notices, (QStringList{u"Unknown Origin magic"_s, u"Unknown Alignment "_s, u"Unknown Archetype Class_Peacebringer"_s}));
    EXPECT_TRUE(position(0)->power()->label().isEmpty()) << "the build was emptied first";
    EXPECT_EQ(report.powersPlaced, 0);
}

// An entry's place in the list matters: as many entries as there are build positions are the
// picks, and what follows them may fill a free place but not push out a pick.
TEST_F(MbdImportTest, PicksAfterTheBuildPicksNeverDisplaceAPick)
{
    QList<Entry> entries{{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1}, {u"Pool.Flight.Hover"_s, 2}};
    // Blank entries of level -1 are passed over in silence; they only move the next ones behind
    // the build's own picks.
    while (entries.size() < store.buildSlots()->size())
        entries.append({{}, -1});
    entries.append({u"Inherent.Inherent.Brawl"_s, 1, {{1, u"Accuracy"_s}}});
    // Listed beside the build by other planners, as a power granted by Hover would be.
    entries.append({u"Pool.Flight.Fly"_s, 2});
    const MbdImportReport report = import(mbdFile(fireBlaster, entries));
    EXPECT_EQ(position(2)->power()->value(), u"Pool.Flight.Hover"_s);
    // Fly asks for level 2 like Hover. Among the picks it would have won as the later entry;
    // behind them it is turned down.
    EXPECT_EQ(report.notices, QStringList{u"Unable to find Build Slot for Pool.Flight.Fly"_s});
    // Inherents stand behind the picks as well and are placed there as usual.
    EXPECT_EQ(slotsOf(store.inherentSlots()->at(0)), QStringList{u"-1:Accuracy"_s});
}

// Internal names vary by how a piece was made, with prefixes such as Crafted, Attuned or
// Superior_Attuned, while the catalogue keeps one value for each piece.
TEST_F(MbdImportTest, ResolvesEnhancementsNamedByInternalName)
{
    // Hecatomb_A is stored with the Crafted prefix and found under Superior_Attuned;
    // Crafted_Recharge and Magic_Accuracy lead to the generics. The last slot has a name, so
    // mbdFile writes that and not its internal name, and "Invention: Accuracy" gives Accuracy.
    const MbdImportReport report = import(mbdFile(fireBlaster,
        {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1,
            {{1, {}, u"Crafted_Hecatomb_B"_s}, {3, {}, u"Superior_Attuned_Hecatomb_A"_s}, {3, {}, u"Attuned_Luck_of_the_Gambler_F"_s},
                {5, {}, u"Superior_Attuned_Winters_Bite_A"_s}, {5, {}, u"Crafted_Recharge"_s}, {7, {}, u"Magic_Accuracy"_s},
                {7, {}, u"Hamidon_DeBuff_Accuracy"_s}, {9, u"Invention: Accuracy"_s, u"Crafted_Hecatomb_A"_s}}}}));
    EXPECT_EQ(slotsOf(position(0)),
        (QStringList{u"-1:Hecatomb: Damage/Recharge"_s, u"3:Hecatomb: Damage"_s, u"3:Luck of the Gambler: Defense/+Recharge"_s,
            u"5:Superior Winter's Bite: Accuracy/Damage"_s, u"5:Recharge Reduction"_s, u"7:Accuracy"_s, u"7:Lysosome Exposure (Acc/Def Debuff/ToHit Debuff)"_s,
            u"9:Accuracy"_s}));
    EXPECT_EQ(report.notices, QStringList());
    EXPECT_EQ(report.enhancementsNamed, 8);
    EXPECT_EQ(report.enhancementsResolved, 8);

    // The special enhancements by the names files give them, and by their internal name again on export.
    const MbdImportReport byName = import(mbdFile(fireBlaster,
        {{u"Pool.Flight.Hover"_s, 2,
            {{2, u"Lysosome Exposure"_s}, {3, u"Lysosome Exposure (Acc/Def Debuff/ToHit Debuff)"_s}, {3, {}, u"HAMIDON_DEBUFF_ACCURACY"_s},
                {5, u"Lysosome"_s}}}}));
    // Found by the label without its bracket, by the full label and by the internal name in
    // capitals. "Lysosome" alone matches nothing, so its slot is placed empty.
    EXPECT_EQ(slotsOf(position(2)),
        (QStringList{u"-1:Lysosome Exposure (Acc/Def Debuff/ToHit Debuff)"_s, u"3:Lysosome Exposure (Acc/Def Debuff/ToHit Debuff)"_s,
            u"3:Lysosome Exposure (Acc/Def Debuff/ToHit Debuff)"_s, u"5:"_s}));
    EXPECT_EQ(byName.notices, QStringList{u"Unknown Enhancement Lysosome"_s}) << "a part of the name is no name";
    store.createMBDObject();
    // The slot was filled by the short name from the file, yet the export carries the catalogue's
    // own label and internal name.
    const MbdEnhancement exported = *store.mbdObject().powerEntries.at(2).slotEntries.at(0).enhancement;
    EXPECT_EQ(exported.uid, u"Hamidon_DeBuff_Accuracy"_s);
    EXPECT_EQ(exported.enhancement, u"Lysosome Exposure (Acc/Def Debuff/ToHit Debuff)"_s);
}

// Text may come from anywhere, so what is plainly no build is refused in silence, and the check on
// the row count would catch a stray message.
TEST_F(MbdImportTest, TextThatIsNoMbdBuildLeavesTheBuildAsItWas)
{
    store.assignPowerToBuildSlot(power(u"Blaster_Ranged.Fire_Blast.Flares"_s), position(0));
    const QString valid = QString::fromUtf8(QJsonDocument(mbdFile(fireBlaster, {})).toJson());
    // In turn: an object without "BuiltWith", a text that breaks off, a bare word and an empty
    // text.
    const QStringList texts{
        u"{\"Class\": \"Class_Blaster\", \"PowerEntries\": []}"_s,
        u"{\"BuiltWith\": {\"App\": \"x\"}, \"PowerEntries\": [ {"_s,
        u"BuiltWith"_s,
        {},
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(qPrintable(text.left(40)));
        EXPECT_FALSE(QCoro::waitFor(store.mbdImporter().importText(text)));
        EXPECT_EQ(position(0)->power()->value(), u"Blaster_Ranged.Fire_Blast.Flares"_s);
        EXPECT_EQ(store.notifications()->rowCount(), 0);
    }
    // The older hex build code loads nothing either, but it is a build the player meant to load.
    for (const QString &text : {u"MxDz;1234;ABCD"_s + valid, valid + u"\nMxDz;12"_s}) {
        SCOPED_TRACE(qPrintable(text.left(40)));
        // The marker of the old code decides, wherever it stands: valid JSON before or after it
        // does not make the text loadable.
        EXPECT_FALSE(QCoro::waitFor(store.mbdImporter().importText(text)));
        EXPECT_EQ(position(0)->power()->value(), u"Blaster_Ranged.Fire_Blast.Flares"_s);
        // The second one counts up the toast of the first.
        ASSERT_EQ(store.notifications()->rowCount(), 1);
        EXPECT_EQ(store.notifications()->data(store.notifications()->index(0), NotificationService::MessageRole).toString(),
            u"Build text not loaded: This is an older hex build code that the planner cannot read. Open it where it was made and save it as a build file (.mbd)."_s);
    }
    // Blanks and line breaks before the object are accepted. The file has no entries, so a
    // successful import shows as an emptied position.
    EXPECT_TRUE(QCoro::waitFor(store.mbdImporter().importText(u"  \n"_s + valid)));
    EXPECT_TRUE(position(0)->power()->label().isEmpty());
}

// Every member has a wrong type somewhere. The importer has to read such values as missing and
// still deliver a report and a sound build.
TEST_F(MbdImportTest, BadInputEndsInMessagesNotInACrash)
{
    const QList<QByteArray> files{
        R"({"BuiltWith": 1, "Class": 5, "Origin": ["Magic"], "Alignment": null, "PowerSets": {"a": 1}, "PowerEntries": "x"})",
        R"({"Class": "Class_Blaster", "PowerSets": [1, true, null, ["Pool.Flight"]], "PowerEntries": [1, "a", null, [], {"PowerName": 7, "Level": "x"}]})",
        R"({"Class": "Class_Blaster", "PowerSets": ["Pool.Flight"], "PowerEntries": [{"PowerName": "Pool.Flight.Hover", "Level": "2",
            "SlotEntries": [{"Level": "2", "Enhancement": {"Enhancement": ["Accuracy"], "Uid": {"x": 1}}}, {"Level": 1e99}, 5]}]})",
    };
    for (const QByteArray &file : files) {
        SCOPED_TRACE(file.constData());
        const std::optional<MbdImportReport> report = importFile(file).report;
        ASSERT_TRUE(report);
        EXPECT_FALSE(report->notices.isEmpty());
        expectSound();
    }
    // Imported once more to look at its exact notices. The level "2" is read from text, so Hover
    // is placed and its first slot entry fills the own slot.
    const std::optional<MbdImportReport> last = importFile(files.last()).report;
    // Slot levels that read as 0 take the first free slots the position may hold.
    EXPECT_EQ(last->notices,
        (QStringList{u"Unknown Origin "_s, u"Unknown Alignment "_s, u"Slot of Hover moved from level 0 to 3"_s, u"Slot of Hover moved from level 0 to 3"_s}));
    // A single odd member does not cost the power its place.
    EXPECT_EQ(position(2)->power()->value(), u"Pool.Flight.Hover"_s);
}

// Each way a file can fail gives a reason in the result, one negative notification with that
// reason, and an untouched build.
TEST_F(MbdImportTest, ABuildFileThatIsNotImportedIsNotifiedAndLeavesTheBuildAsItWas)
{
    store.assignPowerToBuildSlot(power(u"Blaster_Ranged.Fire_Blast.Flares"_s), position(0));
    QByteArray tooLarge = QJsonDocument(mbdFile(fireBlaster, {})).toJson();
    // Blanks at the end leave the JSON valid, so only the size can be the reason for the refusal.
    tooLarge.append(maximumMbdTextSize, ' ');
    struct Case {
        const char *name;
        QUrl file;
        QString failure;
    };
    const QString missing = files.filePath(u"missing.mbd"_s);
    // Returns the path once the file is closed, since the file object ends with the lambda.
    const auto written = [this](const QByteArray &content) {
        QString path = files.filePath(u"written%1.mbd"_s.arg(++fileCount));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return path;
    };
    const QString large = written(tooLarge);
    const QString notJson = written("not a build");
    const QString hexCode = written("|MxDz;1234;ABCD;HEX;|");
    const QString emptyObject = written("{}");
    // Messages are compared by their start, because the rest may come from the system, as for the
    // folder, or go on with advice.
    const Case cases[] = {
        {"missing", QUrl::fromLocalFile(missing), u"cannot read "_s + missing + u": No such file or directory"_s},
        {"a folder", QUrl::fromLocalFile(files.path()), u"cannot read "_s + files.path()},
        {"not on this computer", QUrl(u"https://example.org/build.mbd"_s), u"cannot read https://example.org/build.mbd"_s},
        {"too large", QUrl::fromLocalFile(large), large + u" is too large for a build file (more than 4 MiB)"_s},
        {"no JSON", QUrl::fromLocalFile(notJson), notJson + u" is no MBD build: The build text is no JSON"_s},
        {"a hex build code", QUrl::fromLocalFile(hexCode), hexCode + u" is no MBD build: This is an older hex build code that the planner cannot read."_s},
        {"an empty object", QUrl::fromLocalFile(emptyObject), emptyObject + u" is no MBD build: The build text is an empty JSON object."_s},
    };
    NotificationService *notifications = store.notifications();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = notifications->rowCount();
        const BuildFileImport result = QCoro::waitFor(store.mbdImporter().importFile(c.file));
        EXPECT_FALSE(result.report);
        EXPECT_TRUE(result.failure.startsWith(c.failure)) << qPrintable(result.failure);
        // Each case has a message of its own, so each adds a row; the same message twice would
        // only be counted up.
        ASSERT_EQ(notifications->rowCount(), before + 1);
        const QModelIndex last = notifications->index(before);
        EXPECT_EQ(notifications->data(last, NotificationService::KindRole).value<NotificationKind>(), NotificationKind::Negative);
        EXPECT_EQ(notifications->data(last, NotificationService::MessageRole).toString(), u"Build file not loaded: "_s + result.failure);
        EXPECT_EQ(position(0)->power()->value(), u"Blaster_Ranged.Fire_Blast.Flares"_s);
    }

    // The interface hands over the plain path the host's open dialog answers, as QML makes it a URL.
    const QString good = files.filePath(u"100% a #1?.mbd"_s);
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::WriteOnly));
    goodFile.write(QJsonDocument(mbdFile(fireBlaster, {{u"Blaster_Ranged.Fire_Blast.Fire_Blast"_s, 1}})).toJson());
    goodFile.close();
    // Built from the bare path without a scheme, so the part after "#" ends up as the URL's
    // fragment. The importer has to put the file name together again.
    store.importBuildFile(QUrl(good));
    // The call above gives nothing to wait on, so the test runs the event loop until the power
    // appears or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return position(0)->power()->value() == u"Blaster_Ranged.Fire_Blast.Fire_Blast"_s;
    }));
}

// Two imports overlap in one store. The later one must decide the build, whichever ends last.
TEST_F(MbdImportTest, ALaterImportSupersedesOneThatStillWaits)
{
    // A primary whose powers are not loaded makes the import wait for a read (which fails here).
    replaceIceBlastWithAnUnreadCopy(store);
    // Started and left waiting at the read of Ice Blast while the second import runs from start to
    // end.
    QCoro::Task<MbdImportReport> first
        = store.mbdImporter().importObject(mbdFile({u"Blaster_Ranged.Ice_Blast"_s}, {{u"Blaster_Ranged.Ice_Blast.Ice_Bolt"_s, 1}}));
    const MbdImportReport second = import(mbdFile(fireBlaster, {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1}}));
    const MbdImportReport firstReport = QCoro::waitFor(first);
    EXPECT_TRUE(firstReport.superseded);
    EXPECT_FALSE(second.superseded);
    // Checked after the first import has ended, so a late write by it would be seen.
    EXPECT_EQ(position(0)->power()->value(), u"Blaster_Ranged.Fire_Blast.Flares"_s);
}

TEST_F(MbdImportTest, AFloodOfProblemsIsNotifiedUpToALimitAndCountedInOneMore)
{
    QList<Entry> entries;
    // The names differ by number, so each gives a notice of its own and none is counted up with
    // another.
    for (int index = 0; index < 60; ++index)
        entries.append({u"Pool.Nothing.Power_%1"_s.arg(index), 2});
    const MbdImportReport report = import(mbdFile(fireBlaster, entries));
    EXPECT_EQ(report.notices.size(), 60) << "the report keeps every problem";
    NotificationService *notifications = store.notifications();
    // The one beyond the limit is the summary. With 60 problems and "10 more" in its text, 50 are
    // shown singly.
    ASSERT_EQ(notifications->rowCount(), MbdImporter::maximumNotifications + 1);
    const QModelIndex last = notifications->index(notifications->rowCount() - 1);
    EXPECT_EQ(notifications->data(last, NotificationService::MessageRole).toString(), u"10 more problems with this build file are not shown"_s);
    EXPECT_EQ(notifications->data(last, NotificationService::KindRole).value<NotificationKind>(), NotificationKind::Negative);
}

// Slots are limited for each level. An entry whose level is used up is moved to the next later
// level with a free slot, or to an earlier one if no later level has any.
TEST_F(MbdImportTest, ASlotWithoutAFreeSlotOfItsLevelTakesTheNearestLaterElseEarlierOne)
{
    const BuildFileImport imported = importFile(fixture(u"slots-without-a-free-slot.mbd"_s));
    ASSERT_TRUE(imported.report);
    const MbdImportReport &report = *imported.report;
    EXPECT_EQ(report.notices, (QStringList{u"Slot of Flares moved from level 3 to 5"_s, u"Slot of Hover moved from level 50 to 48"_s}));
    // Four slots for Flares and five for Hover, own slots included.
    EXPECT_EQ(report.slotsPlaced, 9) << "no slot entry is lost";
    EXPECT_EQ(slotsOf(position(0)), (QStringList{u"-1:Accuracy"_s, u"3:Damage"_s, u"3:Damage"_s, u"5:Damage"_s}));
    // Level 50 offers three slots and nothing comes after it, so the fourth goes back to 48. Moved
    // slots stand at the end, since exact levels are served first.
    EXPECT_EQ(slotsOf(position(2)), (QStringList{u"-1:"_s, u"50:"_s, u"50:"_s, u"50:"_s, u"48:Recharge Reduction"_s}));
    const EnhancementSlot *moved = position(0)->enhancementSlots()->at(3);
    EXPECT_EQ(moved->enhancementLevel(), (SlotEnhancementLevel{29, RelativeLevel::PlusTwo, EnhancementGrade::None})) << "the enhancement moves along";
    using Kind = MbdImportItem::Kind;
    QList<MbdImportItem> movedItems;
    // The report also lists the placed powers; only the moves are compared here, each with its old
    // level in the name and the new one in the detail.
    std::ranges::copy_if(report.items, std::back_inserter(movedItems), [](const MbdImportItem &item) {
        return item.kind == Kind::SlotMoved;
    });
    EXPECT_EQ(movedItems,
        (QList<MbdImportItem>{{Kind::SlotMoved, u"Blaster_Ranged.Fire_Blast.Flares at level 3"_s, u"level 5"_s},
            {Kind::SlotMoved, u"Pool.Flight.Hover at level 50"_s, u"level 48"_s}}));
    expectSound();

    // The export writes each slot where it now stands.
    store.createMBDObject();
    QList<int> flaresLevels;
    for (const MbdSlotEntry &slot : store.mbdObject().powerEntries.at(0).slotEntries)
        flaresLevels.append(slot.level);
    // The moved slot is written at 5, not at the 3 of the file, and the own slot at the position's
    // level.
    EXPECT_EQ(flaresLevels, (QList<int>{1, 3, 3, 5}));
    EXPECT_EQ(store.mbdObject().powerEntries.at(2).slotEntries.last().level, 48);
}

// Follows levels, relative levels, grades and the include flag into the build, out into the export
// and through the text once more.
TEST_F(MbdImportTest, LevelsBoostersGradesAndStatIncludeReadBackAsTheFileWritesThem)
{
    // Three kinds of enhancement: a boosted one, one with a grade and a lowered relative level,
    // and one at the lowest level, 0.
    const QJsonObject boosted{{u"IoLevel"_s, 29}, {u"RelativeLevel"_s, u"PlusFive"_s}};
    const QJsonObject origin{{u"IoLevel"_s, 24}, {u"RelativeLevel"_s, u"MinusOne"_s}, {u"Grade"_s, u"SingleO"_s}};
    const QJsonObject training{{u"IoLevel"_s, 0}, {u"Grade"_s, u"TrainingO"_s}};
    const MbdImportReport report = import(mbdFile(fireBlaster,
        {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1, {{1, u"Accuracy"_s, {}, boosted}, {3, u"Damage"_s, {}, origin}, {3, u"Damage"_s}}, true},
            {u"Pool.Flight.Hover"_s, 2, {{2, u"Accuracy"_s, {}, training}}, false}, {u"Inherent.Inherent.Brawl"_s, 1, {}, true}}));
    EXPECT_EQ(report.notices, QStringList());
    const RecordList<EnhancementSlot> &flares = *position(0)->enhancementSlots();
    EXPECT_EQ(flares.at(0)->enhancementLevel(), (SlotEnhancementLevel{29, RelativeLevel::PlusFive, EnhancementGrade::None}));
    EXPECT_EQ(flares.at(1)->enhancementLevel(), (SlotEnhancementLevel{24, RelativeLevel::MinusOne, EnhancementGrade::SingleO}));
    // Level 49, Even and no grade, the values that a file need not write.
    EXPECT_EQ(flares.at(2)->enhancementLevel(), SlotEnhancementLevel()) << "members the file leaves out keep the defaults";
    EXPECT_EQ(position(2)->enhancementSlots()->at(0)->enhancementLevel(), (SlotEnhancementLevel{0, RelativeLevel::Even, EnhancementGrade::TrainingO}));
    EXPECT_TRUE(position(0)->statInclude());
    EXPECT_FALSE(position(2)->statInclude());
    EXPECT_TRUE(store.inherentSlots()->at(0)->statInclude());

    store.createMBDObject();
    // A copy, because the object in the store is created anew below and then compared with this
    // one.
    const MbdBuild exported = store.mbdObject();
    const MbdEnhancement first = *exported.powerEntries.at(0).slotEntries.at(0).enhancement;
    EXPECT_EQ((std::tuple{first.ioLevel, first.relativeLevel, first.grade}), (std::tuple{29, u"PlusFive"_s, u"None"_s}));
    const MbdEnhancement second = *exported.powerEntries.at(0).slotEntries.at(1).enhancement;
    EXPECT_EQ((std::tuple{second.ioLevel, second.relativeLevel, second.grade}), (std::tuple{24, u"MinusOne"_s, u"SingleO"_s}));
    EXPECT_EQ(exported.powerEntries.at(0).statInclude, true);
    EXPECT_EQ(exported.powerEntries.at(2).statInclude, false);

    // And the text reads back as the same build.
    const QJsonObject again = mbdJsonStep(writeMbdText(exported)).build.value_or(QJsonObject());
    import(again);
    store.createMBDObject();
    EXPECT_EQ(store.mbdObject(), exported);
}

// Each member is judged on its own: a bad level falls back to 49 while a good relative level
// beside it is kept.
TEST_F(MbdImportTest, LevelsAFileCannotMeanFallBackToTheDefaultsAndAreNoted)
{
    struct Case {
        const char *name;
        QJsonObject levels;
        SlotEnhancementLevel read;
        QStringList notices;
    };
    // The range runs from 0 to 52. A whole number written as text is accepted, while words must
    // match in case, so "plusone" is refused and read as Even.
    const QList<Case> cases{
        {"the highest level", {{u"IoLevel"_s, 52}}, {52, RelativeLevel::Even, EnhancementGrade::None}, {}},
        {"above it", {{u"IoLevel"_s, 53}, {u"RelativeLevel"_s, u"PlusThree"_s}}, {49, RelativeLevel::PlusThree, EnhancementGrade::None},
            {u"IoLevel 53 of Accuracy in Flares is not valid; read as 49"_s}},
        {"below the lowest", {{u"IoLevel"_s, -1}}, {}, {u"IoLevel -1 of Accuracy in Flares is not valid; read as 49"_s}},
        {"no number", {{u"IoLevel"_s, u"fifty"_s}}, {}, {u"IoLevel (no whole number) of Accuracy in Flares is not valid; read as 49"_s}},
        {"a whole number as text", {{u"IoLevel"_s, u"39"_s}}, {39, RelativeLevel::Even, EnhancementGrade::None}, {}},
        {"unknown words", {{u"RelativeLevel"_s, u"PlusSix"_s}, {u"Grade"_s, u"HamiO"_s}}, {},
            {u"RelativeLevel PlusSix of Accuracy in Flares is not valid; read as Even"_s, u"Grade HamiO of Accuracy in Flares is not valid; read as None"_s}},
        {"words of another case", {{u"RelativeLevel"_s, u"plusone"_s}}, {}, {u"RelativeLevel plusone of Accuracy in Flares is not valid; read as Even"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MbdImportReport report = import(mbdFile(fireBlaster, {{u"Blaster_Ranged.Fire_Blast.Flares"_s, 1, {{1, u"Accuracy"_s, {}, c.levels}}}}));
        EXPECT_EQ(report.notices, c.notices);
        // An empty expectation in the table stands for the default of 49, Even and no grade.
        EXPECT_EQ(position(0)->enhancementSlots()->at(0)->enhancementLevel(), c.read);
        EXPECT_EQ(report.enhancementsResolved, 1) << "the enhancement is placed all the same";
    }
}

TEST_F(MbdImportTest, APowerWhoseSourceGivesNoIncludeInTotalsTakesWhatPlacingItGives)
{
    // The fixture sets no kind on its powers; this makes Hover the one toggle, so that both
    // defaults can be told apart.
    power(u"Pool.Flight.Hover"_s)->setKind(PowerKind::Toggle);
    // Searches by value instead of by index, since the test cares about the power and not about
    // its position.
    const auto included = [this](const QString &value) {
        for (const BuildSlotEntry *entry : *store.buildSlots()) {
            if (entry->power()->value() == value)
                return entry->statInclude();
        }
        ADD_FAILURE() << "not placed: " << qPrintable(value);
        return false;
    };
    const QString flares = u"Blaster_Ranged.Fire_Blast.Flares"_s;
    const QString hover = u"Pool.Flight.Hover"_s;

    struct Case {
        const char *name;
        std::optional<bool> flaresInFile;
        std::optional<bool> hoverInFile;
        bool flaresIncluded;
        bool hoverIncluded;
    };
    // The second case turns both defaults round, so it passes only if the file's word is taken
    // over what placing the power gives.
    const Case cases[] = {
        {"a file without the flag: the click out, the toggle in", std::nullopt, std::nullopt, false, true},
        {"a file that says: as it says", true, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        import(mbdFile(fireBlaster, {{flares, 1, {}, c.flaresInFile}, { hover, 4, {}, c.hoverInFile }}));
        EXPECT_EQ(included(flares), c.flaresIncluded);
        EXPECT_EQ(included(hover), c.hoverIncluded);
    }

    // The game's build text never says; neither does a build placed by hand.
    ASSERT_TRUE(QCoro::waitFor(
        store.mbdImporter().importText(u"Testy: Level 50 Science Class_Blaster\nLevel 1: Blaster_Ranged Fire_Blast Flares\nLevel 4: Pool Flight Hover\n"_s)));
    EXPECT_FALSE(included(flares));
    EXPECT_TRUE(included(hover));
    // Clears the imported powers, so the last checks see only the flags that come from placing by
    // hand.
    store.emptyBuild();
    store.assignPowerToBuildSlot(power(flares), position(0));
    store.assignPowerToBuildSlot(power(hover), getBuildSlotByLevel(store.build(), 4, true));
    EXPECT_FALSE(included(flares));
    EXPECT_TRUE(included(hover));
}
