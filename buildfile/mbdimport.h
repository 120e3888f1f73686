#pragma once

#include "buildfile/mbdbuild.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace zarno {

class Build;
class Catalogue;
class CatalogueLoader;
class Selection;

/// Raises a notification of @p type ("negative", "warning", "info", ...) with @p message.
using NotifyFunction = std::function<void(const QString &type, const QString &message)>;

/** @brief What one import did; `zarno check` prints these figures. */
struct MbdImportReport {
    /// Power entries that found their position.
    int powersPlaced = 0;
    /// Slot entries that found their slot (the own slot or a pool slot).
    int slotsPlaced = 0;
    /// Slot entries with a slot whose enhancement names something ("Enhancement" or "Uid")...
    int enhancementsNamed = 0;
    /// ...and of those, the ones the catalogue resolved.
    int enhancementsResolved = 0;
    /// Every problem found, in order; the first MbdImporter::maximumNotifications are notified.
    QStringList notices;
    /// A later import started before this one ended and took over the build.
    bool superseded = false;
};

/** @brief What importing a build file came to. */
struct BuildFileImport {
    /// The import's report; empty when the file was not imported.
    std::optional<MbdImportReport> report;
    /// Why the file was not imported, as readMbdFile() words it.
    QString failure;
};

/**
 * @brief Loads an MBD build: empties the build, takes over origin, alignment, archetype
 * and powerset selections, then places each power entry with its slots and enhancements, notifying
 * (type "negative") each part it cannot place and going on with the rest.
 *
 * Beyond the plain rules it reads files of the format's current planner: an enhancement named only by
 * "Uid" is resolved by that name, and power entries after the build picks (granted, class and
 * incarnate powers, accolades) reach inherent positions only, never displacing a pick. A name that the
 * lookup by name misses but that is exactly a piece's name resolves to that piece, so that the
 * planner's own export reads back (enhancementnames.h).
 */
class MbdImporter
{
public:
    /// Problems notified one by one; the rest are counted in one last notification. Real files have
    /// a few dozen at most; a made-up file could otherwise bury the window under toasts.
    static constexpr qsizetype maximumNotifications = 50;

    MbdImporter(const Catalogue &catalogue, Build &build, Selection &selection, CatalogueLoader &loader, NotifyFunction notify);

    /// Imports @p build; an import started while another waits makes the older one stop at its next step.
    [[nodiscard]] QCoro::Task<MbdImportReport> run(MbdBuild build);
    /// Imports a parsed MBD root object (the interface's loadMBDObject); the object goes to the debug console first.
    [[nodiscard]] QCoro::Task<MbdImportReport> importObject(QJsonObject build);
    /// "Update" of the build text dialog: the text step, then the JSON step (mbdtext.h); nothing, and
    /// a debug console line, when the text loads nothing.
    [[nodiscard]] QCoro::Task<std::optional<MbdImportReport>> importText(QString text);
    /**
     * The one way a build file comes in: reads, checks and parses the file @p file names (a local
     * file URL), then imports it. A file that is missing, unreadable, too large or no build is
     * notified ("negative") and leaves the build as it was.
     */
    [[nodiscard]] QCoro::Task<BuildFileImport> importFile(QUrl file);

private:
    /// Raises the notification of the problems beyond maximumNotifications.
    MbdImportReport finished(MbdImportReport report);

    const Catalogue &m_catalogue;
    Build &m_build;
    Selection &m_selection;
    CatalogueLoader &m_loader;
    NotifyFunction m_notify;
    quint64 m_generation = 0;
};

} // namespace zarno
