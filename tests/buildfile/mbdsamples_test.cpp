// Real build files that players exchange, imported into the whole carried catalogue.

#include "appstate/plannerstore.h"
#include "buildfile/enhancementnames.h"
#include "buildfile/mbdtext.h"
#include "catalogue/blankrecords.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "catalogue/importednames.h"
#include "character/buildinvariants.h"
#include "character/powerassignment.h"
#include "tests/testsupport.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using zarno::testing::LoadedStoreTest;
using zarno::testing::sampleFiles;

namespace {

// Feeds sample build files through the store's importer and checks the outcome against the file's
// own JSON, the loaded catalogue and the build invariants. The sample tests parse a file with
// readSample, import it into the store that the suite shares, and then read the import report or
// the positions of that store; some export again or rewrite the build as the game's text to test
// the way back. An import replaces the build in that store, so checks on the build have to follow
// their own import directly. The start-up test at the end makes its own store, because it must
// import while loading still runs.
QJsonObject readSample(const QString &path)
{
    QFile file(path);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void. A
    // file that can't be opened is recorded as a failure, and the empty text then goes on to the
    // parser.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    const MbdJsonStep step = mbdJsonStep(file.readAll());
    EXPECT_TRUE(step.build) << qPrintable(step.error);
    // A failed parse gives an empty object, so the caller carries on with no entries instead of
    // reading an empty optional.
    return step.build.value_or(QJsonObject());
}

// Every enhancement object of a file, as [name, uid].
QList<std::pair<QString, QString>> enhancementsOf(const QJsonObject &file)
{
    QList<std::pair<QString, QString>> enhancements;
    for (const QJsonValueConstRef entry : file.value(u"PowerEntries").toArray()) {
        for (const QJsonValueConstRef slot : entry.toObject().value(u"SlotEntries").toArray()) {
            // A missing or null Enhancement turns into an empty object here, which is how an
            // unfilled slot is told from a filled one and left out of the list.
            const QJsonObject enhancement = slot.toObject().value(u"Enhancement").toObject();
            if (!enhancement.isEmpty())
                enhancements.append({enhancement.value(u"Enhancement").toString(), enhancement.value(u"Uid").toString()});
        }
    }
    return enhancements;
}

} // namespace

// Adds two static helpers to the loaded store: a search of the catalogue by internal name, and an
// import that blocks until it is done.
class MbdSamplesTest : public LoadedStoreTest
{
protected:
    // Compares the full internal name with the powers of the pools, the inherents and the primary,
    // secondary and epic sets of all archetypes; incarnates are not among these lists. Nothing is
    // fetched here, so the answer rests on the powers the sets hold at that moment. The tests ask
    // after an import for that reason.
    static bool catalogueKnows(const QString &value)
    {
        QList<const RecordList<Powerset> *> lists{store().pools(), store().inherents()};
        for (Archetype *archetype : *store().archetypes())
            lists << archetype->primaryPowersets() << archetype->secondaryPowersets() << archetype->epicPowersets();
        for (const RecordList<Powerset> *list : lists) {
            for (const Powerset *powerset : *list) {
                for (const Power *power : *powerset->powers()) {
                    if (power->value() == value)
                        return true;
                }
            }
        }
        return false;
    }

    // Waiting runs the event loop until the coroutine ends, so the store already holds the
    // imported build when the report is returned.
    static MbdImportReport import(const QJsonObject &file)
    {
        return QCoro::waitFor(store().mbdImporter().importObject(file));
    }
};

