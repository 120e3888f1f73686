/*
 * Replaces the current build with one read from JSON, from the game's build text or from a file.
 * The entry points lead to run(), a coroutine that waits for the start-up load, empties the build,
 * sets the choices, loads powersets, places the powers with their slots and last places the slots
 * that found none free at their level. The steps share one Run with the report and two counters.
 * After a wait the counters are compared, and an import that a newer one has overtaken, or whose
 * build the user has edited, ends where it is.
 */
#include "buildfile/mbdimport.h"

#include "buildfile/datachunk.h"
#include "buildfile/enhancementnames.h"
#include "buildfile/gamebuildtext.h"
#include "buildfile/mbdenhancementlevel.h"
#include "buildfile/mbdfile.h"
#include "buildfile/mbdreader.h"
#include "buildfile/mbdtext.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogueloader.h"
#include "catalogue/importednames.h"
#include "character/build.h"
#include "character/enhancementslotrules.h"
#include "character/incarnates.h"
#include "character/logging.h"
#include "character/powerassignment.h"
#include "character/selection.h"
#include "character/totalsinclusion.h"

#include <QHash>
#include <QJsonDocument>

#include <algorithm>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The comparison is exact, so the caller lowers the text first. When nothing matches, the pointer
// behind found keeps what it held.
bool holdsValue(const RecordList<Powerset> &powersets, const QString &value, Powerset **found)
{
    for (Powerset *powerset : powersets) {
        if (powerset->value() == value) {
            *found = powerset;
            return true;
        }
    }
    return false;
}

// Takes the file's powerset texts over into the selections. The first list that holds a text decides
// which selection it fills; pools fill the four pool selections in turn. Unknown texts are passed over.
void selectPowersets(Selection &selection, const RecordList<Powerset> &pools, Archetype &archetype, const QStringList &powerSets)
{
    constexpr qsizetype poolSelections = 4;
    // Counts pools that were found, not texts read, so an unknown text between two pools leaves no
    // gap: pool, unknown, pool fills selections 0 and 1. A fifth pool is passed over.
    qsizetype poolsTaken = 0;
    for (const QString &text : powerSets) {
        const QString value = text.toLower();
        if (value.isEmpty())
            continue;
        Powerset *found = nullptr;
        if (holdsValue(*archetype.primaryPowersets(), value, &found)) {
            selection.setPrimaryModel(found);
        } else if (holdsValue(*archetype.secondaryPowersets(), value, &found)) {
            selection.setSecondaryModel(found);
        } else if (holdsValue(*archetype.epicPowersets(), value, &found)) {
            selection.setEpicModel(found);
        } else if (holdsValue(pools, value, &found)) {
            if (poolsTaken < poolSelections)
                selection.setPool(poolsTaken++, found);
        }
    }
}

// The first empty position of @p level whose kind takes @p power, else the first empty one: a build
// whose primary pick at level 1 is left empty keeps its secondary pick in the secondary position.
BuildSlotEntry *emptyPositionOfLevel(const Build &build, const Power *power, int level)
{
    for (BuildSlotEntry *position : build.buildSlots) {
        if (position->level() == level && canPowerBeAssignedToBuildSlot(power, position))
            return position;
    }
    return getBuildSlotByLevel(build, level, true);
}

// An enhancement record with neither a display name nor an internal name counts as an empty slot;
// otherwise it would be looked up and reported as unknown.
bool namesEnhancement(const MbdSlotEntry &slotEntry)
{
    return slotEntry.enhancement && !(slotEntry.enhancement->enhancement.isEmpty() && slotEntry.enhancement->uid.isEmpty());
}

