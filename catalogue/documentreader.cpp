/*
 * Turns the text of one document into the values its DocumentForm asks for. readDocument() fetches
 * the content from the Bundle; a whole Json document goes to Qt's parser, while other reads are
 * parsed by simdjson and walked by the reader for their form. Those readers work on views into the
 * parser's buffers, which the thread's next parse overwrites, so texts and numbers are copied into
 * Qt types before the result is returned. Optional members fall back to empty or default values; a
 * required member missing from a set file throws SetFileError, which readDocument() turns into the
 * result's error text.
 */
#include "catalogue/documentreader.h"

#include "catalogue/bundle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The copy is what lets a text outlive the parser's buffers. The length is passed along, so an
// escaped zero character inside the text does not cut it short.
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Copies an element with everything below it, calling itself once per nesting level; the parser
// refuses documents nested beyond its own depth limit, which bounds the recursion here. The casts
// to object, array and text throw on a wrong type, so each stands under the case that has
// established it.
QJsonValue toJsonValue(simdjson::dom::element element)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::OBJECT: {
        QJsonObject object;
        // A key that occurs twice keeps its last value, because insert() replaces the earlier one.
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
    // Whole numbers stay whole: as a double, those beyond 2^53 would lose their last digits.
    case Type::INT64:
        return qint64(int64_t(element));
    // simdjson reports this type for numbers too large for a signed 64-bit integer, and QJsonValue
    // has no unsigned one. 18446744073709551615 becomes about 1.8446744073709552e19, rounded.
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

// Builds values just for the members asked for. A member the object lacks is left out of the
// result without an error, so the caller must check for it. Each lookup searches the object from
// its start, which suits a short list of members.
QJsonObject selectedMembers(simdjson::dom::object object, const QStringList &members)
{
    QJsonObject selected;
    for (const QString &member : members) {
        // The view handed to at_key() points into this array, so it needs a name that lasts
        // through the call.
        const QByteArray key = member.toUtf8();
        simdjson::dom::element value;
        if (object.at_key(std::string_view(key.constData(), size_t(key.size()))).get(value) == simdjson::SUCCESS)
            selected.insert(member, toJsonValue(value));
    }
    return selected;
}

// Gives a null QString for a number, a list or any other element that is no text; the overload
// with a key gives the same for a missing member, so the two cases look alike to the caller.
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

/// The texts of @p array, an empty text for each entry that is none.
QStringList textsOf(simdjson::dom::array array)
{
    QStringList texts;
    texts.reserve(qsizetype(array.size()));
    // Entries that are no text keep their place, so an index into the result is still the index in
    // the file; wordsOf() drops them instead.
    for (const simdjson::dom::element item : array)
        texts.append(textOf(item));
    return texts;
}

QStringList textsOf(simdjson::dom::object object, std::string_view key)
{
    simdjson::dom::array array;
    return object.at_key(key).get_array().get(array) == simdjson::SUCCESS ? textsOf(array) : QStringList();
}

// Also takes numbers written without a decimal point. The fallback stands in for any element that
// is no number, including one written as text such as "1.5".
double numberOf(simdjson::dom::element value, double fallback)
{
    double number = fallback;
    if (value.get_double().get(number) == simdjson::SUCCESS)
        return number;
    int64_t whole = 0;
    return value.get_int64().get(whole) == simdjson::SUCCESS ? double(whole) : fallback;
}

double numberOf(simdjson::dom::object object, std::string_view key, double fallback = 0.0)
{
    simdjson::dom::element value;
    return object.at_key(key).get(value) == simdjson::SUCCESS ? numberOf(value, fallback) : fallback;
}

// Just a JSON true counts: a missing member, a number or the text "true" gives false.
bool booleanOf(simdjson::dom::element value)
{
    bool flag = false;
    return value.get_bool().get(flag) == simdjson::SUCCESS && flag;
}

bool booleanOf(simdjson::dom::object object, std::string_view key)
{
    simdjson::dom::element value;
    return object.at_key(key).get(value) == simdjson::SUCCESS && booleanOf(value);
}

/// Whether @p text is @p word. The walks over an object's members test each key against several
/// names; the standard comparison is not inlined there, and a call for each test costs more than the test.
template<std::size_t size>
bool is(std::string_view text, const char (&word)[size])
{
    // The array's size counts the closing zero, hence the minus one: "name" has size 5 and is
    // compared over 4 bytes. Testing the length first keeps memcmp within both texts.
    return text.size() == size - 1 && std::memcmp(text.data(), word, size - 1) == 0;
}

// With is_transparent here and in TextEqual, the map can be searched by a string_view; without
// both, each lookup would have to build a std::string first.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const
    {
        return std::hash<std::string_view>{}(text);
    }
};

