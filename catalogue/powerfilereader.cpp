// A power file's values read straight from the parsed text: the effects are the bulk of it.

#include "catalogue/powerfilereader.h"

#include "catalogue/documenttext.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

using namespace documenttext;

namespace {

/// The flags of @p object that the effects read; they are written with their number ("IgnoreStrength (4)").
struct Flags {
    // PVPOnly counts for effect groups: groupOf reads this one flag, and templateOf copies the
    // other four.
    bool pvpOnly = false;
    bool ignoresStrength = false;
    bool boosts = false;
    bool ignoresDiminishing = false;
    bool pseudoPet = false;
};

// Anything but an array gives no flags, entries that are not strings are skipped and unknown flags
// are ignored, so a file with a new flag still reads.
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
        // Drops the number: in "IgnoreStrength (4)" the first space is at index 14, so the first
        // 14 characters stay. Without a space find returns npos and substr keeps the whole text.
        flag = flag.substr(0, flag.find(' '));
        if (is(flag, "PVPOnly"))
            found.pvpOnly = true;
        else if (is(flag, "IgnoreStrength"))
            found.ignoresStrength = true;
        else if (is(flag, "Boost"))
            found.boosts = true;
        else if (is(flag, "BoostIgnoreDiminishing"))
            found.ignoresDiminishing = true;
        else if (is(flag, "PseudoPet"))
            found.pseudoPet = true;
    }
    return found;
}

// Effect groups and templates are the bulk of a power file: each is read in one walk over its
// members rather than a search for each member it has.

/// A duration is written "0.91 seconds", or "UntilKilled".
void readDuration(simdjson::dom::element value, EffectTemplate &effect)
{
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS)
        return;
    // Has no number to read, so it is settled before the parse and leaves the duration at its
    // default.
    if (is(text, "UntilKilled")) {
        effect.untilKilled = true;
        return;
    }
    // For "0.91 seconds" the space is at index 4, so "0.91" is parsed and gives 0.91. Text that is
    // no number parses as 0, and a negative duration is raised to 0.
    effect.duration = std::max(0.0, toQString(text.substr(0, text.find(' '))).toDouble());
}

// Each member writes fields of its own, so the order in the file does not matter; a member that is
// absent leaves its field at the default of EffectTemplate, and an unknown one is passed over.
EffectTemplate templateOf(simdjson::dom::object object)
{
    EffectTemplate effect;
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
            effect.magnitude = numberOf(member.value, 1.0);
        } else if (is(key, "type")) {
            effect.type = wordOf(member.value);
        } else if (is(key, "flags")) {
            const Flags flags = flagsOf(member.value);
            effect.ignoresStrength = flags.ignoresStrength;
            effect.boosts = flags.boosts;
            effect.ignoresDiminishing = flags.ignoresDiminishing;
            effect.pseudoPet = flags.pseudoPet;
        } else if (is(key, "params")) {
            simdjson::dom::object params;
            // Params of another JSON type, such as null, leave the three fields untouched. Unlike
            // the template itself, params is searched by name for the members wanted.
            if (member.value.get_object().get(params) == simdjson::SUCCESS) {
                effect.grantedPowers = textsOf(params, "power_names");
                effect.entity = textOf(params, "entity_def");
                effect.entityPowers = textsOf(params, "redirects");
            }
        } else if (is(key, "duration")) {
            readDuration(member.value, effect);
        } else if (is(key, "application_period")) {
            effect.applicationPeriod = numberOf(member.value, 0.0);
        } else if (is(key, "application_type")) {
            effect.applicationType = wordOf(member.value);
        } else if (is(key, "tick_chance")) {
            effect.tickChance = numberOf(member.value, 1.0);
        } else if (is(key, "magnitude_expression")) {
            effect.magnitudeExpression = textOf(member.value);
        } else if (is(key, "stack")) {
            effect.stack = wordOf(member.value);
        } else if (is(key, "stack_key")) {
            effect.stackKey = textOf(member.value);
        }
    }
    return effect;
}

// Declared ahead because groupOf and groupsOf call each other to follow nested child effects.
QList<EffectGroup> groupsOf(simdjson::dom::element value);

