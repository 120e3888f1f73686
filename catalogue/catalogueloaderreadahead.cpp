// CatalogueLoader, reading ahead: the files the start-up load will await, announced before it starts.

#include "catalogue/catalogueloader.h"

#include "catalogue/datasource.h"
#include "catalogue/pathrules.h"

#include <QJsonArray>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

// Runs on a worker thread as a follow-up, so it works from the document alone. A set listed under
// two categories gives its path twice; announce() keeps the first and skips the repeat.
QStringList CatalogueLoader::setFilesOf(const QJsonDocument &setGroups)
{
    QStringList files;
    const QJsonObject setsByCategory = setGroups.object();
    for (auto category = setsByCategory.begin(); category != setsByCategory.end(); ++category) {
        for (const QJsonValue listing : category.value().toArray())
            files.append(paths::boostSetFile(listing.toObject().value(u"name").toString()));
    }
    return files;
}

QStringList CatalogueLoader::archetypeFilesOf(const QJsonDocument &archetypeList)
{
    QStringList files;
    for (const QJsonValue name : archetypeList.object().value(u"player_archetypes").toArray())
        files.append(paths::archetypeFile(name.toString()));
    return files;
}

// Gives two paths per archetype file, primary before secondary. Archetypes that share a category
// repeat its path, which announce() skips while the first is still waiting to be taken.
QStringList CatalogueLoader::categoryIndexesOf(const QJsonDocument &archetypeFile)
{
    const QJsonObject file = archetypeFile.object();
    return {paths::categoryIndex(file.value(u"primary_category").toString()), paths::categoryIndex(file.value(u"secondary_category").toString())};
}

// The caller must keep the returned Prefetches until the load has taken its reads: destroying one
// cancels the untaken reads of its whole chain, follow-ups included.
std::vector<Prefetch> CatalogueLoader::announceStartUpLoad()
{
    // archetype list > archetype files > category indexes > powerset indexes > power files
    const auto powerFiles = std::make_shared<const FollowUp>(FollowUp{&pathsOfDocument<&CatalogueLoader::powerFilesOf>, {}, DocumentForm::PowerFile, nullptr});
    // The chain is built from its last link back to its first, as each FollowUp holds a pointer to
    // the finished, constant next one.
    const auto powersetIndexes
        = std::make_shared<const FollowUp>(FollowUp{&pathsOfDocument<&CatalogueLoader::powersetIndexesOf>, {}, DocumentForm::Json, powerFiles});
    const auto categoryIndexes
        = std::make_shared<const FollowUp>(FollowUp{&pathsOfDocument<&CatalogueLoader::categoryIndexesOf>, {}, DocumentForm::Json, powersetIndexes});
    // The later read must ask for the same members and form, or takeAnnounced() finds no match and
    // the file is read a second time.
    const FollowUp archetypeFiles{&pathsOfDocument<&CatalogueLoader::archetypeFilesOf>, archetypeFileMembers, DocumentForm::ArchetypeFile, categoryIndexes};

    std::vector<Prefetch> reads;
    const auto pieceFiles = std::make_shared<const FollowUp>(setPowerFiles());
    // Announced reads share one priority, so these first files are queued in this order and the
    // files they name line up behind whatever is already waiting.
    reads.push_back(m_source.prefetch(
        {paths::boostTable.toString()}, {}, FollowUp{&pathsOfDocument<&CatalogueLoader::inventionPowerFilesOf>, {}, DocumentForm::PowerFile, nullptr}));
    reads.push_back(m_source.prefetch({paths::boostPowersetIndex.toString()}, boostPowersetIndexMembers,
        FollowUp{&pathsOfDocument<&CatalogueLoader::specialBoostFilesOf>, {}, DocumentForm::PowerFile, nullptr}));
    reads.push_back(m_source.prefetch(
        {paths::boostsetGroups.toString()}, {}, FollowUp{&pathsOfDocument<&CatalogueLoader::setFilesOf>, {}, DocumentForm::SetFile, pieceFiles}));
    reads.push_back(m_source.prefetch({paths::setBonusTable.toString()}));
    reads.push_back(m_source.prefetch({paths::archetypeList.toString()}, {}, archetypeFiles));
    // Moved, as a Prefetch cannot be copied; the emptied one left behind has no group and drops
    // nothing when destroyed.
    for (Prefetch &read : announceIncarnates(ReadAhead::PowerFiles))
        reads.push_back(std::move(read));
    return reads;
}

} // namespace zarno