struct TextEqual {
    using is_transparent = void;
    bool operator()(std::string_view one, std::string_view other) const
    {
        return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size()) == 0;
    }
};

/// The few hundred words that effect templates and power files are written in (attribs, aspects,
/// targets, tables, enhancement types, set categories), each made once per worker and shared by the
/// thousands of templates and powers that use it.
QString wordOf(std::string_view text, bool lowerCase = false)
{
    using Words = std::unordered_map<std::string, QString, TextHash, TextEqual>;
    // Before the map, a small table of the words last found, placed by their length and three of
    // their letters: most lookups end there, without hashing the word and walking a bucket.
    struct WordCache {
        // Entries are never removed, so this is for words from a small vocabulary. Free text, such
        // as names and descriptions, goes through textOf(), or the map would grow with each file
        // read.
        Words words;
        // Points at entries of the map, null until a slot is first used. Two words that share a
        // slot push each other out, which costs a map lookup but gives no wrong word.
        std::array<const Words::value_type *, 256> recent{};
    };
    // One pair per thread, so no lock is needed. Lower-cased words have a cache of their own
    // because the key is the text as written: a table and an aspect spelled alike must give
    // different results.
    thread_local WordCache caches[2];
    WordCache &cache = caches[lowerCase ? 1 : 0];
    // An index past the end counts as 0. That covers the empty text, where size() - 1 wraps round
    // to the largest value.
    const auto letter = [text](std::size_t index) {
        return index < text.size() ? std::size_t(static_cast<unsigned char>(text[index])) : 0;
    };
    // For "Self": 4 * 31 + 83 * 7 + 108 * 3 + 102 = 1131, and 1131 % 256 gives slot 107.
    const std::size_t slot = (text.size() * 31 + letter(0) * 7 + letter(text.size() / 2) * 3 + letter(text.size() - 1)) % cache.recent.size();
    const Words::value_type *recent = cache.recent[slot];
    // The slot is no proof of a match, since different words can land on it; the whole text is
    // compared before the word is used.
    if (recent && TextEqual{}(recent->first, text))
        return recent->second;
    auto found = cache.words.find(text);
    if (found == cache.words.end()) {
        const QString word = toQString(text);
        // The key keeps the spelling of the file even where the stored word is lower-cased, so the
        // next lookup with the same spelling finds it. The key is a std::string of its own because
        // the view dies with the parser's document.
        found = cache.words.emplace(std::string(text), lowerCase ? word.toLower() : word).first;
    }
    // The map's entries stay where they are as it grows.
    cache.recent[slot] = &*found;
    return found->second;
}

QString wordOf(simdjson::dom::element value, bool lowerCase = false)
{
    std::string_view text;
    return value.get_string().get(text) == simdjson::SUCCESS ? wordOf(text, lowerCase) : QString();
}

// Skips entries that are no text, so the result can be shorter than the array and its positions
// may shift: ["Self", 3, "Foe"] gives two words.
QStringList wordsOf(simdjson::dom::element value)
{
    QStringList words;
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS)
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

// Collects the flags for both levels of an effect: groupOf() takes pvpOnly from the result and
// templateOf() the other three. Flags it does not know are passed over, and a value that is no
// list leaves them all false.
Flags flagsOf(simdjson::dom::element value)
{
    Flags found;
    simdjson::dom::array flags;
    if (value.get_array().get(flags) != simdjson::SUCCESS)
        return found;
    for (const simdjson::dom::element item : flags) {
        std::string_view flag;
        if (item.get_string().get(flag) != simdjson::SUCCESS)
            continue;
        // Cuts the number off: "IgnoreStrength (4)" becomes "IgnoreStrength". Without a space
        // find() returns npos, and substr() then keeps the whole text.
        flag = flag.substr(0, flag.find(' '));
        if (is(flag, "PVPOnly"))
            found.pvpOnly = true;
        else if (is(flag, "IgnoreStrength"))
            found.ignoresStrength = true;
        else if (is(flag, "Boost"))
            found.boosts = true;
        else if (is(flag, "BoostIgnoreDiminishing"))
            found.ignoresDiminishing = true;
    }
    return found;
}

