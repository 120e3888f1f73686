/*
 * Turns a BuildState into JSON that holds names and indices in place of pointers, and finds the
 * records again from such JSON. Resolving goes from the archetype to its powersets, then to the
 * slots and last to the positions, because each step looks things up in the result of the one
 * before. A name or index that cannot be resolved gives nullopt for the whole state, never a
 * partial one. The build's lists and contents stay as they are, but a position without an own slot
 * may be given one as a child object.
 */
#include "character/buildstatenames.h"

#include "catalogue/boostgroup.h"
#include "catalogue/boostset.h"
#include "catalogue/catalogue.h"
#include "character/build.h"
#include "character/selection.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

QString nameOf(const Power *power)
{
    // Null and the blank power both become the empty string, which resolves to the blank power in
    // a position and to nullptr in an incarnate slot.
    return power && power != blankPower() ? power->value() : QString();
}

QJsonArray namesOf(const QList<Power *> &powers)
{
    QJsonArray names;
    // Empty entries are kept, so that an index in the array remains the number of the incarnate
    // slot.
    for (const Power *power : powers)
        names.append(nameOf(power));
    return names;
}

/// A position's own slot, as opposed to a slot of the pool.
bool isOwnSlot(const EnhancementSlot *slot)
{
    return slot->level() < 0;
}

/// Where a name is looked up: what the catalogue has loaded and what the build holds.
class Records
{
public:
    Records(const Build &build, const Catalogue &catalogue)
        : m_catalogue(catalogue)
    {
        // What the build holds goes in first, since a later insert under the same name replaces an
        // earlier one. The catalogue's inherent power thus takes the place of a placeholder with
        // its name, and the placeholder is still found when the catalogue has none.
        for (const RecordList<BuildSlotEntry> *positions : {&build.buildSlots, &build.inherentSlots}) {
            for (const BuildSlotEntry *position : *positions) {
                addPower(position->power());
                for (const EnhancementSlot *slot : *position->enhancementSlots())
                    addBoost(slot->boost());
            }
        }
        for (const EnhancementSlot *slot : build.enhancementSlots)
            addBoost(slot->boost());
        for (const RecordList<Boost> *boosts : {&catalogue.genericBoosts, &catalogue.specialBoosts})
            addBoosts(*boosts);
        for (const BoostGroup *group : catalogue.boostGroups) {
            for (const BoostSet *set : *group->boostSets())
                addBoosts(*set->boosts());
        }
        for (const Powerset *inherent : catalogue.inherents)
            addPowers(*inherent);
    }

    // Called from outside as well: the powers of the chosen powersets can join only once those are
    // resolved.
    void addPowers(const Powerset &powerset)
    {
        for (Power *power : *powerset.powers())
            addPower(power);
    }

    // An empty name is a valid answer, the blank power; nullopt means that the name is unknown.
    // The index is asked first and the catalogue's own search is the fallback.
    [[nodiscard]] std::optional<Power *> power(const QString &name) const
    {
        if (name.isEmpty())
            return blankPower();
        if (Power *power = m_powers.value(name))
            return power;
        if (Power *power = m_catalogue.findPower(name))
            return power;
        return std::nullopt;
    }
    // Unlike power(), this has no fallback: a boost is found only if the constructor indexed it.
    [[nodiscard]] std::optional<Boost *> boost(const QString &name) const
    {
        if (name.isEmpty())
            return blankBoost();
        if (Boost *boost = m_boosts.value(name))
            return boost;
        return std::nullopt;
    }

private:
    void addPower(Power *power)
    {
        // Records without a name stay out of the index, as the empty name is answered before any
        // lookup.
        if (power && !power->value().isEmpty())
            m_powers.insert(power->value(), power);
    }
    void addBoost(Boost *boost)
    {
        if (boost && !boost->value().isEmpty())
            m_boosts.insert(boost->value(), boost);
    }
    void addBoosts(const RecordList<Boost> &boosts)
    {
        for (Boost *boost : boosts)
            addBoost(boost);
    }

    // Held by reference, so the catalogue must outlive this object.
    const Catalogue &m_catalogue;
    QHash<QString, Power *> m_powers;
    QHash<QString, Boost *> m_boosts;
};

template<typename Record>
Record *recordNamed(const RecordList<Record> &records, const QString &name)
{
    // The match is exact, including case, and the first one wins.
    for (Record *record : records) {
        if (record->value() == name)
            return record;
    }
    return nullptr;
}

/// The selection's own placeholder of type @p Record, the @p index-th of its kind.
template<typename Record>
Record *placeholder(const Selection &selection, qsizetype index)
{
    const QList<Record *> placeholders = selection.findChildren<Record *>(Qt::FindDirectChildrenOnly);
    qsizetype seen = 0;
    for (Record *record : placeholders) {
        // seen advances only for records without a name, because the second test runs only when
        // the first holds. For index 1 and children named "", "x", "", the first raises seen to 1,
        // "x" is passed over and the third is returned.
        if (record->value().isEmpty() && seen++ == index)
            return record;
    }
    return nullptr;
}

