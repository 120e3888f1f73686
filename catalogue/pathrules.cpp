#include "catalogue/pathrules.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno::paths {

namespace {

/// Lower-cases @p path from @p from on. The data set's names are ASCII, which needs none of the
/// Unicode tables of QString::toLower(): the start-up load builds some twenty thousand paths.
QString lowerCased(QString path, qsizetype from = 0)
{
    for (qsizetype i = from; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        if (c >= 0x80)
            return path.toLower();
        if (c >= u'A' && c <= u'Z')
            path[i] = QChar(char16_t(c - u'A' + u'a'));
    }
    return path;
}

QString powersFolder()
{
    return u"/json/homecoming/powers/"_s;
}

} // namespace

QString archetypeFile(const QString &archetypeValue)
{
    return u"/json/homecoming/archetypes/"_s + archetypeValue + u".json"_s;
}

QString categoryIndex(const QString &category)
{
    return lowerCased(powersFolder() + category + u"/index.json"_s, powersFolder().size());
}

QString powersetIndex(const QString &powersetFolder, const QString &powerFolder)
{
    return lowerCased(powersFolder() + powersetFolder + u'/' + powerFolder + u"/index.json"_s, powersFolder().size());
}

QString powerFile(const QString &powerValue)
{
    QString path = powersFolder() + powerValue + u".json"_s;
    const qsizetype valueEnd = powersFolder().size() + powerValue.size();
    for (qsizetype i = powersFolder().size(); i < valueEnd; ++i) {
        if (path.at(i) == u'.')
            path[i] = u'/';
        else if (path.at(i) == u':')
            path[i] = u'_';
    }
    return lowerCased(std::move(path), powersFolder().size());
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