// A power of an inherent powerset, which the game grants; the data lacks some of them (Fast Snipe).
bool inInherentPowerset(const Catalogue &catalogue, const QString &powerName)
{
    // What stands before the last dot is the powerset: "Blaster_Ranged.Fire_Blast.Flares" gives
    // "blaster_ranged.fire_blast". A name without a dot gives -1, which max() raises to 0, because
    // first() must not get a negative length.
    const QString powerset = powerName.first(std::max<qsizetype>(powerName.lastIndexOf(u'.'), 0)).toLower();
    return std::ranges::any_of(catalogue.inherents, [&powerset](const Powerset *inherent) {
        return inherent->value() == powerset;
    });
}

BuildSlotEntry *inherentPositionHolding(const Build &build, const Power *power)
{
    for (BuildSlotEntry *position : build.inherentSlots) {
        if (position->power() == power)
            return position;
    }
    return nullptr;
}

} // namespace

QString importItemKindName(MbdImportItem::Kind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a Kind is added.
    switch (kind) {
    case MbdImportItem::Kind::Placed:
        return u"placed"_s;
    case MbdImportItem::Kind::PlacedRenamed:
        return u"placed under a renamed name"_s;
    case MbdImportItem::Kind::Granted:
        return u"granted by the game, skipped"_s;
    case MbdImportItem::Kind::Duplicate:
        return u"named twice, placed once"_s;
    case MbdImportItem::Kind::UnknownPower:
        return u"unknown power"_s;
    case MbdImportItem::Kind::NoBuildPosition:
        return u"no build position"_s;
    case MbdImportItem::Kind::NoEnhancementSlot:
        return u"no enhancement slot"_s;
    case MbdImportItem::Kind::UnknownEnhancement:
        return u"unknown enhancement"_s;
    case MbdImportItem::Kind::UnknownChoice:
        return u"unknown archetype, origin or alignment"_s;
    case MbdImportItem::Kind::SlotMoved:
        return u"slot moved"_s;
    case MbdImportItem::Kind::InvalidEnhancementLevel:
        return u"invalid enhancement level"_s;
    }
    return {};
}

MbdImporter::MbdImporter(const Catalogue &catalogue, Build &build, Selection &selection, CatalogueLoader &loader, NotifyFunction notify,
    std::function<QCoro::Task<>()> startUpLoadEnded)
    : m_catalogue(catalogue)
    , m_build(build)
    , m_selection(selection)
    , m_loader(loader)
    , m_notify(std::move(notify))
    , m_startUpLoadEnded(std::move(startUpLoadEnded))
{
}

MbdImportReport MbdImporter::finished(MbdImportReport report)
{
    // Zero or negative while every notice could be shown. With three notices beyond the limit, the
    // user gets one closing message that counts 3. Each exit of run() passes through here, so an
    // import that ends early tells its count too.
    const qsizetype untold = report.notices.size() - maximumNotifications;
    if (untold > 0) {
        const QString message = u"%1 more problems with this build file are not shown"_s.arg(untold);
        m_notify(NotificationKind::Negative, message);
    }
    return report;
}

// The bookkeeping of one run: its report, what tells that it must stop, and what its steps hand on.
struct MbdImporter::Run {
    // A slot entry of a level where the pool had no free slot: it takes the nearest free slot once every
    // other entry has taken the slot of its own level.
    struct MovedSlot {
        // entry and slotEntry point into the MbdBuild that run() holds in its coroutine frame. Its
        // lists must stay unchanged until placeMovedSlots() has finished.
        BuildSlotEntry *position;
        const Power *power;
        const MbdPowerEntry *entry;
        const MbdSlotEntry *slotEntry;
    };

    Run(const NotifyFunction &notify, quint64 generation)
        : notify(notify)
        , generation(generation)
    {
    }

    // A reference to the importer's own function: the importer must outlive the run, also while
    // the run is suspended.
    const NotifyFunction &notify;
    quint64 generation = 0;
    quint64 userEdits = 0;
    MbdImportReport report;
    // Where each power placed so far was recorded, to release it when a later entry takes its position.
    QHash<const Power *, qsizetype> placedItems;
    QList<MovedSlot> movedSlots;

