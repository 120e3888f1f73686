#include "catalogue/pathrules.h"

#include <algorithm>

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
    // Written in one pass into one allocation: every power file read goes through here.
    const QString folder = powersFolder();
    constexpr QStringView suffix = u".json";
    QString path(folder.size() + powerValue.size() + suffix.size(), Qt::Uninitialized);
    QChar *out = std::copy(folder.cbegin(), folder.cend(), path.data());
    for (const QChar c : powerValue) {
        char16_t unit = c.unicode();
        if (unit >= 0x80)
            return lowerCased(folder + QString(powerValue).replace(u'.', u'/').replace(u':', u'_') + suffix.toString(), folder.size());
        if (unit == u'.')
            unit = u'/';
        else if (unit == u':')
            unit = u'_';
        else if (unit >= u'A' && unit <= u'Z')
            unit = char16_t(unit - u'A' + u'a');
        *out++ = QChar(unit);
    }
    std::copy(suffix.cbegin(), suffix.cend(), out);
    return path;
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
