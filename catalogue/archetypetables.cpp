/*
 * Reads the level tables, base values and caps of one archetype out of its parsed JSON file.
 * archetypeTablesOf() fills two lookups, one of named tables and one of attributes under dotted
 * paths, then picks some attributes into fields of their own; figureOf() converts the JSON values
 * for all of them. Nothing here reports an error: a missing or mistyped member gives an empty
 * figure or no entry, and reading goes on. Names and numbers are copied, so the result does not
 * need the parser's document to stay alive.
 */
#include "catalogue/archetypetables.h"

#include <simdjson.h>

#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// A plain number becomes a figure of one entry, and whole numbers count too, as get_double()
// converts them. An array gives one entry per element; anything else gives an empty figure.
LevelFigure figureOf(simdjson::dom::element value)
{
    double single = 0.0;
    if (value.get_double().get(single) == simdjson::SUCCESS)
        return LevelFigure({single});
    QList<double> values;
    simdjson::dom::array entries;
    if (value.get_array().get(entries) != simdjson::SUCCESS)
        return LevelFigure(std::move(values));
    values.reserve(qsizetype(entries.size()));
    for (const simdjson::dom::element entry : entries) {
        double number = 0.0;
        // An element that is not a number becomes 0 instead of being skipped, so that later ones
        // keep their index: [1, null, 3] gives 1, 0, 3.
        values.append(entry.get_double().get(number) == simdjson::SUCCESS ? number : 0.0);
    }
    return LevelFigure(std::move(values));
}

/// The figure at @p path below @p file, e.g. {"attrib_max", "hit_points"}; none where the path leads nowhere.
LevelFigure figureAt(simdjson::dom::object file, std::initializer_list<std::string_view> path)
{
    // The path needs at least one key, or element would be read without having been set.
    simdjson::dom::object object = file;
    simdjson::dom::element element;
    for (auto key = path.begin(); key != path.end(); ++key) {
        if (object.at_key(*key).get(element) != simdjson::SUCCESS)
            return {};
        // Only the keys before the last have to lead to an object. For {"attrib_max",
        // "hit_points"} the first round steps into attrib_max and the second just takes the value.
        if (std::next(key) != path.end() && element.get_object().get(object) != simdjson::SUCCESS)
            return {};
    }
    return figureOf(element);
}

/// `attribute` of one of the archetype file's attribute objects, e.g. "hit_points" of "attrib_max".
LevelFigure attributeOf(simdjson::dom::object file, std::string_view attributes, std::string_view attribute)
{
    return figureAt(file, {attributes, attribute});
}

/// A damage or defense type's figure: they come per type, and every type shares the smashing one.
LevelFigure typedAttributeOf(simdjson::dom::object file, std::string_view attributes, std::string_view group, std::string_view type)
{
    return figureAt(file, {attributes, group, type});
}

/// Adds the figures below @p object to @p attributes under @p path, one level of objects deep.
void addAttributes(QHash<QString, LevelFigure> &attributes, const QString &path, simdjson::dom::object object, bool nested)
{
    for (const simdjson::dom::key_value_pair member : object) {
        const QString memberPath = path + u'.' + QString::fromUtf8(member.key.data(), qsizetype(member.key.size()));
        simdjson::dom::object inner;
        if (member.value.get_object().get(inner) == simdjson::SUCCESS) {
            // The recursive call passes false, so attrib_max.defense_type.smashing_attack is
            // stored but objects below that depth are skipped.
            if (nested)
                addAttributes(attributes, memberPath, inner, false);
            continue;
        }
        const LevelFigure figure = figureOf(member.value);
        if (figure != LevelFigure())
            attributes.insert(memberPath, figure);
    }
}

} // namespace

ArchetypeTables archetypeTablesOf(const simdjson::dom::object &archetypeFile)
{
    ArchetypeTables tables;
    simdjson::dom::object named;
    if (archetypeFile.at_key("named_tables").get_object().get(named) == simdjson::SUCCESS) {
        tables.namedTables.reserve(qsizetype(named.size()));
        for (const simdjson::dom::key_value_pair table : named) {
            // Keys are stored in lower case, so lookups have to use lower case too; of two names
            // that differ only in case, the later one wins.
            const QString name = QString::fromUtf8(table.key.data(), qsizetype(table.key.size())).toLower();
            simdjson::dom::element values;
            // The at_key() call also fails when the table is not an object; either way the name
            // stays known, with an empty figure.
            if (table.value.at_key("values").get(values) == simdjson::SUCCESS)
                tables.namedTables.insert(name, figureOf(values));
            else
                tables.namedTables.insert(name, LevelFigure());
        }
    }

    for (const simdjson::dom::key_value_pair member : archetypeFile) {
        simdjson::dom::object attributes;
        if (member.key.starts_with("attrib_") && member.value.get_object().get(attributes) == simdjson::SUCCESS)
            addAttributes(tables.attributes, QString::fromUtf8(member.key.data(), qsizetype(member.key.size())), attributes, true);
    }

    // The source of a base value differs: hit points and endurance start from attrib_max and are
    // capped by attrib_max_max, while regeneration, recovery and to-hit start from attrib_base and
    // are capped by attrib_max.
    tables.baseHitPoints = attributeOf(archetypeFile, "attrib_max", "hit_points");
    tables.hitPointsCap = attributeOf(archetypeFile, "attrib_max_max", "hit_points");
    tables.baseEndurance = attributeOf(archetypeFile, "attrib_max", "endurance");
    tables.enduranceCap = attributeOf(archetypeFile, "attrib_max_max", "endurance");
    tables.baseRegeneration = attributeOf(archetypeFile, "attrib_base", "regeneration");
    tables.regenerationCap = attributeOf(archetypeFile, "attrib_max", "regeneration");
    tables.baseRecovery = attributeOf(archetypeFile, "attrib_base", "recovery");
    tables.recoveryCap = attributeOf(archetypeFile, "attrib_max", "recovery");
    tables.baseToHit = attributeOf(archetypeFile, "attrib_base", "to_hit");
    tables.toHitCap = attributeOf(archetypeFile, "attrib_max", "to_hit");
    tables.defenseCap = typedAttributeOf(archetypeFile, "attrib_max", "defense_type", "smashing_attack");
    tables.resistanceCap = typedAttributeOf(archetypeFile, "attrib_resistance_max", "damage_type", "smashing");
    tables.damageStrengthCap = typedAttributeOf(archetypeFile, "attrib_strength_max", "damage_type", "smashing");
    tables.rechargeStrengthCap = attributeOf(archetypeFile, "attrib_strength_max", "recharge_time");
    tables.accuracyStrengthCap = attributeOf(archetypeFile, "attrib_strength_max", "accuracy");
    return tables;
}

} // namespace zarno