TEST_F(MbdSamplesTest, EveryPickThatTheCatalogueKnowsIsPlaced)
{
    const QStringList files = sampleFiles();
    // Without this a missing samples directory would let the loop below run zero times and the
    // test pass.
    ASSERT_FALSE(files.isEmpty()) << "no samples in " ZARNO_SAMPLES_DIR;
    for (const QString &path : files) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        const QJsonObject file = readSample(path);
        const MbdImportReport report = import(file);
        EXPECT_FALSE(report.superseded);
        EXPECT_EQ(buildInvariantViolations(store().build(), SlotLimit::Unchecked), QStringList());

        QSet<QString> placed;
        // Names are gathered as a set because the import may put a pick at another position than
        // its place in the file. Empty positions add the blank power's name too, which does no
        // harm as unnamed entries are skipped below.
        for (const BuildSlotEntry *position : *store().buildSlots())
            placed.insert(position->power()->value());
        const QJsonArray entries = file.value(u"PowerEntries").toArray();
        int known = 0;
        // The picks come first in these files, so the loop stops at the number of positions in the
        // build: with 24 positions, a file of 40 entries is read up to index 23. The second bound
        // covers a file with fewer entries than positions.
        for (qsizetype index = 0; index < store().buildSlots()->size() && index < entries.size(); ++index) {
            const QString name = entries.at(index).toObject().value(u"PowerName").toString();
            // A name the catalogue lacks can't be expected in the build. It is passed over here,
            // and the count of known names keeps such gaps from growing unseen.
            if (name.isEmpty() || !catalogueKnows(name))
                continue;
            ++known;
            EXPECT_TRUE(placed.contains(name)) << qPrintable(name);
        }
        // Only the older file names two powers that the game has renamed since.
        EXPECT_GE(known, 22);
    }
}

// Resolves each internal name directly first, then imports the same file and looks at the notices,
// so the lookup and the importer's use of it are both covered.
TEST_F(MbdSamplesTest, EveryUidResolvesToTheRecordMeant)
{
    int uids = 0;
    for (const QString &path : sampleFiles()) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        const QJsonObject file = readSample(path);
        QStringList unresolvedUids;
        bool namesByUid = true;
        for (const auto &[name, uid] : enhancementsOf(file)) {
            // Stays true as long as each enhancement so far has an internal name and no display
            // name. A single pair such as ["Healing", ""] turns it false for the rest of the file.
            namesByUid = namesByUid && !uid.isEmpty() && name.isEmpty();
            if (uid.isEmpty())
                continue;
            ++uids;
            const Boost *boost = QCoro::waitFor(resolveBoostUid(store().catalogue(), store().catalogueLoader(), uid));
            // Fatal, since the record is read through this pointer in all the branches below.
            ASSERT_NE(boost, nullptr) << qPrintable(uid);
            const QString genericType = genericTypeForUid(uid);
            // The form of the name decides what the record must be. Hamidon names are tested first
            // and equal the record's own value, as with Hamidon_Damage_Accuracy. A name with a
            // generic type must give the generic record of that type. What remains is a piece of a
            // set, where one name can stand for several candidate values and any of them will do.
            if (uid.startsWith(u"Hamidon_")) {
                EXPECT_EQ(boost->group(), u"special"_s);
                EXPECT_EQ(boost->value(), uid);
            } else if (!genericType.isEmpty()) {
                EXPECT_EQ(boost->group(), u"generic"_s) << qPrintable(uid);
                EXPECT_EQ(boost->value(), genericType) << qPrintable(uid);
            } else {
                EXPECT_TRUE(pieceValuesForUid(uid).contains(boost->value())) << qPrintable(uid) << " gave " << qPrintable(boost->value());
            }
        }

        QStringList enhancementNotices;
        // The loop reads a data member of the returned report, which keeps the whole temporary
        // alive until the loop ends. An accessor returning a reference would not do so before
        // C++23.
        for (const QString &notice : import(file).notices) {
            if (notice.startsWith(u"Unknown Enhancement "))
                enhancementNotices.append(notice);
        }
        if (namesByUid) {
            EXPECT_EQ(enhancementNotices, unresolvedUids);
        }
    }
    // Guards against samples that name few or no internal names, for which the checks above would
    // pass without testing much.
    EXPECT_GT(uids, 400);
}

