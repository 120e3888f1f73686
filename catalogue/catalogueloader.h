#pragma once

#include "catalogue/effects.h"
#include "catalogue/powersettype.h"
#include "catalogue/recordguard.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace zarno {

class Archetype;
class Boost;
class BoostSet;
class Catalogue;
class DataSource;
class Power;
class Powerset;
class Prefetch;
struct FollowUp;
struct SetFileValues;
template<typename T>
class RecordList;

/**
 * @brief The loaders that fill the catalogue from the data set, and the lookup of enhancements by name.
 *
 * Each loader awaits its reads in the order its rules give, so the catalogue changes exactly as a
 * strictly sequential load would change it; where a loader knows the files it will await next, it
 * announces them to the data source so that decompressing and parsing run ahead on the worker.
 *
 * Load modes: 1 reads and waits for each read, 0 starts each read and goes on, any other value leaves
 * the reads for later. Loaders that pass a failure on throw DataSourceError through the awaiting
 * coroutines; the others write it to the `zarno.catalogue` console and go on.
 *
 * Records are made with the catalogue (or the record that holds them) as parent and live as long as it.
 *
 * One class, as the four areas share the catalogue, the data source, the load mode and the turns
 * taken per record; its members are defined in one file per area, catalogueloader<area>.cpp.
 */
class CatalogueLoader
{
public:
    /// @p storeLoadMode answers the store's current load mode, which some loaders hand on to the
    /// powersets they load instead of their own argument.
    CatalogueLoader(Catalogue &catalogue, DataSource &source, std::function<int()> storeLoadMode)
        : m_catalogue(catalogue)
        , m_source(source)
        , m_storeLoadMode(std::move(storeLoadMode))
    {
    }
    CatalogueLoader(const CatalogueLoader &) = delete;
    /// The store's current load mode.
    [[nodiscard]] int loadMode() const
    {
        return m_storeLoadMode();
    }
    [[nodiscard]] DataSource &dataSource() const
    {
        return m_source;
    }
    CatalogueLoader &operator=(const CatalogueLoader &) = delete;

    // Enhancements (catalogueloaderboosts.cpp)

    /// Rebuilds the generic enhancements and the categories from the enhancement table; passes failures on.
    [[nodiscard]] QCoro::Task<> fetchBoosts();
    /// Lists every category's sets from the set group file and reads the set files as @p mode says.
    [[nodiscard]] QCoro::Task<> fetchBoostsets(int mode = 1);
    /// Reads the effects and values of the sets' bonuses; a failure goes to the console.
    [[nodiscard]] QCoro::Task<> fetchSetBonusTable();
    /// Rebuilds the special enhancements from their power files; a failure goes to the console.
    [[nodiscard]] QCoro::Task<> fetchSpecialBoosts();
    /// Reads and completes @p set unless it is loaded; @p group is the value of the category holding it.
    /// Failures go to the console and leave the set as it was.
    [[nodiscard]] QCoro::Task<> fetchBoostset(BoostSet *set, QString group);

    // Lookup by name (catalogueloaderlookup.cpp)

    /**
     * The catalogue's enhancement for @p name as a power file allows it: a set piece (names with
     * ":"), a category or a generic enhancement; nullptr, and a console line, when none matches.
     * May load the set that a piece name points at.
     */
    [[nodiscard]] QCoro::Task<Boost *> findBoost(QString name);
    /**
     * The catalogue's enhancement for @p name as a build file writes it: findBoost() with the
     * corrections of renamed pieces, exact labels before contained ones, and the loose matching of
     * set pieces by their words that names from other planners need.
     */
    [[nodiscard]] QCoro::Task<Boost *> findImportedBoost(QString name);

    // Powers (catalogueloaderpowers.cpp)