std::optional<std::array<Powerset *, 7>> resolvePowersets(const QJsonArray &names, Archetype &archetype, const Selection &selection, const Catalogue &catalogue)
{
    if (names.size() != 7)
        return std::nullopt;
    std::array<Powerset *, 7> powersets{};
    // Entry n of the names is looked up in list n. The first three lists belong to the archetype,
    // which is why it has to be resolved before; the last four entries share the catalogue's
    // pools.
    const std::array<const RecordList<Powerset> *, 7> lists{archetype.primaryPowersets(), archetype.secondaryPowersets(), archetype.epicPowersets(),
        &catalogue.pools, &catalogue.pools, &catalogue.pools, &catalogue.pools};
    for (qsizetype index = 0; index < 7; ++index) {
        const QString name = names.at(index).toString();
        // The placeholders are counted in the same order as the powersets: an empty name at index
        // 2 takes the third one.
        Powerset *powerset = name.isEmpty() ? placeholder<Powerset>(selection, index) : recordNamed(*lists.at(index), name);
        if (!powerset)
            return std::nullopt;
        powersets.at(index) = powerset;
    }
    return powersets;
}

// Origin and alignment placeholders have the same type, so the index alone tells them apart.
SelectOption *resolveOption(const RecordList<SelectOption> &options, const QString &name, const Selection &selection, qsizetype placeholderIndex)
{
    return name.isEmpty() ? placeholder<SelectOption>(selection, placeholderIndex) : recordNamed(options, name);
}

/// The own slot of @p position: the one it lists, one it listed before, or a new one.
EnhancementSlot *ownSlotOf(BuildSlotEntry *position)
{
    const RecordList<EnhancementSlot> &listed = *position->enhancementSlots();
    if (!listed.isEmpty() && isOwnSlot(listed.first()))
        return listed.first();
    // An own slot remains a child of its position after the list was emptied, so it is found here
    // and used again. A new slot gets level -1, the mark isOwnSlot() looks for, and is not put
    // into the list yet.
    const QList<EnhancementSlot *> made = position->findChildren<EnhancementSlot *>(Qt::FindDirectChildrenOnly);
    return made.isEmpty() ? new EnhancementSlot(-1, position) : made.last();
}

BuildSlotEntry *positionAt(const Build &build, qsizetype index)
{
    const qsizetype picks = build.buildSlots.size();
    // The index comes from the JSON, so it is tested here; -1, the value for a missing "own",
    // gives nullptr.
    if (index < 0 || index >= picks + build.inherentSlots.size())
        return nullptr;
    return index < picks ? build.buildSlots.at(index) : build.inherentSlots.at(index - picks);
}

std::optional<QList<SlotState>> resolveSlots(const QJsonArray &names, Build &build, const Records &records)
{
    QList<SlotState> slots;
    slots.reserve(names.size());
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QJsonObject named = names.at(index).toObject();
        EnhancementSlot *slot = nullptr;
        // The first entries belong to the pool by their order alone, and those after it name their
        // position in "own". With a pool of 3, entries 0 to 2 are pool slots, and entry 3 with
        // "own" 5 is the own slot of position 5.
        if (index < build.enhancementSlots.size()) {
            slot = build.enhancementSlots.at(index);
        } else if (BuildSlotEntry *position = positionAt(build, named.value(u"own").toInteger(-1))) {
            slot = ownSlotOf(position);
        }
        const std::optional<Boost *> boost = records.boost(named.value(u"boost").toString());
        const std::optional<RelativeLevel> relative = relativeLevelNamed(named.value(u"relative").toString());
        const std::optional<EnhancementGrade> grade = enhancementGradeNamed(named.value(u"grade").toString());
        const int ioLevel = named.value(u"io").toInt(-1);
        // One part that fails refuses the whole list. Own slots made for earlier entries remain
        // children of their positions, where ownSlotOf() finds them the next time.
        if (!slot || !boost || !relative || !grade || ioLevel < lowestIoLevel || ioLevel > highestIoLevel)
            return std::nullopt;
        slots.append({slot, *boost, {ioLevel, *relative, *grade}, named.value(u"assigned").toBool()});
    }
    return slots;
}

std::optional<QList<PositionState>> resolvePositions(const QJsonArray &names, const QList<SlotState> &slots, const Records &records)
{
    QList<PositionState> positions;
    positions.reserve(names.size());
    for (const QJsonValueConstRef value : names) {
        const QJsonObject named = value.toObject();
        const std::optional<Power *> power = records.power(named.value(u"power").toString());
        if (!power)
            return std::nullopt;
        PositionState position{*power, named.value(u"statInclude").toBool(), {}};
        for (const QJsonValueConstRef index : named.value(u"slots").toArray()) {
            // Slots are named by their index in the state's slot list, not by their place in the
            // pool alone, so own slots can be reached too. A missing or mistyped index becomes -1
            // and is refused.
            const qsizetype at = index.toInteger(-1);
            if (at < 0 || at >= slots.size())
                return std::nullopt;
            position.slots.append(slots.at(at).slot);
        }
        positions.append(position);
    }
    return positions;
}

} // namespace