TEST_F(MbdSamplesTest, DisplayNamesOfAnOlderFileResolveAsTheLookupByNameSays)
{
    const QJsonObject file = readSample(QStringLiteral(ZARNO_SAMPLES_DIR "/arsen-arsen_-_Dominator_Arsenal_Control_-_Arsenal_Assault.mbd"));
    const MbdImportReport report = import(file);
    QStringList unresolved;
    QStringList renamed;
    // Splits the report by kind: names that found no record, and names that were placed under a
    // newer one. The lists are compared in report order, so powers and enhancements appear below
    // in the order the importer reported them.
    for (const MbdImportItem &item : report.items) {
        if (item.kind == MbdImportItem::Kind::UnknownEnhancement)
            unresolved.append(item.name);
        if (item.kind == MbdImportItem::Kind::PlacedRenamed)
            renamed.append(item.name + u" -> "_s + item.current);
    }
    EXPECT_EQ(unresolved, QStringList());
    EXPECT_EQ(renamed,
        (QStringList{u"Dominator_Control.Arsenal_Control.Smoke_Canister -> Dominator_Control.Arsenal_Control.Smoke_Grenade"_s,
            u"Dominator_Control.Arsenal_Control.Tri_Cannon -> Dominator_Control.Arsenal_Control.Gun_Drone"_s,
            u"Shield Wall: +Res (Teleportation), +5% Res (All) -> Shield Wall: +Res(All)"_s,
            u"Reactive Defenses: Scaling Resist Damage -> Reactive Defenses: +Res(All)"_s}));
    EXPECT_EQ(report.powersPlaced, 31 + 3) << "the picks and inherents, and three incarnates";
}

TEST_F(MbdSamplesTest, EveryEnhancementOfEverySampleResolves)
{
    for (const QString &path : sampleFiles()) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        const MbdImportReport report = import(readSample(path));
        // Without a named enhancement the next comparison would be zero against zero and prove
        // nothing.
        EXPECT_GT(report.enhancementsNamed, 0);
        EXPECT_EQ(report.enhancementsResolved, report.enhancementsNamed);
    }
    // The special enhancements of the older file, named as the game shows them without their aspects.
    import(readSample(QStringLiteral(ZARNO_SAMPLES_DIR "/arsen-arsen_-_Dominator_Arsenal_Control_-_Arsenal_Assault.mbd")));
    // Reads the build left by the import just above, not that of the loop's last sample. Inherent
    // positions are not searched.
    QStringList special;
    for (const BuildSlotEntry *position : *store().buildSlots()) {
        for (const EnhancementSlot *slot : *position->enhancementSlots()) {
            if (slot->boost()->group() == u"special")
                special.append(slot->boost()->value());
        }
    }
    // Sorting makes the result independent of which power holds which enhancement.
    special.sort();
    EXPECT_EQ(special, (QStringList{u"Hamidon_Buff_Recharge"_s, u"Hamidon_Damage_Accuracy"_s}));
}

