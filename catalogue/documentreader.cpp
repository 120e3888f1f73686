#include "catalogue/documentreader.h"

#include "catalogue/bundle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>

#include <simdjson.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QJsonValue toJsonValue(simdjson::dom::element element)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::OBJECT: {
        QJsonObject object;
        for (const simdjson::dom::key_value_pair member : simdjson::dom::object(element))
            object.insert(toQString(member.key), toJsonValue(member.value));
        return object;
    }
    case Type::ARRAY: {
        QJsonArray array;
        for (const simdjson::dom::element item : simdjson::dom::array(element))
            array.append(toJsonValue(item));
        return array;
    }
    case Type::STRING:
        return toQString(std::string_view(element));
    case Type::INT64:
        return qint64(int64_t(element));
    case Type::UINT64:
        return double(uint64_t(element));
    case Type::DOUBLE:
        return double(element);
    case Type::BOOL:
        return bool(element);
    case Type::NULL_VALUE:
        return QJsonValue(QJsonValue::Null);
    }
    return {};
}

QJsonObject selectedMembers(simdjson::dom::object object, const QStringList &members)
{
    QJsonObject selected;
    for (const QString &member : members) {
        const QByteArray key = member.toUtf8();
        simdjson::dom::element value;
        if (object.at_key(std::string_view(key.constData(), size_t(key.size()))).get(value) == simdjson::SUCCESS)
            selected.insert(member, toJsonValue(value));
    }
    return selected;
}

QString textOf(simdjson::dom::element value)
{
    std::string_view text;
    return value.get_string().get(text) == simdjson::SUCCESS ? toQString(text) : QString();
}

QString textOf(simdjson::dom::object object, std::string_view key)
{
    simdjson::dom::element value;
    return object.at_key(key).get(value) == simdjson::SUCCESS ? textOf(value) : QString();
}

QStringList textsOf(simdjson::dom::object object, std::string_view key)
{
    QStringList texts;
    simdjson::dom::array array;
    if (object.at_key(key).get_array().get(array) != simdjson::SUCCESS)
        return texts;
    texts.reserve(qsizetype(array.size()));
    for (const simdjson::dom::element item : array)
        texts.append(textOf(item));
    return texts;
}

double numberOf(simdjson::dom::object object, std::string_view key, double fallback = 0.0)
{
    double number = fallback;
    simdjson::dom::element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS)
        return fallback;
    if (value.get_double().get(number) == simdjson::SUCCESS)
        return number;
    int64_t whole = 0;
    return value.get_int64().get(whole) == simdjson::SUCCESS ? double(whole) : fallback;
}

bool booleanOf(simdjson::dom::object object, std::string_view key)
{
    bool flag = false;
    return object.at_key(key).get_bool().get(flag) == simdjson::SUCCESS && flag;
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const
    {
        return std::hash<std::string_view>{}(text);
    }
};

/// The few hundred words that effect templates and power files are written in (attribs, aspects,
/// targets, tables, enhancement types, set categories), each made once per worker and shared by the
/// thousands of templates and powers that use it.
QString wordOf(std::string_view text, bool lowerCase = false)
{
    using Words = std::unordered_map<std::string, QString, TextHash, std::equal_to<>>;
    thread_local Words words[2];
    Words &cache = words[lowerCase ? 1 : 0];
    auto found = cache.find(text);
    if (found == cache.end()) {
        const QString word = toQString(text);
        found = cache.emplace(std::string(text), lowerCase ? word.toLower() : word).first;
    }
    return found->second;
}

QString wordOf(simdjson::dom::object object, std::string_view key, bool lowerCase = false)
{
    std::string_view text;
    return object.at_key(key).get_string().get(text) == simdjson::SUCCESS ? wordOf(text, lowerCase) : QString();
}

QStringList wordsOf(simdjson::dom::object object, std::string_view key)
{
    QStringList words;
    simdjson::dom::array array;
    if (object.at_key(key).get_array().get(array) != simdjson::SUCCESS)
        return words;
    words.reserve(qsizetype(array.size()));
    for (const simdjson::dom::element item : array) {
        std::string_view text;
        if (item.get_string().get(text) == simdjson::SUCCESS)
            words.append(wordOf(text));
    }
    return words;
}