// Effect groups and templates are the bulk of a power file: each is read in one walk over its
// members rather than a search for each member it has.

EffectTemplate templateOf(simdjson::dom::object object)
{
    EffectTemplate effect;
    // The order of the members does not matter, and a member given twice keeps its last value.
    // Members the template lacks leave the defaults of EffectTemplate in place.
    for (const simdjson::dom::key_value_pair member : object) {
        const std::string_view key = member.key;
        if (is(key, "attribs")) {
            effect.attribs = wordsOf(member.value);
        } else if (is(key, "aspect")) {
            effect.aspect = wordOf(member.value);
        } else if (is(key, "target")) {
            effect.target = wordOf(member.value);
        } else if (is(key, "table")) {
            effect.table = wordOf(member.value, true);
        } else if (is(key, "scale")) {
            effect.scale = numberOf(member.value, 0.0);
        } else if (is(key, "magnitude")) {
            // The 1.0 applies where the member is present but no number; where it is missing, this
            // line is not reached and the default of EffectTemplate stands.
            effect.magnitude = numberOf(member.value, 1.0);
        } else if (is(key, "type")) {
            effect.type = wordOf(member.value);
        } else if (is(key, "stack_key")) {
            effect.stackKey = wordOf(member.value);
        } else if (is(key, "flags")) {
            const Flags flags = flagsOf(member.value);
            effect.ignoresStrength = flags.ignoresStrength;
            effect.boosts = flags.boosts;
            effect.ignoresDiminishing = flags.ignoresDiminishing;
        } else if (is(key, "params")) {
            simdjson::dom::object params;
            if (member.value.get_object().get(params) == simdjson::SUCCESS)
                effect.grantedPowers = textsOf(params, "power_names");
        }
    }
    return effect;
}

// Declared ahead because groupOf() and groupsOf() call each other: a group's child_effects are
// groups again, to any depth the parser accepts.
QList<EffectGroup> groupsOf(simdjson::dom::element value);

EffectGroup groupOf(simdjson::dom::object object)
{
    EffectGroup group;
    for (const simdjson::dom::key_value_pair member : object) {
        const std::string_view key = member.key;
        if (is(key, "flags")) {
            group.pvpOnly = flagsOf(member.value).pvpOnly;
        } else if (is(key, "requires_expression")) {
            group.requiresExpression = textOf(member.value);
        } else if (is(key, "chance")) {
            group.chance = numberOf(member.value, 1.0);
        } else if (is(key, "templates")) {
            simdjson::dom::array templates;
            // A value that is no list ends this member but not the walk, so the rest of the group
            // is still read.
            if (member.value.get_array().get(templates) != simdjson::SUCCESS)
                continue;
            group.templates.reserve(qsizetype(templates.size()));
            for (const simdjson::dom::element entry : templates) {
                simdjson::dom::object templateObject;
                if (entry.get_object().get(templateObject) == simdjson::SUCCESS)
                    group.templates.append(templateOf(templateObject));
            }
        } else if (is(key, "child_effects")) {
            group.children = groupsOf(member.value);
        }
    }
    return group;
}

// Gives an empty list for a value that is no list, and drops entries that are no object.
QList<EffectGroup> groupsOf(simdjson::dom::element value)
{
    QList<EffectGroup> groups;
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS)
        return groups;
    groups.reserve(qsizetype(array.size()));
    for (const simdjson::dom::element item : array) {
        simdjson::dom::object member;
        if (item.get_object().get(member) == simdjson::SUCCESS)
            groups.append(groupOf(member));
    }
    return groups;
}

/// Whether a power whose target_type is @p targetType and whose targets_affected are @p affected
/// reaches its caster. A power centred on its caster reaches the caster along with friends (the set
/// bonuses, which name only the caster's pets), but not along with foes (a damage aura).
bool affectsCaster(const QString &targetType, const QStringList &affected)
{
    const bool namesCaster = affected.contains(u"Self"_s) || affected.contains(u"Caster"_s);
    const bool onFoes = std::ranges::any_of(affected, [](const QString &target) {
        return target.startsWith(u"Foe");
    });
    // A caster named outright counts even beside foes. Otherwise "Self" with an empty list or
    // friends alone gives true, and "Self" with an entry starting with "Foe" gives false.
    return namesCaster || (targetType == u"Self" && !onFoes);
}