    void record(MbdImportItem::Kind kind, const QString &name, const QString &current = {})
    {
        // Items are appended and never removed, because placedItems keeps indexes into this list.
        report.items.append({kind, name, current});
    }
    void notice(const QString &message)
    {
        // The report gets every notice; the user sees them one by one up to maximumNotifications,
        // and finished() counts the rest.
        report.notices.append(message);
        if (report.notices.size() <= maximumNotifications)
            notify(NotificationKind::Negative, message);
    }
};

QCoro::Task<MbdImportReport> MbdImporter::run(MbdBuild file, QList<MbdReadProblem> readProblems)
{
    // Raising the shared generation makes an older run that is still suspended find itself
    // superseded at its next check, so the import started last wins.
    Run run(m_notify, ++m_generation);
    {
        // GCC 12: no temporary with a destructor inside a co_await expression.
        const QCoro::Task<> loaded = m_startUpLoadEnded();
        co_await loaded;
    }
    // Taken after the wait: edits made during the start-up load do not stop the import, which
    // empties the build anyway. From here on an edit does.
    run.userEdits = m_build.userEdits;
    if (interrupted(run))
        co_return finished(std::move(run.report));
    // Reported only now, so that a run overtaken during the wait says nothing about its file.
    for (const MbdReadProblem &problem : std::as_const(readProblems)) {
        run.report.items.append(problem.item);
        run.notice(problem.notice);
    }
    if (!takeOverChoices(file, run))
        co_return finished(std::move(run.report));
    const QCoro::Task<bool> powersetsLoaded = loadChosenPowersets(run);
    if (!co_await powersetsLoaded)
        co_return finished(std::move(run.report));
    const QCoro::Task<bool> entriesPlaced = placePowerEntries(file, run);
    if (!co_await entriesPlaced)
        co_return finished(std::move(run.report));
    const QCoro::Task<bool> movedSlotsPlaced = placeMovedSlots(run);
    // The result can be dropped: an interruption is already noted in the report, and no step
    // follows.
    co_await movedSlotsPlaced;
    co_return finished(std::move(run.report));
}

// Must be asked after each wait and before the build is touched again, since other code may have
// run meanwhile. The import's own changes must leave userEdits alone, or it would stop itself.
bool MbdImporter::interrupted(Run &run)
{
    run.report.superseded = run.generation != m_generation;
    // Being superseded comes first: the newer import is changing the build, so the older one ends
    // without a warning, even if the user has edited as well.
    run.report.stopped = !run.report.superseded && m_build.userEdits != run.userEdits;
    if (run.report.stopped)
        m_notify(NotificationKind::Warning, u"Build import stopped: the build was changed before the file was read to its end"_s);
    return run.report.superseded || run.report.stopped;
}

bool MbdImporter::takeOverChoices(const MbdBuild &file, Run &run)
{
    using Kind = MbdImportItem::Kind;
    // The old build goes before anything in the file is checked, so a file with an unknown
    // archetype still leaves the build emptied.
    emptyBuild(m_build);

    if (SelectOption *origin = m_selection.getOrigin(file.origin)) {
        m_selection.setOriginModel(origin);
    } else {
        run.record(Kind::UnknownChoice, file.origin);
        run.notice(u"Unknown Origin "_s + file.origin);
    }

    if (SelectOption *alignment = m_selection.getAlignment(file.alignment)) {
        m_selection.setAlignmentModel(alignment);
    } else {
        run.record(Kind::UnknownChoice, file.alignment);
        run.notice(u"Unknown Alignment "_s + file.alignment);
    }

    Archetype *archetype = m_catalogue.getArchetype(file.characterClass);
    // An unknown origin or alignment is noted and the import goes on. Without an archetype there
    // are no powerset lists to match the file's texts against, so here it ends.
    if (!archetype) {
        run.record(Kind::UnknownChoice, file.characterClass);
        run.notice(u"Unknown Archetype "_s + file.characterClass);
        return false;
    }
    m_selection.setArchetypeModel(archetype);
    selectPowersets(m_selection, m_catalogue.pools, *archetype, file.powerSets);
    return true;
}