TEST_F(MbdSamplesTest, SlotEntriesWithoutAFreeSlotOfTheirLevelAreAllPlaced)
{
    const QJsonObject file = readSample(QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd"));
    const MbdImportReport report = import(file);
    // Two slots at level 47 and one at 49, where the pool has none: the next free ones are at level 50.
    EXPECT_EQ(report.notices.filter(u"Slot of "_s),
        (QStringList{u"Slot of Shield Charge moved from level 47 to 50"_s, u"Slot of Moonbeam moved from level 47 to 50"_s,
            u"Slot of Hasten moved from level 49 to 50"_s}));
    // Collects the powers that found a position, so that the slot entries of a power left out of
    // the build are not expected in the total. A power placed under a new name has another kind
    // and would not be counted either.
    QSet<QString> placed;
    for (const MbdImportItem &item : report.items) {
        EXPECT_NE(item.kind, MbdImportItem::Kind::NoEnhancementSlot) << qPrintable(item.name);
        if (item.kind == MbdImportItem::Kind::Placed)
            placed.insert(item.name);
    }
    // Counts slot entries whether or not they hold an enhancement, because an empty slot has to be
    // placed as well.
    int slotEntries = 0;
    for (const QJsonValueConstRef entry : file.value(u"PowerEntries").toArray()) {
        if (placed.contains(entry.toObject().value(u"PowerName").toString()))
            slotEntries += int(entry.toObject().value(u"SlotEntries").toArray().size());
    }
    EXPECT_EQ(report.slotsPlaced, slotEntries);
    EXPECT_EQ(buildInvariantViolations(store().build(), SlotLimit::Unchecked), QStringList());
}

TEST_F(MbdSamplesTest, KnownRenamesNameTheSameRecordInTheData)
{
    const QJsonObject older = readSample(QStringLiteral(ZARNO_SAMPLES_DIR "/arsen-arsen_-_Dominator_Arsenal_Control_-_Arsenal_Assault.mbd"));
    import(older);
    // Walks the importer's own table of renamed powers, so a row added there is tested here too
    // and needs the older sample to contain it if its level is to be compared.
    for (const KnownRename &rename : renamedPowers) {
        SCOPED_TRACE(rename.former.toString().toStdString());
        const QString former = rename.former.toString();
        const QString current = rename.current.toString();
        EXPECT_FALSE(catalogueKnows(former));
        // The lookup goes through the powersets selected in the store, which is why the older file
        // is imported before the loop.
        const Power *power = store().getPowerFromSelectedModels(current);
        ASSERT_NE(power, nullptr);
        // Same powerset; the former internal name is the display name now.
        EXPECT_EQ(former.first(former.lastIndexOf(u'.')), current.first(current.lastIndexOf(u'.')));
        // Compares the last part of the former name with today's label, ignoring separators:
        // "Smoke_Canister" and "Smoke Canister" both become "SmokeCanister". The hyphen is removed
        // as well, so "Tri-Cannon" matches "Tri_Cannon".
        EXPECT_EQ(QString(former.sliced(former.lastIndexOf(u'.') + 1)).remove(u'_'), QString(power->label()).remove(u' ').remove(u'-'));
        // The level the older file placed it at is the first the power fits.
        for (const QJsonValueConstRef entry : older.value(u"PowerEntries").toArray()) {
            // The file's level is one higher than the record's: a power of level 0 stands at Level
            // 1 in the file.
            if (entry.toObject().value(u"PowerName").toString() == former) {
                EXPECT_EQ(entry.toObject().value(u"Level").toInt(), power->level() + 1);
            }
        }
    }
    // The renamed pieces are the sets' sixth pieces, the unique ones, in the older data as in this one.
    const QStringList sixthPieces{u"Crafted_Shield_Wall_F"_s, u"Crafted_Reactive_Defenses_F"_s};
    // Pairs the two lists by position, so sixthPieces must keep the order of renamedPieces and
    // gain an entry with each new row; otherwise at() runs past its end.
    qsizetype index = 0;
    for (const KnownRename &rename : renamedPieces) {
        SCOPED_TRACE(rename.former.toString().toStdString());
        // The former name must find nothing by itself. If it did, the rename would point away from
        // a record that still exists.
        EXPECT_EQ(QCoro::waitFor(store().catalogueLoader().findImportedBoost(rename.former.toString())), nullptr);
        const Boost *piece = QCoro::waitFor(store().catalogueLoader().findImportedBoost(rename.current.toString()));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->label(), rename.current.toString());
        EXPECT_EQ(piece->value(), sixthPieces.at(index++));
        // Compares the set's name up to and including the colon, as "Shield Wall:" in "Shield
        // Wall: +Res(All)". Only the part after it may have changed.
        EXPECT_TRUE(rename.former.startsWith(rename.current.first(rename.current.indexOf(u':') + 1)));
    }
}