// Builds one group with its templates and, through groupsOf, its child groups; a child's PvP mark
// stays on the child and is not passed up or down.
EffectGroup groupOf(simdjson::dom::object object)
{
    EffectGroup group;
    for (const simdjson::dom::key_value_pair member : object) {
        const std::string_view key = member.key;
        if (is(key, "flags")) {
            // Two members can mark the group as PvP, this one and is_pvp, in either order. The old
            // value is kept with an or, since a plain assignment would clear a mark that is_pvp
            // had set earlier.
            group.pvpOnly = group.pvpOnly || flagsOf(member.value).pvpOnly;
        } else if (is(key, "requires_expression")) {
            group.requiresExpression = textOf(member.value);
        } else if (is(key, "chance")) {
            group.chance = numberOf(member.value, 1.0);
        } else if (is(key, "ppm")) {
            group.ppm = numberOf(member.value, 0.0);
        } else if (is(key, "is_pvp")) {
            std::string_view side;
            if (member.value.get_string().get(side) == simdjson::SUCCESS && is(side, "PVP_ONLY"))
                group.pvpOnly = true;
        } else if (is(key, "templates")) {
            simdjson::dom::array templates;
            if (member.value.get_array().get(templates) != simdjson::SUCCESS)
                continue;
            group.templates.reserve(qsizetype(templates.size()));
            for (const simdjson::dom::element entry : templates) {
                simdjson::dom::object templateObject;
                if (entry.get_object().get(templateObject) == simdjson::SUCCESS)
                    group.templates.append(templateOf(templateObject));
            }
        } else if (is(key, "child_effects")) {
            // The recursion ends at a group whose child_effects is absent, empty or not an array.
            group.children = groupsOf(member.value);
        }
    }
    return group;
}

// Serves both the power's top-level effects and the child_effects of a group, in file order. A
// value that is not an array gives an empty list, and entries that are not objects are dropped.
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
    // Matches by prefix, so one test covers every target word that begins with Foe. An empty list
    // has no foes.
    const bool onFoes = std::ranges::any_of(affected, [](const QString &target) {
        return target.startsWith(u"Foe");
    });
    // With target type Self and only friends or nothing listed the result is true; add a Foe word
    // and it turns false, unless Self or Caster is also listed, which decides alone.
    return namesCaster || (targetType == u"Self" && !onFoes);
}

QList<PowerRedirect> redirectsOf(simdjson::dom::element value)
{
    QList<PowerRedirect> redirects;
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS)
        return redirects;
    for (const simdjson::dom::element item : array) {
        // An entry that is an object is kept whatever its name and condition hold; others are
        // skipped, and the order is that of the file.
        simdjson::dom::object redirect;
        if (item.get_object().get(redirect) == simdjson::SUCCESS)
            redirects.append({textOf(redirect, "name"), textOf(redirect, "condition_expression")});
    }
    return redirects;
}

} // namespace

// A power file has a few dozen members: one walk over them costs less than a search for each of the
// fifteen read.
PowerFileValues powerFileValues(simdjson::dom::object file)
{
    PowerFileValues values;
    PowerEffects &effects = values.effects;
    // The caster test needs target_type and targets_affected together, and they may come in either
    // order, so both are held until the walk is over.
    QString targetType;
    QStringList affected;
    for (const simdjson::dom::key_value_pair member : file) {
        const std::string_view key = member.key;
        if (is(key, "name")) {
            values.name = textOf(member.value);
        } else if (is(key, "display_name")) {
            values.displayName = textOf(member.value);
        } else if (is(key, "icon")) {
            // A JSON null becomes the text "null", which differs from a file with no icon member,
            // where the field keeps its default.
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
        } else if (is(key, "activation_time")) {
            effects.activationTime = numberOf(member.value, 0.0);
        } else if (is(key, "strengths_disallowed")) {
            effects.strengthsDisallowed = wordsOf(member.value);
        } else if (is(key, "effect_area")) {
            effects.effectArea = wordOf(member.value);
        } else if (is(key, "radius")) {
            effects.radius = numberOf(member.value, 0.0);
        } else if (is(key, "arc")) {
            effects.arc = numberOf(member.value, 0.0);
        } else if (is(key, "max_targets_hit")) {
            effects.maxTargetsHit = int(numberOf(member.value, 0.0));
        } else if (is(key, "redirect")) {
            effects.redirects = redirectsOf(member.value);
        }
    }
    // Runs after the walk, when both inputs are final; a missing member counts as an empty text or
    // list.
    effects.affectsSelf = affectsCaster(targetType, affected);
    // The first allowed boost, also taken once the walk has filled the list. value(0) gives an
    // empty string when the list is empty, where at(0) would need an entry.
    effects.enhancementType = values.boostsAllowed.value(0);
    return values;
}

} // namespace zarno
