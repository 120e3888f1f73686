#include "catalogue/archetypetables.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

LevelFigure figureOf(const QJsonValue &value)
{
    if (value.isDouble())
        return LevelFigure({value.toDouble()});
    QList<double> values;
    for (const QJsonValue entry : value.toArray())
        values.append(entry.toDouble());
    return LevelFigure(std::move(values));
}

/// `attribute` of one of the archetype file's attribute objects, e.g. "hit_points" of "attrib_max".
LevelFigure attributeOf(const QJsonObject &file, QLatin1StringView attributes, QLatin1StringView attribute)
{
    return figureOf(file.value(attributes).toObject().value(attribute));
}

/// A damage or defense type's figure: they come per type, and every type shares the smashing one.
LevelFigure typedAttributeOf(const QJsonObject &file, QLatin1StringView attributes, QLatin1StringView group, QLatin1StringView type)
{
    return figureOf(file.value(attributes).toObject().value(group).toObject().value(type));
}

} // namespace

const QStringList &archetypeTableMembers()
{
    static const QStringList members{
        u"named_tables"_s, u"attrib_base"_s, u"attrib_max"_s, u"attrib_max_max"_s, u"attrib_strength_max"_s, u"attrib_resistance_max"_s};
    return members;
}

ArchetypeTables archetypeTablesOf(const QJsonObject &archetypeFile)
{
    ArchetypeTables tables;
    const QJsonObject named = archetypeFile.value(u"named_tables").toObject();
    for (auto it = named.begin(); it != named.end(); ++it)
        tables.namedTables.insert(it.key().toLower(), figureOf(it.value().toObject().value(u"values")));

    tables.baseHitPoints = attributeOf(archetypeFile, "attrib_max"_L1, "hit_points"_L1);
    tables.hitPointsCap = attributeOf(archetypeFile, "attrib_max_max"_L1, "hit_points"_L1);
    tables.baseEndurance = attributeOf(archetypeFile, "attrib_max"_L1, "endurance"_L1);
    tables.enduranceCap = attributeOf(archetypeFile, "attrib_max_max"_L1, "endurance"_L1);
    tables.baseRegeneration = attributeOf(archetypeFile, "attrib_base"_L1, "regeneration"_L1);
    tables.regenerationCap = attributeOf(archetypeFile, "attrib_max"_L1, "regeneration"_L1);
    tables.baseRecovery = attributeOf(archetypeFile, "attrib_base"_L1, "recovery"_L1);
    tables.recoveryCap = attributeOf(archetypeFile, "attrib_max"_L1, "recovery"_L1);
    tables.baseToHit = attributeOf(archetypeFile, "attrib_base"_L1, "to_hit"_L1);
    tables.toHitCap = attributeOf(archetypeFile, "attrib_max"_L1, "to_hit"_L1);
    tables.defenseCap = typedAttributeOf(archetypeFile, "attrib_max"_L1, "defense_type"_L1, "smashing_attack"_L1);
    tables.resistanceCap = typedAttributeOf(archetypeFile, "attrib_resistance_max"_L1, "damage_type"_L1, "smashing"_L1);
    tables.damageStrengthCap = typedAttributeOf(archetypeFile, "attrib_strength_max"_L1, "damage_type"_L1, "smashing"_L1);
    tables.rechargeStrengthCap = attributeOf(archetypeFile, "attrib_strength_max"_L1, "recharge_time"_L1);
    tables.accuracyStrengthCap = attributeOf(archetypeFile, "attrib_strength_max"_L1, "accuracy"_L1);
    return tables;
}

} // namespace zarno