// A power file has a few dozen members: one walk over them costs less than a search for each of the
// fifteen read.
PowerFileValues powerFileValues(simdjson::dom::object file)
{
    PowerFileValues values;
    // A reference into the result, so filling it fills values.
    PowerEffects &effects = values.effects;
    // These two are kept aside because the file may give its members in any order; affectsCaster()
    // needs both, so it runs after the walk.
    QString targetType;
    QStringList affected;
    for (const simdjson::dom::key_value_pair member : file) {
        const std::string_view key = member.key;
        if (is(key, "name")) {
            values.name = textOf(member.value);
        } else if (is(key, "display_name")) {
            values.displayName = textOf(member.value);
        } else if (is(key, "icon")) {
            // A JSON null becomes the text "null", which keeps it apart from a missing icon or one
            // of another type; those leave no text.
            values.icon = member.value.is_null() ? u"null"_s : textOf(member.value);
        } else if (is(key, "display_help")) {
            values.description = textOf(member.value);
        } else if (is(key, "requires")) {
            values.requirements = textOf(member.value);
        } else if (is(key, "type")) {
            values.type = textOf(member.value);
        } else if (is(key, "boosts_allowed")) {
            // Enhancement types and set categories are a few dozen words that thousands of powers share.
            values.boostsAllowed = wordsOf(member.value);
        } else if (is(key, "allowed_boostset_cats")) {
            values.allowedBoostsetCats = wordsOf(member.value);
        } else if (is(key, "recharge_time")) {
            effects.rechargeTime = numberOf(member.value, 0.0);
        } else if (is(key, "endurance_cost")) {
            effects.enduranceCost = numberOf(member.value, 0.0);
        } else if (is(key, "activate_period")) {
            effects.activatePeriod = numberOf(member.value, 0.0);
        } else if (is(key, "ignore_strength")) {
            effects.ignoresStrength = booleanOf(member.value);
        } else if (is(key, "target_type")) {
            targetType = textOf(member.value);
        } else if (is(key, "targets_affected")) {
            affected = wordsOf(member.value);
        } else if (is(key, "effects")) {
            effects.groups = groupsOf(member.value);
        }
    }
    effects.affectsSelf = affectsCaster(targetType, affected);
    // The first entry of boosts_allowed, or an empty text where the list is empty. It must follow
    // the walk too, since effects may come before boosts_allowed in the file.
    effects.enhancementType = values.boostsAllowed.value(0);
    return values;
}

/// Why a set file cannot be read: the member it lacks, or the entry that is no name.
class SetFileError
{
public:
    explicit SetFileError(QString reason)
        : reason(std::move(reason))
    {
    }
    QString reason;
};

// A member of the wrong type, null included, is reported as lacking. Callers rely on the type
// check: they cast the result to an array or object, and that cast would throw simdjson's own
// exception on a mismatch.
simdjson::dom::element requiredMember(simdjson::dom::object object, std::string_view key, simdjson::dom::element_type type)
{
    simdjson::dom::element value;
    if (object.at_key(key).get(value) != simdjson::SUCCESS || value.type() != type)
        throw SetFileError(u"lacks "_s + toQString(key));
    return value;
}

/// The first entry of the list at @p index of @p lists, which must be a text.
QString firstText(simdjson::dom::array lists, size_t index, const QString &listName)
{
    simdjson::dom::array entry;
    std::string_view text;
    if (lists.at(index).get_array().get(entry) != simdjson::SUCCESS || entry.at(0).get_string().get(text) != simdjson::SUCCESS)
        throw SetFileError(listName + u" has no name for piece "_s + QString::number(index + 1));
    return toQString(text);
}

/// Bonus power and text of each pair of @p pairs into @p labels.
void addBonusLabels(simdjson::dom::array pairs, QHash<QString, QString> &labels)
{
    for (const simdjson::dom::element pair : pairs) {
        simdjson::dom::array entry;
        // The size test is what allows value_unsafe() on both entries. Longer entries have their
        // surplus ignored, and a power seen again takes the later text.
        if (pair.get_array().get(entry) == simdjson::SUCCESS && entry.size() >= 2)
            labels.insert(textOf(entry.at(0).value_unsafe()), textOf(entry.at(1).value_unsafe()));
    }
}

