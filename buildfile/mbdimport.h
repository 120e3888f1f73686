#pragma once

#include "buildfile/mbdbuild.h"
#include "buildfile/notificationkind.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace zarno {

class Boost;
class Build;
class BuildSlotEntry;
class Catalogue;
class CatalogueLoader;
class EnhancementSlot;
class Power;
class Selection;

/// Raises a notification of @p kind with @p message.
using NotifyFunction = std::function<void(NotificationKind kind, const QString &message)>;

/** @brief What became of one entry of a build file (a power entry, or a name inside one). */
struct MbdImportItem {
    enum class Kind {
        /// The power stands in a position.
        Placed,
        /// The power or enhancement was found under the name this data revision gives it (importednames.h).
        PlacedRenamed,
        /// A power the game grants by itself (the archetype's inherent, Double Jump, set bonuses): no build position holds it.
        Granted,
        /// The file names this power again; it stands where the first entry put it.
        Duplicate,
        UnknownPower,
        NoBuildPosition,
        NoEnhancementSlot,
        UnknownEnhancement,
        /// An archetype, origin or alignment that the planner does not know.
        UnknownChoice,
        /// A slot entry whose level had no free slot took the nearest free slot (`current`: its level).
        SlotMoved,
        /// An enhancement's "IoLevel", "RelativeLevel" or "Grade" that is not valid (`current`: the default read instead).
        InvalidEnhancementLevel,
    };
    Kind kind = Kind::Placed;
    /// The name as the file writes it.
    QString name;
    /// For PlacedRenamed: the name it was found under; for SlotMoved and InvalidEnhancementLevel what was taken instead.
    QString current;

    bool operator==(const MbdImportItem &) const = default;
};

/** @brief A problem that reading a file found before its entries are imported; it opens the import's report. */
struct MbdReadProblem {
    MbdImportItem item;
    QString notice;
};

/// What the report calls a kind: "placed", "unknown power", ...
[[nodiscard]] QString importItemKindName(MbdImportItem::Kind kind);

/** @brief What one import did; `zarno check` prints these figures. */
struct MbdImportReport {
    /// Power entries that found their position.
    int powersPlaced = 0;
    /// Slot entries that found their slot (the own slot, a pool slot of their level or the nearest free one).
    int slotsPlaced = 0;
    /// Slot entries with a slot whose enhancement names something ("Enhancement" or "Uid")...
    int enhancementsNamed = 0;
    /// ...and of those, the ones the catalogue resolved.
    int enhancementsResolved = 0;
    /// Every problem found, in order; the first MbdImporter::maximumNotifications are notified.
    QStringList notices;
    /// Every entry of the file with what became of it, in file order (a displaced power where it was displaced).
    QList<MbdImportItem> items;
    /// A later import started before this one ended and took over the build.
    bool superseded = false;
    /// The user changed the build while this import waited; the import stopped there.
    bool stopped = false;
};

/** @brief What importing a build file came to. */
struct BuildFileImport {
    /// The import's report; empty when the file was not imported.
    std::optional<MbdImportReport> report;
    /// Why the file was not imported, as readBuildFile() words it, or "<path> is no MBD build: ...".
    QString failure;
};

/**
 * @brief Loads an MBD build: empties the build, takes over origin, alignment, archetype
 * and powerset selections, then places each power entry with its slots and enhancements, notifying
 * (kind Negative) each part it cannot place and going on with the rest.
 *
 * Beyond the plain rules it keeps the build sound and reads files of other planners: an enhancement's
 * "Uid" is resolved first, then its exact piece name, then the lookup by name; a power is placed once;
 * a power displaced from its position is released; entries after the build picks fill only positions
 * still empty; a slot entry whose level has no free slot takes the nearest free slot, a later one
 * first; powers the game grants are skipped without a word; known renames of this data revision
 * are followed (importednames.h). Each slot keeps its enhancement's level, booster level and grade, and
 * each position its "StatInclude".
 */
class MbdImporter
{
public:
    /// Problems notified one by one; the rest are counted in one last notification. Real files have
    /// a few dozen at most; a made-up file could otherwise bury the window under toasts.
    static constexpr qsizetype maximumNotifications = 50;

    /// @p startUpLoadEnded resumes once a running start-up load has ended: a file read before would find no archetype.
    MbdImporter(const Catalogue &catalogue, Build &build, Selection &selection, CatalogueLoader &loader, NotifyFunction notify,
        std::function<QCoro::Task<>()> startUpLoadEnded);