QCoro::Task<bool> MbdImporter::loadChosenPowersets(Run &run)
{
    const QList<Powerset *> toLoad{m_selection.primaryModel(), m_selection.secondaryModel(), m_selection.epicModel()};
    for (Powerset *powerset : toLoad) {
        // A placeholder has nothing to load.
        if (powerset->value().isEmpty() || powerset->loaded())
            continue;
        try {
            const QCoro::Task<> load = m_loader.fetchPowerset(powerset, 1);
            co_await load;
        } catch (const std::exception &error) {
            // What was listed before the failure can still be placed.
            qCWarning(buildLog) << "loadMBDObject: loading" << powerset->value() << "failed:" << error.what();
        }
        // Checked after a failed load as well, because that one may have suspended the run too.
        if (interrupted(run))
            co_return false;
    }
    co_return true;
}

QCoro::Task<bool> MbdImporter::placePowerEntries(const MbdBuild &file, Run &run)
{
    for (qsizetype index = 0; index < file.powerEntries.size(); ++index) {
        const MbdPowerEntry &entry = file.powerEntries.at(index);
        // An empty position is skipped but still counts in index, which placePower() compares with
        // the number of build positions.
        if (entry.powerName.isEmpty() || entry.level < 0)
            continue;
        if (incarnateSlotOfName(entry.powerName) >= 0 || isAccoladeName(entry.powerName)) {
            placeBesideThePositions(entry, run.report);
            continue;
        }
        const auto [power, position] = placePower(entry, index, run);
        // placePower() has recorded the reason already; the entry's slots are passed over with it.
        if (!position)
            continue;
        const QCoro::Task<bool> slotsPlaced = placeSlotEntries(entry, *power, *position, run);
        if (!co_await slotsPlaced)
            co_return false;
    }
    co_return true;
}