    /// Lists @p powerset's powers from its powerset index unless listed, then reads them as @p mode says.
    [[nodiscard]] QCoro::Task<> fetchPowerset(Powerset *powerset, int mode = 1);
    /// Reads the power file and resolves the allowed enhancements; a failed read is passed on.
    [[nodiscard]] QCoro::Task<> fetchPower(Power *power);
    /// Reads what @p effects reach outside every powerset: the powers their redirects name and the
    /// entities they create, with those entities' powers and class tables, and so on down.
    [[nodiscard]] QCoro::Task<> fetchCarried(PowerEffects effects);
    /// Sets the powerset's picture by the set icon rule.
    void setPowersetIcon(Powerset *powerset) const;

    // Archetypes and powersets (catalogueloaderarchetypes.cpp)

    /// Replaces the archetypes, sorted by label, and reads their archetype files.
    [[nodiscard]] QCoro::Task<> fetchArchetypes();
    /// Lists every archetype's primary and secondary powersets and loads them as @p mode says.
    [[nodiscard]] QCoro::Task<> fetchPowersets(int mode = 1);
    /// Loads the epic powersets and gives each to the archetypes its first power names.
    [[nodiscard]] QCoro::Task<> fetchEpics();
    /// Replaces the pools and loads them with the store's load mode.
    [[nodiscard]] QCoro::Task<> fetchPools();
    /// Replaces the inherent powersets and loads them with the store's load mode.
    [[nodiscard]] QCoro::Task<> fetchInherents();

    // Incarnates and accolades (catalogueloaderincarnates.cpp)

    /**
     * Replaces the incarnate slots and their hidden helper sets, loads them and the accolades with the
     * store's load mode and makes their powers found by Catalogue::findPower(). Their powers get level
     * -1, so that no build position takes them. Failures are passed on, as the pools' are.
     */
    [[nodiscard]] QCoro::Task<> fetchIncarnates();

    // Reading ahead of the start-up load (catalogueloaderreadahead.cpp)

