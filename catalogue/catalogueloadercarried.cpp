// CatalogueLoader, carried powers: what loaded powers reach outside every powerset, the powers
// their redirects name and the entities they create.

#include "catalogue/catalogueloader.h"

#include "catalogue/bundle.h"
#include "catalogue/catalogue.h"
#include "catalogue/datasource.h"
#include "catalogue/logging.h"
#include "catalogue/pathrules.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

/// The powers and entities @p effects name, in their groups and their children's.
void collectReached(const QList<EffectGroup> &groups, QStringList &powers, QStringList &entities)
{
    for (const EffectGroup &group : groups) {
        for (const EffectTemplate &effect : group.templates) {
            if (!effect.entity.isEmpty())
                entities.append(effect.entity);
            else
                powers += effect.entityPowers;
        }
        collectReached(group.children, powers, entities);
    }
}

const QStringList entityMembers{u"defaults"_s};
const QStringList classMembers{u"name"_s};

QString entityFile(const QString &lowerCaseName)
{
    return u"/json/homecoming/entities/"_s + lowerCaseName + u".json"_s;
}

/// Whether @p bundle holds the file of @p path, a path of ours ("/json/..."): its key is the path
/// without the leading "/".
bool holds(const Bundle &bundle, const QString &path)
{
    return bundle.contains(QStringView(path).sliced(1));
}

} // namespace

QCoro::Task<> CatalogueLoader::fetchCarried(PowerEffects effects)
{
    QStringList powers;
    QStringList entities;
    for (const PowerRedirect &redirect : std::as_const(effects.redirects))
        powers.append(redirect.power);
    collectReached(effects.groups, powers, entities);

    for (const QString &name : std::as_const(entities)) {
        const QString key = name.toLower();
        if (m_carriedAsked.contains(u"entity:"_s + key))
            continue;
        m_carriedAsked.insert(u"entity:"_s + key);
        const QString path = entityFile(key);
        if (!holds(m_source.bundle(), path)) {
            m_catalogue.unreadCarried.append(name);
            continue;
        }
        try {
            const QJsonDocument file = co_await m_source.get(path, entityMembers);
            const QJsonObject defaults = file.object().value(u"defaults").toObject();
            CarriedEntity entity;
            entity.displayName = defaults.value(u"display_class_name").toString();
            entity.className = defaults.value(u"character_class_name").toString().toLower();
            for (const QJsonValue power : defaults.value(u"power_full_names").toArray())
                entity.powers.append(power.toString());
            powers += entity.powers;
            const QString className = entity.className;
            m_catalogue.carriedEntities.emplace(key, std::move(entity));
            if (!className.isEmpty() && !m_carriedAsked.contains(u"class:"_s + className)) {
                m_carriedAsked.insert(u"class:"_s + className);
                ArchetypeFileValues values = co_await m_source.getArchetypeFile(paths::archetypeFile(className), classMembers);
                m_catalogue.classTables.emplace(className, std::move(values.tables));
            }
        } catch (const DataSourceError &error) {
            m_catalogue.unreadCarried.append(name);
            qCDebug(catalogueLog).noquote() << error.what();
        }
    }

    for (const QString &name : std::as_const(powers)) {
        const QString key = name.toLower();
        if (m_catalogue.findPower(key) || m_carriedAsked.contains(key))
            continue;
        m_carriedAsked.insert(key);
        // The export left out a few powers and entities that only other entities reach: they are
        // noted without a read, which would report each as a miss on every start.
        const QString path = paths::powerFile(name);
        if (!holds(m_source.bundle(), path)) {
            m_catalogue.unreadCarried.append(name);
            continue;
        }
        try {
            PowerFileValues file = co_await m_source.getPowerFile(path);
            m_catalogue.carriedPowers.insert(key, file.effects);
            co_await fetchCarried(std::move(file.effects));
        } catch (const DataSourceError &error) {
            m_catalogue.unreadCarried.append(name);
            qCDebug(catalogueLog).noquote() << error.what();
        }
    }
}

} // namespace zarno