MbdImporter::PlacedPower MbdImporter::placePower(const MbdPowerEntry &entry, qsizetype index, Run &run)
{
    using Kind = MbdImportItem::Kind;
    Power *power = m_selection.powerNamed(entry.powerName, m_catalogue.inherents);
    QString renamedTo;
    // The name as written has precedence over the table of renamed powers. renamedTo stays empty
    // when the first lookup succeeds, and that later decides between Placed and PlacedRenamed.
    if (!power) {
        renamedTo = currentName(renamedPowers, entry.powerName).toString();
        power = m_selection.powerNamed(renamedTo, m_catalogue.inherents);
    }
    if (!power) {
        // A power the game grants is recorded without a notice, as the user has nothing to mend.
        // The level 0 of the game's text marks such a power even when its powerset is no inherent
        // one.
        if (inInherentPowerset(m_catalogue, entry.powerName) || entry.level == MbdPowerEntry::grantedLevel) {
            run.record(Kind::Granted, entry.powerName);
        } else {
            run.record(Kind::UnknownPower, entry.powerName);
            run.notice(u"Unknown Power "_s + entry.powerName);
        }
        return {};
    }
    // The test uses the power that was found, not the text, so an old and a new name of one power
    // count as the same. A displaced power has left placedItems and passes.
    if (run.placedItems.contains(power)) {
        run.record(Kind::Duplicate, entry.powerName);
        run.notice(u"Power named twice, placed once: "_s + entry.powerName);
        return {};
    }

    BuildSlotEntry *position = nullptr;
    if (power->powersetType() == PowersetType::INHERIT || power->level() < 0) {
        // An inherent the build has no position for, or a power granted with another (Translocation).
        position = power->powersetType() == PowersetType::INHERIT ? inherentPositionHolding(m_build, power) : nullptr;
        if (!position) {
            run.record(Kind::Granted, entry.powerName);
            return {};
        }
    } else if (index < m_build.buildSlots.size() && entry.level != 1) {
        // Among the entries that line up with the picks, the level alone decides, and the position
        // may be occupied: of two entries at level 4, the second takes the position of the first.
        // Level 1 goes the other way because it has both a primary and a secondary position.
        position = getBuildSlotByLevel(m_build, entry.level, false);
    } else {
        // Entries after the picks are often powers that other planners list beside the build
        // (granted, class and incarnate powers, accolades): they must not displace a pick.
        position = emptyPositionOfLevel(m_build, power, entry.level);
    }
    // Reached by a known power that is no inherent but is listed at level 0, which no build
    // position has. It must come before the next check, which would report it as a problem.
    if (!position && entry.level == MbdPowerEntry::grantedLevel) {
        run.record(Kind::Granted, entry.powerName);
        return {};
    }
    if (!position) {
        run.record(Kind::NoBuildPosition, entry.powerName);
        run.notice(u"Unable to find Build Slot for "_s + entry.powerName);
        return {};
    }
    // An inherent power already sits in the position that was found, so only other powers are
    // assigned and can displace one.
    if (power->powersetType() != PowersetType::INHERIT) {
        if (Power *displaced = isEmptyPosition(position) ? nullptr : position->power()) {
            // A file that names one level twice: the later power takes the position, the earlier
            // is released so that it can be placed again.
            displaced->setAssigned(false);
            // take() gives the index of the earlier power's item and forgets the power in one
            // step. It relies on that power having been placed by this run: for an unknown key it
            // would give 0, the first item. The item is rewritten in place, so the indexes of the
            // others stay right.
            MbdImportItem &displacedItem = run.report.items[run.placedItems.take(displaced)];
            displacedItem.kind = Kind::NoBuildPosition;
            --run.report.powersPlaced;
            run.notice(u"Unable to find Build Slot for "_s + displacedItem.name);
        }
        assignPowerToBuildSlot(power, position);
    }
    // Stores the index that the next line's item will get: with 4 items recorded so far it is 4.
    // The insert must therefore come before record().
    run.placedItems.insert(power, run.report.items.size());
    run.record(renamedTo.isEmpty() ? Kind::Placed : Kind::PlacedRenamed, entry.powerName, renamedTo);
    ++run.report.powersPlaced;
    position->setStatInclude(entry.statInclude.value_or(includedInTotalsByDefault(*power)));
    return {power, position};
}

QCoro::Task<bool> MbdImporter::placeSlotEntries(const MbdPowerEntry &entry, const Power &power, BuildSlotEntry &position, Run &run)
{
    for (qsizetype slotIndex = 0; slotIndex < entry.slotEntries.size(); ++slotIndex) {
        const MbdSlotEntry &slotEntry = entry.slotEntries.at(slotIndex);
        EnhancementSlot *slot = nullptr;
        // The first entry is the own slot, which comes with the position. It is not taken from the
        // pool, and the level the file gives it is not used.
        if (slotIndex == 0) {
            if (!position.enhancementSlots()->isEmpty())
                slot = position.enhancementSlots()->first();
            if (!slot) {
                run.record(MbdImportItem::Kind::NoEnhancementSlot, entry.powerName);
                run.notice(u"Unable to find Enhancement Slot for "_s + entry.powerName);
                continue;
            }
        } else {
            slot = getEnhancementSlotByLevel(m_build, slotEntry.level, true);
            if (!slot) {
                // Nothing is recorded yet, as the outcome is known only in placeMovedSlots().
                // Added slots from the game's text all come this way, since levelNotGiven matches
                // no slot's level.
                run.movedSlots.append({&position, &power, &entry, &slotEntry});
                continue;
            }
            // The slot joins the power before its enhancement is looked up, so an empty or unknown
            // enhancement still leaves the slot in place.
            addEnhancementSlotTo(m_build, slot, &position);
        }
        ++run.report.slotsPlaced;
        const QCoro::Task<bool> filled = fillSlot(*slot, slotEntry, power.label(), run);
        // False means that the run was interrupted during the lookup. The build may by then belong
        // to a newer import, so no further slot is touched.
        if (!co_await filled)
            co_return false;
    }
    co_return true;
}

