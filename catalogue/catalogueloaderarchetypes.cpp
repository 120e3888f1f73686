// CatalogueLoader, archetypes and the powersets a build draws on: primaries and secondaries per
// archetype, epics given to the archetypes they name, pools and inherent powersets.

#include "catalogue/catalogueloader.h"

#include "catalogue/catalogue.h"
#include "catalogue/datasource.h"
#include "catalogue/detachedtask.h"
#include "catalogue/labelsort.h"
#include "catalogue/logging.h"
#include "catalogue/pathrules.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The category folder and the powerset folder of a powerset name ("blaster_ranged.fire_blast").
std::pair<QString, QString> foldersOf(const QString &powersetName)
{
    // Only the first point splits the name, so "a.b.c" would give "a" and "b.c". A name without a
    // point comes back whole as the first part, with an empty second part.
    const qsizetype point = powersetName.indexOf(u'.');
    if (point < 0)
        return {powersetName, QString()};
    return {powersetName.left(point), powersetName.mid(point + 1)};
}

void sortListByLabel(RecordList<Powerset> *list)
{
    // The sort works on a copy of the pointers and hands the new order back in one assign, so the
    // powersets themselves stay the same objects.
    QList<Powerset *> sorted = list->toList();
    sortByLabel(sorted);
    list->assign(sorted);
}

} // namespace

// The record is filled from the name and label alone and no file is read here. The callers pass it
// to fetchPowerset when they need its powers.
Powerset *CatalogueLoader::makePowerset(const QString &name, const QString &label, PowersetType type, QObject *parent) const
{
    auto *powerset = new Powerset(parent);
    powerset->setLabel(label);
    powerset->setValue(name);
    const auto [powersetFolder, powerFolder] = foldersOf(name);
    powerset->setPowersetFolder(powersetFolder);
    powerset->setPowerFolder(powerFolder);
    powerset->setIcon(u"golf_course"_s);
    powerset->setPowersetType(type);
    return powerset;
}

// Names and labels are two arrays matched by position, and the names set the count. A label array
// that is too short gives empty labels, since QJsonArray::at returns an undefined value past the
// end; an index without names gives an empty list.
QList<Powerset *> CatalogueLoader::makePowersets(const QJsonObject &categoryIndex, PowersetType type, QObject *parent) const
{
    const QJsonArray names = categoryIndex.value(u"powerset_names").toArray();
    const QJsonArray labels = categoryIndex.value(u"powerset_display_names").toArray();
    QList<Powerset *> powersets;
    for (qsizetype i = 0; i < names.size(); ++i)
        powersets.append(makePowerset(names.at(i).toString(), labels.at(i).toString(), type, parent));
    return powersets;
}

// This takes the same names in the same order as makePowersets, but yields only the index paths,
// so it can serve as the follow-up step in announceCategories without any Powerset being made.
QStringList CatalogueLoader::powersetIndexesOf(const QJsonDocument &categoryIndex)
{
    QStringList indexes;
    for (const QJsonValue name : categoryIndex.object().value(u"powerset_names").toArray()) {
        const auto [powersetFolder, powerFolder] = foldersOf(name.toString());
        indexes.append(paths::powersetIndex(powersetFolder, powerFolder));
    }
    return indexes;
}

// The announcement is a chain: each category index leads to the powerset indexes it names, and
// each of those to its power files. The depth decides where the chain ends; at CategoryIndexes the
// follow-up carries no path function. Callers keep the returned Prefetch in scope while they do
// the reads it announces.
Prefetch CatalogueLoader::announceCategories(const QStringList &categoryIndexes, ReadAhead depth)
{
    FollowUp powersetIndexes;
    if (depth != ReadAhead::CategoryIndexes)
        powersetIndexes.paths = &pathsOfDocument<&CatalogueLoader::powersetIndexesOf>;
    // PowerFiles also passes the test above, so this third step is never set without the second
    // one that feeds it.
    if (depth == ReadAhead::PowerFiles)
        powersetIndexes.then
            = std::make_shared<const FollowUp>(FollowUp{&pathsOfDocument<&CatalogueLoader::powerFilesOf>, {}, DocumentForm::PowerFile, nullptr});
    return m_source.prefetch(categoryIndexes, {}, powersetIndexes);
}

// The read-ahead and the read itself are both given this one list. A member taken from the file in
// fetchArchetypes must stand here too.
const QStringList CatalogueLoader::archetypeFileMembers{u"primary_category"_s, u"secondary_category"_s, u"display_help"_s, u"display_short_help"_s, u"icon"_s};