/// The flags of @p object that the effects read; they are written with their number ("IgnoreStrength (4)").
struct Flags {
    bool pvpOnly = false;
    bool ignoresStrength = false;
    bool boosts = false;
    bool ignoresDiminishing = false;
};

Flags flagsOf(simdjson::dom::object object)
{
    Flags found;
    simdjson::dom::array flags;
    if (object.at_key("flags").get_array().get(flags) != simdjson::SUCCESS)
        return found;
    for (const simdjson::dom::element item : flags) {
        std::string_view flag;
        if (item.get_string().get(flag) != simdjson::SUCCESS)
            continue;
        flag = flag.substr(0, flag.find(' '));
        if (flag == "PVPOnly")
            found.pvpOnly = true;
        else if (flag == "IgnoreStrength")
            found.ignoresStrength = true;
        else if (flag == "Boost")
            found.boosts = true;
        else if (flag == "BoostIgnoreDiminishing")
            found.ignoresDiminishing = true;
    }
    return found;
}

EffectTemplate templateOf(simdjson::dom::object object)
{
    EffectTemplate effect;
    effect.attribs = wordsOf(object, "attribs");
    effect.aspect = wordOf(object, "aspect");
    effect.target = wordOf(object, "target");
    effect.table = wordOf(object, "table", true);
    effect.scale = numberOf(object, "scale");
    effect.magnitude = numberOf(object, "magnitude", 1.0);
    effect.type = wordOf(object, "type");
    const Flags flags = flagsOf(object);
    effect.ignoresStrength = flags.ignoresStrength;
    effect.boosts = flags.boosts;
    effect.ignoresDiminishing = flags.ignoresDiminishing;
    simdjson::dom::object params;
    if (object.at_key("params").get_object().get(params) == simdjson::SUCCESS)
        effect.grantedPowers = textsOf(params, "power_names");
    return effect;
}

QList<EffectGroup> groupsOf(simdjson::dom::object object, std::string_view key)
{
    QList<EffectGroup> groups;
    simdjson::dom::array array;
    if (object.at_key(key).get_array().get(array) != simdjson::SUCCESS)
        return groups;
    groups.reserve(qsizetype(array.size()));
    for (const simdjson::dom::element item : array) {
        simdjson::dom::object member;
        if (item.get_object().get(member) != simdjson::SUCCESS)
            continue;
        EffectGroup group;
        group.pvpOnly = flagsOf(member).pvpOnly;
        group.requiresExpression = textOf(member, "requires_expression");
        group.chance = numberOf(member, "chance", 1.0);
        simdjson::dom::array templates;
        if (member.at_key("templates").get_array().get(templates) == simdjson::SUCCESS) {
            group.templates.reserve(qsizetype(templates.size()));
            for (const simdjson::dom::element entry : templates) {
                simdjson::dom::object templateObject;
                if (entry.get_object().get(templateObject) == simdjson::SUCCESS)
                    group.templates.append(templateOf(templateObject));
            }
        }
        group.children = groupsOf(member, "child_effects");
        groups.append(std::move(group));
    }
    return groups;
}

PowerEffects effectsOf(simdjson::dom::object file, const QStringList &boostsAllowed)
{
    PowerEffects effects;
    effects.rechargeTime = numberOf(file, "recharge_time");
    effects.enduranceCost = numberOf(file, "endurance_cost");
    effects.activatePeriod = numberOf(file, "activate_period");
    effects.ignoresStrength = booleanOf(file, "ignore_strength");
    // A power centred on its caster reaches the caster along with friends (the set bonuses, which
    // name only the caster's pets), but not along with foes (a damage aura).
    const QStringList affected = wordsOf(file, "targets_affected");
    const bool namesCaster = affected.contains(u"Self"_s) || affected.contains(u"Caster"_s);
    const bool onFoes = std::ranges::any_of(affected, [](const QString &target) {
        return target.startsWith(u"Foe");
    });
    effects.affectsSelf = namesCaster || (textOf(file, "target_type") == u"Self" && !onFoes);
    effects.enhancementType = boostsAllowed.value(0);
    effects.groups = groupsOf(file, "effects");
    return effects;
}