// Brings together what three parts of the file say about one piece: boost_lists and the display
// names are matched by index, and the info is found by the piece's first key.
SetFilePiece setFilePiece(simdjson::dom::array boostLists, simdjson::dom::array displayNames, simdjson::dom::object infos, size_t index)
{
    SetFilePiece piece;
    piece.power = firstText(boostLists, index, u"boost_lists"_s);
    // Reading the list without a check relies on the firstText() call above, which has thrown
    // already if it is missing, no list or empty. For the same reason keys has a first entry
    // below.
    for (const simdjson::dom::element name : simdjson::dom::array(boostLists.at(index).value_unsafe())) {
        const QString internalName = textOf(name);
        // Keeps the part after the last dot, in lower case: "Boosts.Some_Set.Some_Set_A" gives
        // "some_set_a". Without a dot lastIndexOf() returns -1, so the cut is at 0 and the whole
        // name stays.
        piece.keys.append(internalName.sliced(internalName.lastIndexOf(u'.') + 1).toLower());
    }
    piece.label = firstText(displayNames, index, u"computed.boosts"_s);
    const QString infoKey = piece.keys.constFirst();
    const QByteArray key = infoKey.toUtf8();
    simdjson::dom::element info;
    if (infos.at_key(std::string_view(key.constData(), size_t(key.size()))).get(info) != simdjson::SUCCESS || !info.is_object())
        throw SetFileError(u"lacks "_s + infoKey);
    const simdjson::dom::object infoObject(info);
    piece.aspects = textsOf(simdjson::dom::array(requiredMember(infoObject, "aspects", simdjson::dom::element_type::ARRAY)));
    simdjson::dom::element catalyzesTo;
    const bool present = infoObject.at_key("catalyzes_to").get(catalyzesTo) == simdjson::SUCCESS;
    // Three cases: a list gives its second entry, if it has one; null is accepted and means there
    // is nothing to set; a missing member or any other type fails the file.
    if (present && catalyzesTo.is_array()) {
        simdjson::dom::element target;
        if (simdjson::dom::array(catalyzesTo).at(1).get(target) == simdjson::SUCCESS)
            piece.catalyzesTo = textOf(target);
    } else if (!present || !catalyzesTo.is_null()) {
        throw SetFileError(u"the info of "_s + infoKey + u" has no catalyzes_to"_s);
    }
    return piece;
}

SetFileBonusEntry setFileBonus(simdjson::dom::object entry)
{
    SetFileBonusEntry bonus;
    bonus.autoPowers = textsOf(entry, "auto_powers");
    bonus.requirement = textOf(entry, "requires");
    // Both limits are 0 where missing, and a fraction is cut off by the conversion.
    bonus.minBoosts = int(numberOf(entry, "min_boosts"));
    bonus.maxBoosts = int(numberOf(entry, "max_boosts"));
    bonus.pvp = booleanOf(entry, "is_pvp_bonus");
    return bonus;
}