QCoro::Task<bool> MbdImporter::placeMovedSlots(Run &run)
{
    // Files of other planners give slots levels where this build has none free; each such slot takes
    // the nearest free slot the position may hold, a later one first. The game's own file gives no
    // levels: its slots take the first free ones, in the order of its powers, without a word.
    for (const Run::MovedSlot &moved : std::as_const(run.movedSlots)) {
        EnhancementSlot *slot = nearestFreeEnhancementSlot(m_build, moved.slotEntry->level, moved.position);
        if (!slot) {
            run.record(MbdImportItem::Kind::NoEnhancementSlot, moved.entry->powerName);
            run.notice(u"Unable to find Enhancement Slot for "_s + moved.entry->powerName);
            continue;
        }
        addEnhancementSlotTo(m_build, slot, moved.position);
        ++run.report.slotsPlaced;
        // Where the file gave no level, there is no move to tell. Otherwise a slot written at
        // level 23 that ends up at 25 is recorded with both levels.
        if (moved.slotEntry->level != MbdSlotEntry::levelNotGiven) {
            run.record(
                MbdImportItem::Kind::SlotMoved, u"%1 at level %2"_s.arg(moved.entry->powerName).arg(moved.slotEntry->level), u"level %1"_s.arg(slot->level()));
            run.notice(u"Slot of %1 moved from level %2 to %3"_s.arg(moved.power->label()).arg(moved.slotEntry->level).arg(slot->level()));
        }
        const QCoro::Task<bool> filled = fillSlot(*slot, *moved.slotEntry, moved.power->label(), run);
        if (!co_await filled)
            co_return false;
    }
    co_return true;
}

// The label is taken by value because a coroutine keeps only the reference of a reference
// argument, and the text must last through the wait. The other arguments stay alive while the
// caller awaits this task.
QCoro::Task<bool> MbdImporter::fillSlot(EnhancementSlot &slot, const MbdSlotEntry &slotEntry, QString powerLabel, Run &run)
{
    using Kind = MbdImportItem::Kind;
    if (!namesEnhancement(slotEntry))
        co_return true;
    const MbdEnhancement &enhancement = *slotEntry.enhancement;
    const QCoro::Task<Boost *> lookup = lookUpSlotEnhancement(enhancement);
    Boost *boost = co_await lookup;
    if (interrupted(run))
        co_return false;
    // Counted before the result is looked at, so the difference between enhancementsNamed and
    // enhancementsResolved is the number of unknown enhancements.
    ++run.report.enhancementsNamed;
    const QString written = enhancement.enhancement.isEmpty() ? enhancement.uid : enhancement.enhancement;
    if (!boost) {
        run.record(Kind::UnknownEnhancement, written);
        run.notice(u"Unknown Enhancement "_s + written);
        co_return true;
    }
    const QString renamedPiece = currentName(renamedPieces, enhancement.enhancement).toString();
    // The rename is recorded only when the boost found carries the new label, since the internal
    // name is tried first and may have led to another piece.
    if (!renamedPiece.isEmpty() && boost->label() == renamedPiece)
        run.record(Kind::PlacedRenamed, enhancement.enhancement, renamedPiece);
    const MbdEnhancementLevelRead level = readMbdEnhancementLevel(enhancement);
    // A bad level does not cost the enhancement: it is slotted with the default, and each replaced
    // value is reported. An "IoLevel" of 60 is recorded as "60", read as "49".
    for (const MbdEnhancementLevelRead::Fallback &fallback : level.fallbacks) {
        run.record(Kind::InvalidEnhancementLevel, fallback.written, fallback.readAs);
        run.notice(u"%1 %2 of %3 in %4 is not valid; read as %5"_s.arg(fallback.member, fallback.written, written, powerLabel, fallback.readAs));
    }
    addEnhancementToSlot(&slot, boost, level.level);
    ++run.report.enhancementsResolved;
    co_return true;
}