    /**
     * Starts reading, in the order the start-up load in mode 1 awaits them, the files of its first four
     * steps: the enhancement tables, the set files, the archetype files and every file of the
     * archetypes' powersets; then those of the incarnates and accolades. The workers find the later files from the earlier ones themselves, so the
     * reads go on while the GUI thread is busy elsewhere, such as building the window. Keep the result
     * until the load has taken the reads.
     */
    [[nodiscard]] std::vector<Prefetch> announceStartUpLoad();

private:
    /// A powerset of a category index's entry, listed but not read.
    [[nodiscard]] Powerset *makePowerset(const QString &name, const QString &label, PowersetType type, QObject *parent) const;
    [[nodiscard]] QList<Powerset *> makePowersets(const QJsonObject &categoryIndex, PowersetType type, QObject *parent) const;
    /// The pools and the inherent powersets: one list, rebuilt and loaded with the store's mode.
    [[nodiscard]] QCoro::Task<> fetchCategoryList(RecordList<Powerset> *list, QString categoryIndex, PowersetType type);
    /// Loads @p powerset as one no build position takes, and indexes its powers by name.
    [[nodiscard]] QCoro::Task<> fetchOutsideTheBuild(Powerset *powerset);
    /// The incarnate powersets fetchIncarnates() loads, in its order: the slots in slot order, then the
    /// hidden helper sets; pure, the worker thread runs it.
    [[nodiscard]] static QStringList incarnateSetsOf(const QJsonObject &categoryIndex);
    /// The powerset indexes of incarnateSetsOf(); pure, the worker thread runs it.
    [[nodiscard]] static QStringList incarnateIndexesOf(const QJsonDocument &categoryIndex);
    /// How far reading ahead goes from a category index.
    enum class ReadAhead {
        CategoryIndexes,
        PowersetIndexes,
        PowerFiles,
    };
    /// Starts reading @p categoryIndexes ahead and, as far as @p depth says, the files they name.
    [[nodiscard]] Prefetch announceCategories(const QStringList &categoryIndexes, ReadAhead depth);
    /// Starts reading the incarnates' and the accolades' files ahead, as far as @p depth says.
    [[nodiscard]] std::vector<Prefetch> announceIncarnates(ReadAhead depth);
    /// The powerset indexes a category index names; pure, the worker thread runs it.
    [[nodiscard]] static QStringList powersetIndexesOf(const QJsonDocument &categoryIndex);
    /// The power files a powerset index names; pure, the worker thread runs it.
    [[nodiscard]] static QStringList powerFilesOf(const QJsonDocument &powersetIndex);
    /// The power files of the pieces a set file lists, then of its bonuses; pure, the worker thread runs it.
    [[nodiscard]] static QStringList setPowerFilesOf(const SetFileValues &setFile);
    /// The bonus powers of a set file that may count towards the totals: its steps' but PvP ones, and its pieces' globals.
    [[nodiscard]] static QStringList bonusPowersOf(const SetFileValues &setFile);
    /// Reads the effects of the bonus powers @p powers that the catalogue does not hold yet.
    [[nodiscard]] QCoro::Task<> readSetBonusEffects(QStringList powers);
    /// The power files of the generic types' inventions that the enhancement table names; pure.
    [[nodiscard]] static QStringList inventionPowerFilesOf(const QJsonDocument &boostTable);
    /// Reading ahead from a set file to its pieces' and bonuses' power files.
    [[nodiscard]] static FollowUp setPowerFiles();
    /// Gives each of @p boosts the effects of the power of the same index in @p powers (none for an
    /// empty name); a failed read goes to the console.
    [[nodiscard]] QCoro::Task<> readBoostEffects(QList<Boost *> boosts, QStringList powers);
    /// The set files the set group file lists; pure, the worker thread runs it.
    [[nodiscard]] static QStringList setFilesOf(const QJsonDocument &setGroups);
    /// The archetype files the archetype list names; pure, the worker thread runs it.
    [[nodiscard]] static QStringList archetypeFilesOf(const QJsonDocument &archetypeList);
    /// The primary and secondary category indexes an archetype file names; pure, the worker thread runs it.
    [[nodiscard]] static QStringList categoryIndexesOf(const QJsonDocument &archetypeFile);
    /// The power files of the special enhancements that the boost powerset index lists; pure, the worker thread runs it.
    [[nodiscard]] static QStringList specialBoostFilesOf(const QJsonDocument &boostPowersetIndex);
    /// The members of the boost powerset index and of a special enhancement's power file that fetchSpecialBoosts() reads.
    static const QStringList boostPowersetIndexMembers;
    /// The members of an archetype file that fetchArchetypes() reads.
    static const QStringList archetypeFileMembers;
    [[nodiscard]] QCoro::Task<> listPowers(Powerset *powerset);
    void assignEpic(Powerset *epic) const;

    /// findBoost() of a name without ":": its answer depends only on the two
    /// enhancement lists, and a load asks it tens of thousands of times for a few dozen names.
    struct BoostNameCache {
        quint64 groupsRevision = 0;
        quint64 genericsRevision = 0;
        QHash<QString, Boost *> boosts;
    };
    [[nodiscard]] Boost *categoryOrGeneric(const QString &name);
    /// findBoost() for a name without ":", which needs no set read and so no coroutine: a load
    /// looks up some forty thousand of them.
    [[nodiscard]] Boost *findCategoryOrGeneric(const QString &name);
    static void warnNotFound(const QString &asGiven, const QString &name);

    Catalogue &m_catalogue;
    DataSource &m_source;
    std::function<int()> m_storeLoadMode;
    RecordGuard m_powersetTurns;
    RecordGuard m_boostsetTurns;
    BoostNameCache m_boostNameCache;
    /// The carried powers, entities and classes asked for, by lower-cased name: each is read once.
    QSet<QString> m_carriedAsked;
};

} // namespace zarno