    /**
     * Imports @p build once a running start-up load has ended; @p readProblems, what reading its file
     * found, open the report. An import started while another waits makes the older one stop at its
     * next step; so does any edit of the build by the user, with a notification.
     */
    [[nodiscard]] QCoro::Task<MbdImportReport> run(MbdBuild build, QList<MbdReadProblem> readProblems = {});
    /// Imports a parsed MBD root object (the interface's loadMBDObject); the object goes to the debug console first.
    [[nodiscard]] QCoro::Task<MbdImportReport> importObject(QJsonObject build);
    /// "Update" of the build text dialog, and a paste: the game's build text (gamebuildtext.h), else the
    /// text step, then the JSON step (mbdtext.h); nothing, and a debug console line (a notification for
    /// game text without its header), when the text loads nothing.
    [[nodiscard]] QCoro::Task<std::optional<MbdImportReport>> importText(QString text);
    /**
     * The one way a build file comes in: reads, checks and parses the file @p file names (a local
     * file URL), an MBD file or the game's own build file as its content says, then imports it. A file that is missing, unreadable, too large or no build is
     * notified (Negative) and leaves the build as it was.
     */
    [[nodiscard]] QCoro::Task<BuildFileImport> importFile(QUrl file);

private:
    struct Run;
    /// A power entry's power and the position it took; both null when the entry placed nothing.
    struct PlacedPower {
        Power *power = nullptr;
        BuildSlotEntry *position = nullptr;
    };

    /*
     * The steps of run(), in order. Each step that waits answers false when the run must stop: a newer
     * import or an edit of the user's came in meanwhile (interrupted()).
     */
    /// After a wait: a newer import owns the build now, or the user has changed it (notified). Marks the report.
    [[nodiscard]] bool interrupted(Run &run);
    /// Empties the build and takes over origin, alignment, archetype and powersets; false, when the
    /// archetype is unknown, ends the run.
    [[nodiscard]] bool takeOverChoices(const MbdBuild &file, Run &run);
    /// Lists the powers of the chosen primary, secondary and epic powersets.
    [[nodiscard]] QCoro::Task<bool> loadChosenPowersets(Run &run);
    /// Places each power entry with its slots; slot entries without a free slot of their level wait for placeMovedSlots().
    [[nodiscard]] QCoro::Task<bool> placePowerEntries(const MbdBuild &file, Run &run);
    /// Puts the power of entry @p index into its position, releasing a power it displaces, and reports it.
    [[nodiscard]] PlacedPower placePower(const MbdPowerEntry &entry, qsizetype index, Run &run);
    /// Gives @p position the entry's own slot and the pool slots of the entries' levels, and fills them.
    [[nodiscard]] QCoro::Task<bool> placeSlotEntries(const MbdPowerEntry &entry, const Power &power, BuildSlotEntry &position, Run &run);
    /// Gives each waiting slot entry the nearest free slot its position may hold, and fills it.
    [[nodiscard]] QCoro::Task<bool> placeMovedSlots(Run &run);
    /// Looks the entry's enhancement up and puts it into @p slot at the entry's level; an empty entry leaves the slot empty.
    [[nodiscard]] QCoro::Task<bool> fillSlot(EnhancementSlot &slot, const MbdSlotEntry &slotEntry, QString powerLabel, Run &run);
    /// lookUpEnhancement() of a slot's enhancement, under its current name when the piece was renamed;
    /// nullptr, and a console line, when the lookup fails.
    [[nodiscard]] QCoro::Task<Boost *> lookUpSlotEnhancement(MbdEnhancement enhancement);
    /// The record an enhancement's internal name names, else its exact piece name, else a special
    /// enhancement's name, else the lookup by name.
    [[nodiscard]] QCoro::Task<Boost *> lookUpEnhancement(QString uid, QString name);
    /// Places an incarnate entry into its slot or an accolade entry into the accolades, and reports it.
    void placeBesideThePositions(const MbdPowerEntry &entry, MbdImportReport &report);
    /// Reads and imports the game's build text; a text without its header is notified, as the file
    /// @p path when it came from one.
    [[nodiscard]] QCoro::Task<BuildFileImport> importGameBuildText(QString text, QString path);
    /// Raises the notification of the problems beyond maximumNotifications.
    MbdImportReport finished(MbdImportReport report);

    const Catalogue &m_catalogue;
    Build &m_build;
    Selection &m_selection;
    CatalogueLoader &m_loader;
    NotifyFunction m_notify;
    std::function<QCoro::Task<>()> m_startUpLoadEnded;
    quint64 m_generation = 0;
};

} // namespace zarno