void MbdImporter::placeBesideThePositions(const MbdPowerEntry &entry, MbdImportReport &report)
{
    using Kind = MbdImportItem::Kind;
    // Does what Run::record() and Run::notice() do, for a method that is handed only the report.
    // It must keep the same limit, or the count in finished() would be wrong.
    const auto problem = [this, &report, &entry](Kind kind, const QString &message) {
        report.items.append({kind, entry.powerName, {}});
        report.notices.append(message + entry.powerName);
        if (report.notices.size() <= maximumNotifications)
            m_notify(NotificationKind::Negative, message + entry.powerName);
    };
    Power *power = m_catalogue.findPower(entry.powerName);
    if (!power) {
        problem(Kind::UnknownPower, u"Unknown Power "_s);
        return;
    }
    // Negative means an accolade here, because placePowerEntries() sends only incarnates and
    // accolades this way. The two conditions below branch on it.
    const int slot = incarnateSlotOfName(entry.powerName);
    // Only the same power again is a duplicate. A different power for an occupied incarnate slot
    // passes this test and is reported as having no position.
    if (slot >= 0 ? m_build.incarnate(slot) == power : m_build.accolades.contains(power)) {
        problem(Kind::Duplicate, u"Power named twice, placed once: "_s);
        return;
    }
    // A second power for a slot leaves the first in place, as entries after the picks never displace one.
    const bool placed = slot >= 0 ? m_build.incarnate(slot) == blankPower() && chooseIncarnate(m_build, slot, power) : addAccolade(m_build, power);
    if (!placed) {
        problem(Kind::NoBuildPosition, u"Unable to find Build Slot for "_s);
        return;
    }
    report.items.append({Kind::Placed, entry.powerName, {}});
    ++report.powersPlaced;
    // Incarnates and accolades take no enhancements.
    for (qsizetype i = 0; i < entry.slotEntries.size(); ++i)
        problem(Kind::NoEnhancementSlot, u"Unable to find Enhancement Slot for "_s);
}

QCoro::Task<Boost *> MbdImporter::lookUpSlotEnhancement(MbdEnhancement enhancement)
{
    const QString &name = enhancement.enhancement;
    const QString renamedPiece = currentName(renamedPieces, name).toString();
    try {
        const QCoro::Task<Boost *> lookup = lookUpEnhancement(enhancement.uid, renamedPiece.isEmpty() ? name : renamedPiece);
        co_return co_await lookup;
    } catch (const std::exception &error) {
        // A failed lookup costs this one enhancement and not the import: the null below makes
        // fillSlot() report it as unknown.
        qCWarning(buildLog) << "loadMBDObject: looking up" << (enhancement.uid.isEmpty() ? name : enhancement.uid) << "failed:" << error.what();
    }
    co_return nullptr;
}

// Goes from the narrowest source to the widest and asks the next one only when the last gave null.
// An internal name that resolves to nothing thus still leaves the display name to try.
QCoro::Task<Boost *> MbdImporter::lookUpEnhancement(QString uid, QString name)
{
    // The internal name is unambiguous where display names are not: two sets share a piece label.
    if (!uid.isEmpty()) {
        const QCoro::Task<Boost *> byUid = resolveBoostUid(m_catalogue, m_loader, uid);
        if (Boost *boost = co_await byUid)
            co_return boost;
    }
    if (name.isEmpty())
        co_return nullptr;
    const QCoro::Task<Boost *> exact = findPieceByName(m_catalogue, m_loader, name);
    if (Boost *boost = co_await exact)
        co_return boost;
    if (Boost *special = specialBoostNamed(m_catalogue, name))
        co_return special;
    const QCoro::Task<Boost *> byName = m_loader.findImportedBoost(name);
    co_return co_await byName;
}

