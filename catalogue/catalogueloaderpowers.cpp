// CatalogueLoader, powers: a powerset's powers from its powerset index, each power completed from its
// power file.

#include "catalogue/catalogueloader.h"

#include "catalogue/catalogue.h"
#include "catalogue/datasource.h"
#include "catalogue/detachedtask.h"
#include "catalogue/logging.h"
#include "catalogue/pathrules.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QStringList CatalogueLoader::powerFilesOf(const QJsonDocument &powersetIndex)
{
    QStringList files;
    for (const QJsonValue name : powersetIndex.object().value(u"power_names").toArray())
        files.append(paths::powerFile(name.toString()));
    return files;
}

QCoro::Task<> CatalogueLoader::fetchPowerset(Powerset *powerset, int mode)
{
    // One call at a time per powerset: an overlapping call waits and then finds the powers listed.
    const RecordGuard::Turn turn = co_await m_powersetTurns.enter(powerset);
    if (powerset->loaded())
        co_return;
    if (powerset->powers()->isEmpty())
        co_await listPowers(powerset);

    const QList<Power *> powers = powerset->powers()->toList();
    if (mode == 0) {
        for (Power *power : powers)
            startDetached(fetchPower(power), u"fetchPower "_s + power->value());
    } else if (mode == 1) {
        QStringList powerFiles;
        for (const Power *power : powers)
            powerFiles.append(paths::powerFile(power->value()));
        const Prefetch ahead = m_source.prefetchPowerFiles(powerFiles);
        for (Power *power : powers)
            co_await fetchPower(power);
    }
}

QCoro::Task<> CatalogueLoader::listPowers(Powerset *powerset)
{
    const QString path = paths::powersetIndex(powerset->powersetFolder(), powerset->powerFolder());
    try {
        const QJsonDocument document = co_await m_source.get(path);
        const QJsonObject index = document.object();
        setPowersetIcon(powerset);
        // Sets made without a category index's label take the powerset index's.
        if (powerset->label().isEmpty())
            powerset->setLabel(index.value(u"display_name").toString());
        powerset->setDescription(index.value(u"display_help").toString());
        const QJsonArray names = index.value(u"power_names").toArray();
        const QJsonArray labels = index.value(u"power_display_names").toArray();
        const QJsonArray tooltips = index.value(u"power_short_helps").toArray();
        const QJsonArray levels = index.value(u"available_level").toArray();
        for (qsizetype i = 0; i < names.size(); ++i) {
            auto *power = new Power(powerset);
            power->setLabel(labels.at(i).toString());
            power->setValue(names.at(i).toString());
            power->setTooltip(tooltips.at(i).toString());
            power->setLevel(levels.at(i).toInt(-1));
            power->setPowersetType(powerset->powersetType());
            powerset->powers()->append(power);
        }
    } catch (const DataSourceError &error) {
        qCWarning(catalogueLog).noquote() << error.what();
    }
}

QCoro::Task<> CatalogueLoader::fetchPower(Power *power)
{
    const QString path = paths::powerFile(power->value());
    // Its other hundred-odd members are never turned into values.
    const QCoro::Task<PowerFileValues> read = m_source.getPowerFile(path);
    PowerFileValues file = co_await read;
    power->setIcon((u"img:/icon/powers/"_s + file.icon).toLower());
    power->setDescription(file.description);
    power->setRequires(file.requirements);
    power->setKind(powerKindNamed(file.type));
    power->setBoostsAllowed(file.boostsAllowed);
    power->setAllowedBoostsetCats(file.allowedBoostsetCats);
    power->setEffects(std::move(file.effects));
    co_await fetchCarried(power->effects());

    // Resolved into a list of our own and handed over at the end, so that two reads of one power
    // that overlap cannot interleave their appends.
    QList<Boost *> resolved;
    const QStringList names = power->boostsAllowed() + power->allowedBoostsetCats();
    for (const QString &name : names) {
        // "Incarnate: Lore Capable" admits the slot's incarnate components, which are no enhancements.
        if (name.startsWith(u"Incarnate: "))
            continue;
        Boost *boost = nullptr;
        if (name.contains(u':'))
            boost = co_await findBoost(name);
        else
            boost = findCategoryOrGeneric(name);
        if (!boost) {
            power->boosts()->assign(resolved);
            co_return;
        }
        resolved.append(boost);
    }
    power->boosts()->assign(resolved);
    power->setLoaded(true);
}

void CatalogueLoader::setPowersetIcon(Powerset *powerset) const
{
    // Strips archetype names from the folder names of archetype-specific sets
    // ("blaster_mace_mastery" shows the picture of "mace_mastery").
    QString file = powerset->powerFolder() + u"_Set.png"_s;
    for (const Archetype *archetype : m_catalogue.archetypes)
        file.remove(archetype->value() + u'_');
    powerset->setIcon((u"img:/icon/powers/"_s + file).toLower());
}

} // namespace zarno