TEST_F(MbdSamplesTest, EveryNameTheExportWritesReadsBackAsTheSameRecord)
{
    QStringList lost;
    int pieces = 0;
    for (const BoostGroup *group : *store().boostGroups()) {
        for (BoostSet *set : *group->boostSets()) {
            // Sets are loaded on demand, and their pieces have to be there before the loop below
            // can go through them.
            if (!set->loaded())
                QCoro::waitFor(store().catalogueLoader().fetchBoostset(set, group->value()));
            for (const Boost *piece : *set->boosts()) {
                ++pieces;
                // Tries the lookup for set pieces first and the general lookup by imported name
                // second; a label is lost when neither gives a record with that same label.
                const Boost *found = QCoro::waitFor(findPieceByName(store().catalogue(), store().catalogueLoader(), piece->label()));
                if (!found)
                    found = QCoro::waitFor(store().catalogueLoader().findImportedBoost(piece->label()));
                // A few pieces share their label with a piece of another set; only the internal name tells them apart.
                if (!found || found->label() != piece->label())
                    lost.append(piece->label());
            }
        }
    }
    // Categories are compared by record, not by label, so another record with an equal label
    // counts as lost.
    for (const BoostGroup *group : *store().boostGroups()) {
        if (QCoro::waitFor(store().catalogueLoader().findImportedBoost(group->label())) != group->boost())
            lost.append(group->label());
    }
    // Three generic enhancements share their label with a category ("Healing"): by name they read as
    // the category, as they always have; the export's internal name tells them apart.
    QStringList readAsCategory;
    // The category case is tested first: a generic label that leads to a category of the same
    // label is listed apart, and any other mismatch is lost.
    for (const Boost *generic : *store().genericBoosts()) {
        const Boost *found = QCoro::waitFor(store().catalogueLoader().findImportedBoost(generic->label()));
        if (found != generic && found && found->group() == u"category" && found->label() == generic->label())
            readAsCategory.append(generic->label());
        else if (found != generic)
            lost.append(generic->label());
    }
    EXPECT_EQ(readAsCategory, (QStringList{u"Healing"_s, u"Endurance Modification"_s, u"Resist Damage"_s}));
    // Shows that the sets really were loaded, since an empty catalogue would lose no names either.
    EXPECT_GT(pieces, 1000);
    EXPECT_EQ(lost, QStringList());
}

TEST_F(MbdSamplesTest, AFileWhosePicksComeAfterItsOtherEntriesKeepsEveryPick)
{
    QJsonObject file = readSample(QStringLiteral(ZARNO_SAMPLES_DIR "/Dominator (Darkness Control - Martial Assault).mbd"));
    QJsonArray entries = file.value(u"PowerEntries").toArray();
    // The split at index 24 below is right only for a file of 24 picks followed by 16 other
    // entries, so another size ends the test.
    ASSERT_EQ(entries.size(), 24 + 16);
    QJsonArray reordered;
    // Puts the 16 other entries first: entry 24 moves to index 0 and the first pick to index 16.
    // An import that took the first 24 entries for the picks would now see just 8 of them.
    for (qsizetype index = 24; index < entries.size(); ++index)
        reordered.append(entries.at(index));
    for (qsizetype index = 0; index < 24; ++index)
        reordered.append(entries.at(index));
    file.insert(u"PowerEntries"_s, reordered);
    const MbdImportReport report = import(file);
    EXPECT_EQ(report.powersPlaced, 31);
    for (const BuildSlotEntry *position : *store().buildSlots())
        EXPECT_FALSE(isEmptyPosition(position)) << position->level();
}