QCoro::Task<MbdImportReport> MbdImporter::importObject(QJsonObject build)
{
    // The arguments are evaluated only when the debug category is on, so the build is not
    // serialised again in normal use.
    qCDebug(buildLog).noquote() << "loadMBDObject:" << QJsonDocument(build).toJson(QJsonDocument::Compact);
    // GCC 12: no temporary with a destructor inside a co_await expression.
    const QCoro::Task<MbdImportReport> import = run(readMbdBuild(build));
    co_return co_await import;
}

// Gives nothing when the text holds no build that could be read; a report, even one full of
// problems, means that an import was started.
QCoro::Task<std::optional<MbdImportReport>> MbdImporter::importText(QString text)
{
    if (isGameBuildText(text)) {
        const QCoro::Task<BuildFileImport> import = importGameBuildText(text, {});
        BuildFileImport imported = co_await import;
        co_return std::move(imported.report);
    }
    const MbdTextStep step = mbdTextStep(text);
    if (step.kind == MbdTextStep::Mxd) {
        qCDebug(buildLog).noquote() << step.text;
        m_notify(NotificationKind::Negative, u"Build text not loaded: "_s + hexBuildCodeMessage.toString());
    }
    // An Mxd text leaves here as well, its message already shown. Any other text that is no JSON
    // ends without a word.
    if (step.kind != MbdTextStep::Json)
        co_return std::nullopt;
    const MbdJsonStep json = mbdJsonStep(step.text.toUtf8());
    if (!json.build) {
        qCWarning(buildLog).noquote() << json.error;
        // A chunk was meant as a build; what is wrong with it is the player's to know.
        if (containsDataChunk(step.text))
            m_notify(NotificationKind::Negative, u"Build text not loaded: "_s + json.error);
        co_return std::nullopt;
    }
    const QCoro::Task<MbdImportReport> import = importObject(*json.build);
    co_return co_await import;
}

// An empty path stands for pasted text and changes only the wording of the messages, not the
// import.
QCoro::Task<BuildFileImport> MbdImporter::importGameBuildText(QString text, QString path)
{
    GameBuildRead read = readGameBuildText(text);
    if (!read.build) {
        const QString failure = path.isEmpty() ? read.error : u"%1 is no build: %2"_s.arg(path, read.error);
        m_notify(NotificationKind::Negative, (path.isEmpty() ? u"Build text not loaded: "_s : u"Build file not loaded: "_s) + failure);
        // The caller gets the reason without the "not loaded" opening that the notification
        // carries.
        co_return BuildFileImport{std::nullopt, failure};
    }
    const QCoro::Task<MbdImportReport> import = run(std::move(*read.build), std::move(read.problems));
    MbdImportReport report = co_await import;
    co_return BuildFileImport{std::move(report), {}};
}

QCoro::Task<BuildFileImport> MbdImporter::importFile(QUrl file)
{
    const BuildFileContent content = readBuildFile(file);
    if (!content.bytes) {
        m_notify(NotificationKind::Negative, u"Build file not loaded: "_s + content.error);
        co_return BuildFileImport{std::nullopt, content.error};
    }
    // The decoded text serves the test for the game's format and its import; the JSON step below
    // gets the file's bytes as they were read.
    if (const QString text = QString::fromUtf8(*content.bytes); isGameBuildText(text)) {
        const QCoro::Task<BuildFileImport> import = importGameBuildText(text, content.path);
        co_return co_await import;
    }
    const MbdJsonStep step = mbdJsonStep(*content.bytes);
    if (!step.build) {
        const QString failure = u"%1 is no MBD build: %2"_s.arg(content.path, step.error);
        m_notify(NotificationKind::Negative, u"Build file not loaded: "_s + failure);
        co_return BuildFileImport{std::nullopt, failure};
    }
    const QCoro::Task<MbdImportReport> import = run(readMbdBuild(*step.build));
    MbdImportReport report = co_await import;
    co_return BuildFileImport{std::move(report), {}};
}

} // namespace zarno