/// The members of a set file the catalogue reads; throws SetFileError where one is missing.
SetFileValues setFileValues(simdjson::dom::object file)
{
    using Type = simdjson::dom::element_type;
    SetFileValues values;
    values.conversionGroups = textsOf(simdjson::dom::array(requiredMember(file, "conversion_groups", Type::ARRAY)));
    const simdjson::dom::array boostLists(requiredMember(file, "boost_lists", Type::ARRAY));
    const simdjson::dom::object computed(requiredMember(file, "computed", Type::OBJECT));
    // The bonuses under computed hold the texts; the file's own bonuses member, read at the end,
    // holds the powers and conditions. The two share a name but not a shape.
    const simdjson::dom::element steps = requiredMember(computed, "bonuses", Type::ARRAY);
    const simdjson::dom::array displayNames(requiredMember(computed, "boosts", Type::ARRAY));
    const simdjson::dom::object infos(requiredMember(computed, "boost_infos", Type::OBJECT));

    values.pieces.reserve(qsizetype(boostLists.size()));
    // boost_lists sets the number of pieces. Fewer display names make setFilePiece() throw, while
    // surplus ones go unread.
    for (size_t i = 0; i < boostLists.size(); ++i)
        values.pieces.append(setFilePiece(boostLists, displayNames, infos, i));

    // The steps are used twice: kept whole as JSON values, and walked below so that a bonus power
    // can be looked up by name.
    values.bonusTexts = toJsonValue(steps).toArray();
    for (const simdjson::dom::element step : simdjson::dom::array(steps)) {
        if (step.is_array())
            addBonusLabels(simdjson::dom::array(step), values.bonusLabels);
    }
    simdjson::dom::object globals;
    if (computed.at_key("globals").get_object().get(globals) == simdjson::SUCCESS) {
        for (const simdjson::dom::key_value_pair global : globals) {
            simdjson::dom::array pairs;
            if (global.value.get_array().get(pairs) != simdjson::SUCCESS)
                continue;
            // Labels are taken from all pairs of the global, before the checks that may skip it.
            // Coming after the steps, they replace a label the steps gave for the same power.
            addBonusLabels(pairs, values.bonusLabels);
            simdjson::dom::array first;
            if (pairs.at(0).get_array().get(first) != simdjson::SUCCESS)
                continue;
            // Just the first pair gives the global its power and label; either stays at its
            // default where the pair is too short.
            SetFileGlobal bonus;
            bonus.key = toQString(global.key);
            simdjson::dom::element part;
            if (first.at(0).get(part) == simdjson::SUCCESS)
                bonus.power = textOf(part);
            if (first.at(1).get(part) == simdjson::SUCCESS)
                bonus.label = textOf(part);
            values.globals.append(bonus);
        }
    }

    simdjson::dom::array entries;
    if (file.at_key("bonuses").get_array().get(entries) == simdjson::SUCCESS) {
        for (const simdjson::dom::element entry : entries) {
            simdjson::dom::object object;
            // An entry that is no object still adds an empty bonus, so positions in the list match
            // those in the file.
            values.bonuses.append(entry.get_object().get(object) == simdjson::SUCCESS ? setFileBonus(object) : SetFileBonusEntry());
        }
    }
    return values;
}

// 262144 bytes. A document of exactly this size still leaves the parser's buffers in place; one
// byte more and they are dropped.
constexpr qsizetype largeDocumentBytes = qsizetype(256) * 1024;

// The form's values stay at their defaults, so a caller must look at the error before using them.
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

// Names the fifteen members powerFileValues() tests for. Nothing checks one against the other, so
// a member added or removed there must be changed here too.
const QStringList &powerFileMembers()
{
    static const QStringList members{u"name"_s, u"display_name"_s, u"icon"_s, u"display_help"_s, u"requires"_s, u"type"_s, u"boosts_allowed"_s,
        u"allowed_boostset_cats"_s, u"recharge_time"_s, u"endurance_cost"_s, u"activate_period"_s, u"ignore_strength"_s, u"target_type"_s,
        u"targets_affected"_s, u"effects"_s};
    return members;
}

// Runs on worker threads and reports what goes wrong through the result's error. The members count
// for the forms Json and ArchetypeFile; the readers of power and set files have their own fixed
// ones.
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
    // simdjson reads a little past the end of the text. With enough spare capacity behind the
    // content it is parsed in place; otherwise the last argument of parse() makes the parser copy
    // it into a padded buffer first.
    const bool padded = content.capacity() - content.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    simdjson::dom::element root;
    // The root and all elements reached from it are views into this thread's parser and become
    // invalid at its next parse, so no reader may keep one.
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
        // Tables and members come from the same parse, so the file is read once for both.
        read.archetypeTables = archetypeTablesOf(object);
        return read;
    }
    if (form == DocumentForm::SetFile) {
        if (!root.is_object())
            return failure(u"not a JSON object"_s);
        DocumentRead read;
        try {
            // A set file is taken whole or not at all: the first missing member ends the read, and
            // the values gathered until then are discarded.
            read.setFile = setFileValues(simdjson::dom::object(root));
        } catch (const SetFileError &error) {
            return failure(error.reason);
        }
        return read;
    }
    // What remains is a Json read with members. Members can be picked from an object alone, so a
    // top-level array fails here, though a read of the whole document accepts it.
    if (!root.is_object())
        return failure(u"not a JSON object"_s);
    return documentOf(selectedMembers(simdjson::dom::object(root), members));
}

} // namespace zarno