TEST_F(MbdSamplesTest, EveryIncarnateAndAccoladeIsPlacedAndWrittenBack)
{
    // These powers are recognised by the start of their internal name, as they take no position in
    // the build and can't be looked for there.
    const auto besideThePositions = [](const QString &name) {
        return name.startsWith(u"Incarnate."_s) || name.startsWith(u"Temporary_Powers.Accolades."_s);
    };
    qsizetype filesWithThem = 0;
    for (const QString &path : sampleFiles()) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        const QJsonObject file = readSample(path);
        // Each entry becomes one text of name, level and number of slots, so that a change in any
        // of the three shows up when the lists are compared.
        QStringList inFile;
        for (const QJsonValueConstRef entry : file.value(u"PowerEntries").toArray()) {
            const QJsonObject object = entry.toObject();
            const QString name = object.value(u"PowerName").toString();
            if (besideThePositions(name))
                inFile.append(u"%1 %2 %3"_s.arg(name).arg(object.value(u"Level").toInt()).arg(object.value(u"SlotEntries").toArray().size()));
        }
        if (inFile.isEmpty())
            continue;
        // Files without such powers are skipped, so this count shows that the checks ran. A new
        // sample with an incarnate or accolade changes the number expected at the end.
        ++filesWithThem;

        const MbdImportReport report = import(file);
        for (const MbdImportItem &item : report.items) {
            if (besideThePositions(item.name)) {
                EXPECT_EQ(item.kind, MbdImportItem::Kind::Placed) << qPrintable(item.name);
            }
        }
        EXPECT_EQ(buildInvariantViolations(store().build(), SlotLimit::Unchecked), QStringList());

        // Builds the export object from the current build; mbdObject() has to be read after it, or
        // it would not reflect this import.
        store().createMBDObject();
        QStringList written;
        for (const MbdPowerEntry &entry : store().mbdObject().powerEntries) {
            if (besideThePositions(entry.powerName))
                written.append(u"%1 %2 %3"_s.arg(entry.powerName).arg(entry.level).arg(entry.slotEntries.size()));
        }
        // Files list the incarnates in the order they were chosen; the export writes them in slot order.
        inFile.sort();
        written.sort();
        EXPECT_EQ(written, inFile);
    }
    EXPECT_EQ(filesWithThem, 3);
}

namespace {

// The game's own build text of the build the store holds: each power with its slots' internal names and levels.
QString gameBuildText(PlannerStore &store)
{
    QStringList lines{u"Sample: Level 50 %1 Class_%2"_s.arg(store.originModel()->label(), store.archetypeModel()->value()), QString(), u"Character Profile:"_s,
        u"------------------"_s};
    // Writes the dots of the internal name as spaces, so
    // "Dominator_Control.Arsenal_Control.Smoke_Grenade" becomes three words whose underscores
    // stay. The name is copied first because replace() changes the string it is called on.
    const auto addPower = [&lines](int level, const Power &power) {
        lines.append(u"Level %1: %2"_s.arg(level).arg(QString(power.value()).replace(u'.', u' ')));
    };
    for (const RecordList<BuildSlotEntry> *positions : {store.buildSlots(), store.inherentSlots()}) {
        for (const BuildSlotEntry *position : *positions) {
            if (isEmptyPosition(position))
                continue;
            addPower(position->level(), *position->power());
            for (const EnhancementSlot *slot : *position->enhancementSlots()) {
                // An empty label marks an unfilled slot, and a filled one may still have no
                // internal name to write. Both end as an empty text.
                const QString uid = slot->boost()->label().isEmpty() ? QString() : uidOfBoost(*slot->boost());
                // A slot without a name is written as a lone tab, which keeps the slot itself in
                // the text. Enhancement levels are stored one lower than they are written: 49
                // becomes "(50)".
                lines.append(uid.isEmpty() ? u"\t"_s : u"\t%1 (%2)"_s.arg(uid).arg(slot->ioLevel() + 1));
            }
        }
    }
    for (const Power *incarnate : store.incarnates()) {
        // An incarnate slot that is not in use holds the shared blank power, which is told by its
        // address and must not become a line of the text.
        if (incarnate != blankPower())
            addPower(50, *incarnate);
    }
    lines.append(u"------------------"_s);
    return lines.join(u'\n') + u'\n';
}

// "level power: enhancement values at their levels, sorted" per position that holds a power, and the
// incarnates. A category that an older file named stands for no enhancement of the game: it is left out.
QStringList placedPowers(PlannerStore &store)
{
    QStringList placed;
    for (const RecordList<BuildSlotEntry> *positions : {store.buildSlots(), store.inherentSlots()}) {
        for (const BuildSlotEntry *position : *positions) {
            if (isEmptyPosition(position))
                continue;
            QStringList enhancements;
            // Leaves out the same slots that gameBuildText writes without a name, so both sides of
            // the comparison ignore them. The number of empty slots is therefore not compared.
            for (const EnhancementSlot *slot : *position->enhancementSlots()) {
                if (!slot->boost()->label().isEmpty() && !uidOfBoost(*slot->boost()).isEmpty())
                    enhancements.append(u"%1 %2"_s.arg(slot->boost()->value()).arg(slot->ioLevel()));
            }
            // The import may fill the slots of a power in another order, so only the set of
            // enhancements and levels counts.
            enhancements.sort();
            placed.append(u"%1 %2: %3"_s.arg(position->level()).arg(position->power()->value(), enhancements.join(u", "_s)));
        }
    }
    // Unused incarnate slots are listed too, which also compares the place of each incarnate.
    for (const Power *incarnate : store.incarnates())
        placed.append(incarnate->value());
    return placed;
}

} // namespace