QCoro::Task<> CatalogueLoader::fetchArchetypes()
{
    // The list is emptied before the first read, and that read stands outside the try below. If it
    // fails, the error goes to the caller and the catalogue is left with no archetypes.
    m_catalogue.archetypes.clear();
    const QString listPath = paths::archetypeList.toString();
    const QJsonDocument list = co_await m_source.get(listPath);
    QList<Archetype *> archetypes;
    for (const QJsonValue name : list.object().value(u"player_archetypes").toArray()) {
        auto *archetype = new Archetype(&m_catalogue);
        archetype->setValue(name.toString());
        // The label comes from the name alone: "arachnos_soldier" becomes "ARACHNOS SOLDIER".
        archetype->setLabel(name.toString().replace(u'_', u' ').toUpper());
        archetypes.append(archetype);
    }
    // The archetypes are sorted and put into the catalogue before their own files are read. Code
    // that runs during the awaits below can meet archetypes that have only a value and a label.
    sortByLabel(archetypes);
    m_catalogue.archetypes.assign(archetypes);

    QStringList files;
    for (const Archetype *archetype : std::as_const(archetypes))
        files.append(paths::archetypeFile(archetype->value()));
    const Prefetch ahead = m_source.prefetchArchetypeFiles(files, archetypeFileMembers);
    for (Archetype *archetype : std::as_const(archetypes)) {
        const QString path = paths::archetypeFile(archetype->value());
        // Each archetype has its own try, so a file that fails is logged and the next one is read.
        // The archetype stays in the list without categories, texts or tables.
        try {
            ArchetypeFileValues values = co_await m_source.getArchetypeFile(path, archetypeFileMembers);
            const QJsonObject file = values.members.object();
            archetype->setPrimary(file.value(u"primary_category").toString());
            archetype->setSecondary(file.value(u"secondary_category").toString());
            archetype->setDescription(file.value(u"display_help").toString());
            archetype->setBrief(file.value(u"display_short_help").toString());
            archetype->setIcon(u"img:/icon/archetypes/"_s + file.value(u"icon").toString());
            archetype->setTables(std::move(values.tables));
        } catch (const DataSourceError &error) {
            qCWarning(catalogueLog).noquote() << error.what();
        }
    }
}

// This needs fetchArchetypes to have finished, because the category names come from the
// archetypes. Mode 0 starts the powerset reads and does not wait for them, mode 1 awaits them one
// by one, and another value only lists the powersets.
QCoro::Task<> CatalogueLoader::fetchPowersets(int mode)
{
    const QList<Archetype *> archetypes = m_catalogue.archetypes.toList();
    QStringList categoryIndexes;
    for (const Archetype *archetype : archetypes)
        categoryIndexes << paths::categoryIndex(archetype->primary()) << paths::categoryIndex(archetype->secondary());
    // Mode 1 awaits every powerset in turn: let the worker run ahead through all of them.
    ReadAhead depth = ReadAhead::CategoryIndexes;
    // Outside mode 1 only the category indexes are announced. In mode 1 the depth follows the
    // store load mode that fetchPowerset is given below: 1 reaches down to the power files,
    // another value stops at the powerset indexes.
    if (mode == 1)
        depth = m_storeLoadMode() == 1 ? ReadAhead::PowerFiles : ReadAhead::PowersetIndexes;
    const Prefetch ahead = announceCategories(categoryIndexes, depth);

    for (Archetype *archetype : archetypes) {
        const std::pair<PowersetType, RecordList<Powerset> *> kinds[] = {
            {PowersetType::PRIMARY, archetype->primaryPowersets()},
            {PowersetType::SECONDARY, archetype->secondaryPowersets()},
        };
        for (const auto &[type, list] : kinds) {
            const QString path = paths::categoryIndex(type == PowersetType::PRIMARY ? archetype->primary() : archetype->secondary());
            // The try covers a single category, so an archetype whose primary index fails still
            // gets its secondaries.
            try {
                const QJsonDocument index = co_await m_source.get(path);
                for (Powerset *powerset : makePowersets(index.object(), type, archetype))
                    list->append(powerset);
            } catch (const DataSourceError &error) {
                qCWarning(catalogueLog).noquote() << error.what();
            }
        }
        // The lists are sorted before they are joined, so the reads below run in label order,
        // primaries first.
        sortListByLabel(archetype->primaryPowersets());
        sortListByLabel(archetype->secondaryPowersets());

        const QList<Powerset *> powersets = archetype->primaryPowersets()->toList() + archetype->secondaryPowersets()->toList();
        if (mode == 0) {
            // Nothing here awaits these tasks, so the function can return while powersets are
            // still without their powers.
            for (Powerset *powerset : powersets)
                startDetached(fetchPowerset(powerset, m_storeLoadMode()), u"fetchPowerset "_s + powerset->value());
        } else if (mode == 1) {
            for (Powerset *powerset : powersets)
                co_await fetchPowerset(powerset, m_storeLoadMode());
        }
    }
}