QJsonObject nameBuildState(const BuildState &state)
{
    QJsonArray powersets;
    for (const Powerset *powerset : state.powersets)
        powersets.append(powerset ? powerset->value() : QString());

    QJsonArray slots;
    for (const SlotState &slot : state.slots) {
        QJsonObject named{
            {u"boost"_s, slot.boost ? slot.boost->value() : QString()},
            {u"io"_s, slot.level.ioLevel},
            {u"relative"_s, relativeLevelName(slot.level.relativeLevel)},
            {u"grade"_s, enhancementGradeName(slot.level.grade)},
            {u"assigned"_s, slot.assigned},
        };
        if (isOwnSlot(slot.slot)) {
            // An own slot is found again through its position, so the index of the position that
            // it heads is written. value(0) gives nullptr for an empty list, which matches no
            // slot.
            for (qsizetype position = 0; position < state.positions.size(); ++position) {
                if (state.positions.at(position).slots.value(0) == slot.slot)
                    named.insert(u"own"_s, position);
            }
        }
        slots.append(named);
    }

    QJsonArray positions;
    for (const PositionState &position : state.positions) {
        QJsonArray indices;
        // Writes the slot's index in state.slots. A slot that is not there gives the size of the
        // list, which resolvePositions() refuses as out of range.
        for (EnhancementSlot *slot : position.slots)
            indices.append(std::distance(state.slots.cbegin(), std::find_if(state.slots.cbegin(), state.slots.cend(), [slot](const SlotState &held) {
                return held.slot == slot;
            })));
        positions.append(QJsonObject{{u"power"_s, nameOf(position.power)}, {u"statInclude"_s, position.statInclude}, {u"slots"_s, indices}});
    }

    return {
        {u"archetype"_s, state.archetype ? state.archetype->value() : QString()},
        {u"powersets"_s, powersets},
        {u"origin"_s, state.origin ? state.origin->value() : QString()},
        {u"alignment"_s, state.alignment ? state.alignment->value() : QString()},
        {u"positions"_s, positions},
        {u"slots"_s, slots},
        {u"incarnates"_s, namesOf({state.incarnates.cbegin(), state.incarnates.cend()})},
        {u"accolades"_s, namesOf(state.accolades)},
    };
}

std::optional<BuildState> resolveBuildState(const QJsonObject &names, Build &build, const Selection &selection, const Catalogue &catalogue)
{
    BuildState state;
    const QString archetype = names.value(u"archetype").toString();
    state.archetype = archetype.isEmpty() ? placeholder<Archetype>(selection, 0) : recordNamed(catalogue.archetypes, archetype);
    if (!state.archetype)
        return std::nullopt;
    const std::optional<std::array<Powerset *, 7>> powersets = resolvePowersets(names.value(u"powersets").toArray(), *state.archetype, selection, catalogue);
    state.origin = resolveOption(selection.originOptions, names.value(u"origin").toString(), selection, 0);
    state.alignment = resolveOption(selection.alignmentOptions, names.value(u"alignment").toString(), selection, 1);
    if (!powersets || !state.origin || !state.alignment)
        return std::nullopt;
    state.powersets = *powersets;

    // Built only now because the chosen powersets add their powers to the index, and those powers
    // may stand in positions.
    Records records(build, catalogue);
    for (const Powerset *powerset : state.powersets)
        records.addPowers(*powerset);
    // Slots come before positions, since each position refers to them by index.
    std::optional<QList<SlotState>> slots = resolveSlots(names.value(u"slots").toArray(), build, records);
    if (!slots)
        return std::nullopt;
    std::optional<QList<PositionState>> positions = resolvePositions(names.value(u"positions").toArray(), *slots, records);
    // The count must match the skeleton, because positions are matched to it by index. A slot list
    // shorter than the pool passes here and is refused by restoreBuildState().
    if (!positions || positions->size() != build.buildSlots.size() + build.inherentSlots.size())
        return std::nullopt;
    state.slots = std::move(*slots);
    state.positions = std::move(*positions);

    const QJsonArray incarnates = names.value(u"incarnates").toArray();
    // Exactly one entry per incarnate slot is required, with the empty string for an empty one.
    if (incarnates.size() != qsizetype(state.incarnates.size()))
        return std::nullopt;
    for (qsizetype slot = 0; slot < incarnates.size(); ++slot) {
        const QString name = incarnates.at(slot).toString();
        Power *power = name.isEmpty() ? nullptr : catalogue.findPower(name);
        // A null power is accepted for an empty name only; a name that is not found refuses the
        // state.
        if (!name.isEmpty() && !power)
            return std::nullopt;
        state.incarnates.at(slot) = power;
    }
    // The number of accolades is free and their order is kept, but a single one not found refuses
    // the state.
    for (const QJsonValueConstRef accolade : names.value(u"accolades").toArray()) {
        Power *power = catalogue.findPower(accolade.toString());
        if (!power)
            return std::nullopt;
        state.accolades.append(power);
    }
    return state;
}

} // namespace zarno
