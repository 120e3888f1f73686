#include "catalogue/pathrules.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno::paths {

QString archetypeFile(const QString &archetypeValue)
{
    return u"/json/homecoming/archetypes/"_s + archetypeValue + u".json"_s;
}

QString categoryIndex(const QString &category)
{
    return (u"/json/homecoming/powers/"_s + category + u"/index.json"_s).toLower();
}

QString powersetIndex(const QString &powersetFolder, const QString &powerFolder)
{
    return (u"/json/homecoming/powers/"_s + powersetFolder + u'/' + powerFolder + u"/index.json"_s).toLower();
}

QString powerFile(const QString &powerValue)
{
    QString relative = powerValue;
    relative.replace(u'.', u'/').replace(u':', u'_');
    return (u"/json/homecoming/powers/"_s + relative + u".json"_s).toLower();
}

QString boostPowerFile(const QString &boostName)
{
    return u"/json/homecoming/powers/boosts/"_s + boostName + u'/' + boostName + u".json"_s;
}

QString boostSetFile(const QString &setValue)
{
    return u"/json/homecoming/boost_sets/"_s + setValue + u".json"_s;
}

} // namespace zarno::paths
