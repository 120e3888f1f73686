// CatalogueLoader, incarnates and accolades: the incarnate slots in slot order, the hidden sets their
// powers grant, and the accolades. A build holds them beside its positions, never in one.

#include "catalogue/catalogueloader.h"

#include "catalogue/catalogue.h"
#include "catalogue/datasource.h"
#include "catalogue/pathrules.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The slots' powersets in slot order; the category index lists them by name among the lore pets.
const QStringList incarnateSlotSets{
    u"incarnate.alpha"_s,
    u"incarnate.judgement"_s,
    u"incarnate.interface"_s,
    u"incarnate.lore"_s,
    u"incarnate.destiny"_s,
    u"incarnate.hybrid"_s,
    u"incarnate.genesis"_s,
};

/// The one powerset of the temporary powers that a build names; the category's others are not carried.
constexpr QStringView accoladeSet = u"temporary_powers.accolades";

QString powersetIndexOf(const QString &powersetName)
{
    return paths::powersetIndex(powersetName.section(u'.', 0, 0), powersetName.section(u'.', 1));
}

} // namespace

QStringList CatalogueLoader::incarnateSetsOf(const QJsonObject &categoryIndex)
{
    QStringList listed;
    for (const QJsonValue name : categoryIndex.value(u"powerset_names").toArray())
        listed.append(name.toString().toLower());
    QStringList sets;
    for (const QString &slot : incarnateSlotSets) {
        if (listed.contains(slot))
            sets.append(slot);
    }
    for (const QString &name : std::as_const(listed)) {
        if (name.endsWith(u"_silent"))
            sets.append(name);
    }
    return sets;
}

QStringList CatalogueLoader::incarnateIndexesOf(const QJsonDocument &categoryIndex)
{
    QStringList indexes;
    for (const QString &name : incarnateSetsOf(categoryIndex.object()))
        indexes.append(powersetIndexOf(name));
    return indexes;
}

std::vector<Prefetch> CatalogueLoader::announceIncarnates(ReadAhead depth)
{
    // The incarnate category index names some ninety sets, mostly lore pets: follow only ours.
    FollowUp powersetIndexes;
    FollowUp powerFiles;
    if (depth != ReadAhead::CategoryIndexes)
        powersetIndexes.paths = &pathsOfDocument<&CatalogueLoader::incarnateIndexesOf>;
    if (depth == ReadAhead::PowerFiles) {
        powerFiles = FollowUp{&pathsOfDocument<&CatalogueLoader::powerFilesOf>, {}, DocumentForm::PowerFile, nullptr};
        powersetIndexes.then = std::make_shared<const FollowUp>(powerFiles);
    }
    std::vector<Prefetch> reads;
    reads.push_back(m_source.prefetch({paths::incarnateCategoryIndex.toString()}, {}, powersetIndexes));
    if (depth != ReadAhead::CategoryIndexes)
        reads.push_back(m_source.prefetch({powersetIndexOf(accoladeSet.toString())}, {}, powerFiles));
    return reads;
}

QCoro::Task<> CatalogueLoader::fetchIncarnates()
{
    m_catalogue.incarnateSlots.clear();
    m_catalogue.incarnateHelpers.clear();
    const std::vector<Prefetch> ahead = announceIncarnates(m_storeLoadMode() == 1 ? ReadAhead::PowerFiles : ReadAhead::PowersetIndexes);

    const QString path = paths::incarnateCategoryIndex.toString();
    const QJsonDocument index = co_await m_source.get(path);
    QList<Powerset *> slots;
    QList<Powerset *> helpers;
    for (const QString &name : incarnateSetsOf(index.object())) {
        // Labelled from their powerset indexes: the category index's labels are not the sets' own.
        Powerset *powerset = makePowerset(name, QString(), PowersetType::ANY, &m_catalogue);
        (incarnateSlotSets.contains(name) ? slots : helpers).append(powerset);
    }
    m_catalogue.incarnateSlots.assign(slots);
    m_catalogue.incarnateHelpers.assign(helpers);
    const QList<Powerset *> sets = slots + helpers;
    for (Powerset *powerset : sets)
        co_await fetchOutsideTheBuild(powerset);

    Powerset *accolades = &m_catalogue.accolades;
    if (accolades->value().isEmpty()) {
        accolades->setValue(accoladeSet.toString());
        accolades->setPowersetFolder(accoladeSet.toString().section(u'.', 0, 0));
        accolades->setPowerFolder(accoladeSet.toString().section(u'.', 1));
        accolades->setPowersetType(PowersetType::ANY);
    }
    co_await fetchOutsideTheBuild(accolades);
}

QCoro::Task<> CatalogueLoader::fetchOutsideTheBuild(Powerset *powerset)
{
    co_await fetchPowerset(powerset, m_storeLoadMode());
    // The data gives them level 0, which would fit every build position.
    for (Power *power : *powerset->powers())
        power->setLevel(-1);
    m_catalogue.addToPowerIndex(*powerset);
}

} // namespace zarno