TEST_F(MbdSamplesTest, TheGamesBuildTextOfEachSampleImportsTheSamePowersAndEnhancements)
{
    for (const QString &path : sampleFiles()) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        import(readSample(path));
        // Taken as plain strings before the build is emptied, so the expected state does not
        // change with the store.
        const QStringList expected = placedPowers(store());
        const QString text = gameBuildText(store());
        // Most slots hold an enhancement, named by the internal name of its record.
        int uids = 0;
        // A lone tab has size 1 and stands for an empty slot; longer lines that start with a tab
        // name an enhancement.
        for (const QString &line : text.split(u'\n'))
            uids += line.startsWith(u'\t') && line.size() > 1 ? 1 : 0;
        EXPECT_GT(uids, 50);

        // Clears the sample's build, so an import that placed nothing can't pass by finding the
        // old one.
        store().emptyBuild();
        const std::optional<MbdImportReport> report = QCoro::waitFor(store().mbdImporter().importText(text));
        // The result is empty when the text gives no import at all, and the report is read through
        // it below.
        ASSERT_TRUE(report);
        EXPECT_EQ(report->notices, QStringList());
        EXPECT_EQ(placedPowers(store()), expected);
        EXPECT_EQ(buildInvariantViolations(store().build()), QStringList());
    }
}

TEST(MbdStartUpTest, AnImportStartedDuringTheStartUpLoadWaitsForIt)
{
    // The bundle, the source and the store are declared in this order because each is built on the
    // one before, and they are destroyed in reverse.
    const std::unique_ptr<Bundle> bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
    DataSource source(*bundle);
    PlannerStore store(source);
    store.setFetchLoadType(1);
    QCoro::waitFor(fetchBuildLevels(store.build(), store.dataSource()));
    // The task starts running at the call and goes on whenever the event loop turns. It is kept
    // and not awaited yet, so that the import below begins while the load is unfinished.
    QCoro::Task<> startUp = store.loadSequence().fetchDatabase();
    // Waiting for the import turns the same event loop that drives the load, so both can advance.
    // value() throws if the import ended without a report.
    const MbdImportReport report = QCoro::waitFor(store.mbdImporter().importFile(QUrl::fromLocalFile(
                                                      QStringLiteral(ZARNO_SAMPLES_DIR "/Laser - Accretion - Scrapper (Dark Melee - Shield Defense).mbd"))))
                                       .report.value();
    // Lets the load finish before the checks and before the store it works on goes out of scope.
    QCoro::waitFor(startUp);
    EXPECT_EQ(report.notices, QStringList());
    EXPECT_EQ(report.powersPlaced, 31);
    EXPECT_EQ(store.archetypeModel()->label(), u"SCRAPPER"_s);
}