// Epics hang on the catalogue rather than on an archetype, since one epic can stand in the lists
// of several. The archetypes must be loaded first, or assignEpic finds none to give them to.
QCoro::Task<> CatalogueLoader::fetchEpics()
{
    QList<Powerset *> epics;
    const QString path = paths::epicCategoryIndex.toString();
    {
        // Always read in full: the assignment needs the requirements of each set's first power.
        const Prefetch ahead = announceCategories({path}, ReadAhead::PowerFiles);
        const QJsonDocument index = co_await m_source.get(path);
        epics = makePowersets(index.object(), PowersetType::EPIC, &m_catalogue);
        // The load mode is fixed at 1 here, whatever m_storeLoadMode returns, to match the full
        // read announced above.
        for (Powerset *epic : std::as_const(epics))
            co_await fetchPowerset(epic, 1);
    }
    for (Powerset *epic : epics)
        assignEpic(epic);
    // assignEpic appends in file order, so each archetype's list is sorted once, after the last
    // epic has been given out.
    for (Archetype *archetype : m_catalogue.archetypes)
        sortListByLabel(archetype->epicPowersets());
}

void CatalogueLoader::assignEpic(Powerset *epic) const
{
    // A set whose index could not be read has no first power and goes to no archetype.
    if (epic->powers()->isEmpty())
        return;
    // The capture runs over letters and underscores and ends at the first other character. From
    // "@Class_Blaster" it takes "Blaster", which is looked up below as "blaster".
    static const QRegularExpression classToken(u"@Class_([A-Za-z_]+)"_s);
    // The first power speaks for the whole set; the requirements of the others are not looked at.
    const QString requirements = epic->powers()->first()->requirements();
    for (const QRegularExpressionMatch &token : classToken.globalMatch(requirements)) {
        // A token that matches no loaded archetype gives null here and is passed over.
        Archetype *archetype = m_catalogue.getArchetype(token.captured(1).toLower());
        // A set that names an archetype twice still stands in its list once.
        if (archetype && !archetype->epicPowersets()->contains(epic))
            archetype->epicPowersets()->append(epic);
    }
}

QCoro::Task<> CatalogueLoader::fetchPools()
{
    const QString index = paths::poolCategoryIndex.toString();
    co_await fetchCategoryList(&m_catalogue.pools, index, PowersetType::POOL);
}

QCoro::Task<> CatalogueLoader::fetchInherents()
{
    const QString index = paths::inherentCategoryIndex.toString();
    co_await fetchCategoryList(&m_catalogue.inherents, index, PowersetType::INHERIT);
}

// The index path is taken by value, so the coroutine keeps its own copy across its awaits. Pools
// and inherents both come through here and differ only in list, path and type.
QCoro::Task<> CatalogueLoader::fetchCategoryList(RecordList<Powerset> *list, QString categoryIndex, PowersetType type)
{
    // Cleared before the index read, which has no try around it: if that read fails, the list
    // stays empty and the error reaches the caller.
    list->clear();
    {
        // The depth mirrors the mode passed to fetchPowerset below, so power files are announced
        // only for store load mode 1.
        const Prefetch ahead = announceCategories({categoryIndex}, m_storeLoadMode() == 1 ? ReadAhead::PowerFiles : ReadAhead::PowersetIndexes);
        const QJsonDocument index = co_await m_source.get(categoryIndex);
        const QList<Powerset *> powersets = makePowersets(index.object(), type, &m_catalogue);
        for (Powerset *powerset : powersets)
            list->append(powerset);
        // Read in file order, then sorted: the reads follow the file, the list the labels.
        for (Powerset *powerset : powersets)
            co_await fetchPowerset(powerset, m_storeLoadMode());
    }
    sortListByLabel(list);
}

} // namespace zarno