PowerFileValues powerFileValues(simdjson::dom::object file)
{
    PowerFileValues values;
    values.name = textOf(file, "name");
    values.displayName = textOf(file, "display_name");
    simdjson::dom::element icon;
    if (file.at_key("icon").get(icon) == simdjson::SUCCESS)
        values.icon = icon.is_null() ? u"null"_s : textOf(icon);
    values.description = textOf(file, "display_help");
    values.requirements = textOf(file, "requires");
    values.type = textOf(file, "type");
    // Enhancement types and set categories are a few dozen words that thousands of powers share.
    values.boostsAllowed = wordsOf(file, "boosts_allowed");
    values.allowedBoostsetCats = wordsOf(file, "allowed_boostset_cats");
    values.effects = effectsOf(file, values.boostsAllowed);
    return values;
}

constexpr qsizetype largeDocumentBytes = qsizetype(256) * 1024;

DocumentRead failure(QString reason)
{
    DocumentRead read;
    read.error = std::move(reason);
    return read;
}

DocumentRead documentOf(const QJsonObject &object)
{
    DocumentRead read;
    read.document = QJsonDocument(object);
    return read;
}

DocumentRead wholeDocument(const QByteArray &content)
{
    QJsonParseError error;
    DocumentRead read;
    read.document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        return failure(u"not a JSON document: "_s + error.errorString());
    if (read.document.isNull())
        return failure(u"not a JSON object or array"_s);
    return read;
}

} // namespace

const QStringList &powerFileMembers()
{
    static const QStringList members{u"name"_s, u"display_name"_s, u"icon"_s, u"display_help"_s, u"requires"_s, u"type"_s, u"boosts_allowed"_s,
        u"allowed_boostset_cats"_s, u"recharge_time"_s, u"endurance_cost"_s, u"activate_period"_s, u"ignore_strength"_s, u"target_type"_s,
        u"targets_affected"_s, u"effects"_s};
    return members;
}

DocumentRead readDocument(const Bundle &bundle, const QString &path, const QStringList &members, DocumentForm form)
{
    const std::optional<BundleAnswer> answer = bundle.answer(path);
    if (!answer || answer->missed)
        return failure(u"no such file"_s);

    // A whole document as JSON values: Qt's parser builds them straight from the text, two to three
    // times faster than turning a parsed document into values one by one.
    if (form == DocumentForm::Json && members.isEmpty())
        return wholeDocument(answer->content);

    // One parser per thread: it keeps its buffers from one document to the next.
    thread_local simdjson::dom::parser parser;
    // Except after one of the few documents many times the size of a power file: its buffers would
    // stay with the worker thread long after the load.
    const auto dropLargeBuffers = qScopeGuard([large = answer->content.size() > largeDocumentBytes] {
        if (large)
            parser = simdjson::dom::parser();
    });
    static_assert(Bundle::readableSlack >= qsizetype(simdjson::SIMDJSON_PADDING));
    const QByteArray &content = answer->content;
    const bool padded = content.capacity() - content.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    simdjson::dom::element root;
    const simdjson::error_code error = parser.parse(content.constData(), size_t(content.size()), !padded).get(root);
    if (error != simdjson::SUCCESS)
        return failure(u"not a JSON document: "_s + QString::fromLatin1(simdjson::error_message(error)));

    if (form == DocumentForm::PowerFile) {
        if (!root.is_object())
            return failure(u"not a JSON object"_s);
        DocumentRead read;
        read.powerFile = powerFileValues(simdjson::dom::object(root));
        return read;
    }
    if (form == DocumentForm::ArchetypeFile) {
        if (!root.is_object())
            return failure(u"not a JSON object"_s);
        const simdjson::dom::object object(root);
        DocumentRead read = documentOf(selectedMembers(object, members));
        read.archetypeTables = archetypeTablesOf(object);
        return read;
    }
    if (!root.is_object())
        return failure(u"not a JSON object"_s);
    return documentOf(selectedMembers(simdjson::dom::object(root), members));
}

} // namespace zarno
