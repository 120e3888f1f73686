/*
 * Builds a small catalogue of archetypes, powersets and enhancements in memory and lays an empty
 * build over it, so tests need no real data set. Rows of literals pass through the make helpers,
 * which create records owned by the catalogue, and the finished records are assigned to the
 * catalogue's lists. The second step reads the leveling table from disk, creates the build's
 * positions and swaps in the catalogue's inherent powers. It finds those powers by value, so the
 * catalogue has to be filled before the build is laid out.
 */
#include "fixturecatalogue.h"

#include "appstate/plannerstore.h"
#include "buildfile/casing.h"
#include "character/buildskeleton.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The name is the last part of the power's value, with underscores. Levels count from 0:
// layOutFixtureBuild turns Rest's 1 into position level 2.
struct PowerRow {
    QString name;
    int level;
};

// Fills a powerset that already exists, so it also serves the catalogue's accolades member. The
// value is cut at its first dot: "epic.blaster_cold_mastery" gives the powerset folder "epic" and
// the power folder "blaster_cold_mastery".
void fillPowerset(Powerset *powerset, const QString &label, const QString &value, PowersetType type, const QList<PowerRow> &powers)
{
    powerset->setLabel(label);
    powerset->setValue(value);
    powerset->setPowersetFolder(value.section(u'.', 0, 0));
    powerset->setPowerFolder(value.section(u'.', 1));
    powerset->setPowersetType(type);
    // Power names keep the data set's mixed case: "blaster_ranged.fire_blast" holds "Blaster_Ranged.Fire_Blast.Flares".
    const QString prefix = toValueUpperCase(value);
    for (const PowerRow &row : powers) {
        // The powerset is the parent, so the power lives as long as its powerset does.
        auto *power = new Power(powerset);
        power->setLabel(QString(row.name).replace(u'_', u' '));
        power->setValue(prefix + u'.' + row.name);
        power->setLevel(row.level);
        power->setPowersetType(type);
        // An import waits for a read when it meets powers that are not loaded, so each fixture
        // power is marked as loaded here.
        power->setLoaded(true);
        powerset->powers()->append(power);
    }
}

Powerset *makePowerset(QObject *owner, const QString &label, const QString &value, PowersetType type, const QList<PowerRow> &powers)
{
    auto *powerset = new Powerset(owner);
    fillPowerset(powerset, label, value, type, powers);
    return powerset;
}

Archetype *makeArchetype(QObject *owner, const QString &label, const QString &value, const QList<Powerset *> &primaries, const QList<Powerset *> &secondaries,
    const QList<Powerset *> &epics)
{
    auto *archetype = new Archetype(owner);
    archetype->setLabel(label);
    archetype->setValue(value);
    for (Powerset *powerset : primaries) {
        // Moves ownership from the catalogue, which the powerset was made with, to the archetype
        // that lists it.
        powerset->setParent(archetype);
        archetype->primaryPowersets()->append(powerset);
    }
    for (Powerset *powerset : secondaries) {
        powerset->setParent(archetype);
        archetype->secondaryPowersets()->append(powerset);
    }
    // Epic powersets are listed without a change of parent; they stay with the owner they were
    // made with.
    for (Powerset *powerset : epics)
        archetype->epicPowersets()->append(powerset);
    return archetype;
}

Boost *makeBoost(QObject *owner, const QString &label, const QString &value, const QString &group)
{
    auto *boost = new Boost(owner);
    boost->setLabel(label);
    boost->setValue(value);
    boost->setGroup(group);
    return boost;
}

// The third member stays empty for a piece that turns into nothing else; of the fixture's pieces
// only the Luck of the Gambler F piece fills it.
struct PieceRow {
    QString label;
    QString value;
    QString catalyzesTo;
};

// Makes a category with at most one set. The category's value comes from its label, "Melee Damage"
// giving "Melee_Damage", and the same value goes into the group's own boost and into the group
// member of each piece.
BoostGroup *makeGroup(QObject *owner, const QString &label, const QString &setLabel, const QString &setValue, const QList<PieceRow> &pieces)
{
    auto *group = new BoostGroup(owner);
    const QString value = QString(label).replace(u' ', u'_');
    group->setLabel(label);
    group->setValue(value);
    group->boost()->setLabel(label);
    group->boost()->setValue(value);
    group->boost()->setGroup(u"category"_s);
    // Slow Movement passes an empty set value and so becomes a category without sets.
    if (setValue.isEmpty())
        return group;
    auto *set = new BoostSet(group);
    set->setLabel(setLabel);
    set->setValue(setValue);
    for (const PieceRow &row : pieces) {
        Boost *piece = makeBoost(set, row.label, row.value, value);
        piece->setCatalyzesTo(row.catalyzesTo);
        set->boosts()->append(piece);
    }
    // Marked as loaded for the same reason as the powers: an import must find nothing left to
    // read.
    set->setLoaded(true);
    group->boostSets()->append(set);
    return group;
}

} // namespace

void fillFixtureCatalogue(PlannerStore &store)
{
    Catalogue &catalogue = store.catalogue();
    QObject *owner = &catalogue;

    Powerset *coldMastery = makePowerset(owner, u"Cold Mastery"_s, u"epic.blaster_cold_mastery"_s, PowersetType::EPIC, {{u"Frozen_Armor"_s, 34}});
    // The tests pick archetypes by index, 0 for ARACHNOS SOLDIER and 1 for BLASTER, and Fire Blast
    // and Ice Blast by their index among the primaries. A new entry belongs at the end of its
    // list.
    catalogue.archetypes.assign({
        makeArchetype(owner, u"ARACHNOS SOLDIER"_s, u"arachnos_soldier"_s,
            {makePowerset(owner, u"Arachnos Soldier"_s, u"arachnos_soldiers.arachnos_soldier"_s, PowersetType::PRIMARY, {{u"Single_Shot"_s, 0}})},
            {makePowerset(
                owner, u"Training and Gadgets"_s, u"training_gadgets.training_and_gadgets"_s, PowersetType::SECONDARY, {{u"Wolf_Spider_Armor"_s, 0}})},
            {}),
        makeArchetype(owner, u"BLASTER"_s, u"blaster"_s,
            {makePowerset(owner, u"Fire Blast"_s, u"blaster_ranged.fire_blast"_s, PowersetType::PRIMARY,
                 {{u"Flares"_s, 0}, {u"Fire_Blast"_s, 0}, {u"Fire_Ball"_s, 1}, {u"Aim"_s, 5}}),
                makePowerset(owner, u"Ice Blast"_s, u"blaster_ranged.ice_blast"_s, PowersetType::PRIMARY, {{u"Ice_Bolt"_s, 0}})},
            {makePowerset(owner, u"Fire Manipulation"_s, u"blaster_support.fire_manipulation"_s, PowersetType::SECONDARY,
                {{u"Ring_of_Fire"_s, 0}, {u"Fire_Sword"_s, 0}, {u"Combustion"_s, 1}})},
            {coldMastery}),
    });
    catalogue.pools.assign({
        makePowerset(owner, u"Fighting"_s, u"pool.fighting"_s, PowersetType::POOL, {{u"Boxing"_s, 0}, {u"Kick"_s, 0}, {u"Tough"_s, 3}}),
        makePowerset(owner, u"Flight"_s, u"pool.flight"_s, PowersetType::POOL, {{u"Hover"_s, 0}, {u"Fly"_s, 3}, {u"Afterburner"_s, -1}}),
        makePowerset(owner, u"Leadership"_s, u"pool.leadership"_s, PowersetType::POOL, {{u"Maneuvers"_s, 0}}),
        makePowerset(owner, u"Leaping"_s, u"pool.leaping"_s, PowersetType::POOL, {{u"Combat_Jumping"_s, 0}}),
        makePowerset(owner, u"Speed"_s, u"pool.speed"_s, PowersetType::POOL, {{u"Hasten"_s, 3}}),
    });
    catalogue.inherents.assign({
        makePowerset(
            owner, u"Inherent"_s, u"inherent.inherent"_s, PowersetType::INHERIT, {{u"Brawl"_s, 0}, {u"Sprint"_s, 0}, {u"Rest"_s, 1}, {u"Stance"_s, 0}}),
        makePowerset(owner, u"Inherent Fitness"_s, u"inherent.fitness"_s, PowersetType::INHERIT,
            {{u"Swift"_s, 0}, {u"Hurdle"_s, 0}, {u"Health"_s, 0}, {u"Stamina"_s, 0}}),
    });
    // Alpha holds two powers so that a file can name a second one for a slot that is already
    // taken.
    catalogue.incarnateSlots.assign({
        makePowerset(owner, u"Alpha"_s, u"incarnate.alpha"_s, PowersetType::ANY, {{u"Musculature_Radial_Paragon"_s, -1}, {u"Cardiac_Boost"_s, -1}}),
        makePowerset(owner, u"Judgement"_s, u"incarnate.judgement"_s, PowersetType::ANY, {{u"Void_Core_Final_Judgement"_s, -1}}),
    });
    catalogue.incarnateHelpers.assign({makePowerset(owner, u"Alpha_Silent"_s, u"incarnate.alpha_silent"_s, PowersetType::ANY, {{u"Damage_Very_Rare"_s, -1}})});
    // The accolades are a powerset held by value, so it is filled in place instead of being
    // assigned.
    fillPowerset(
        &catalogue.accolades, u"Accolades"_s, u"temporary_powers.accolades"_s, PowersetType::ANY, {{u"The_Atlas_Medallion"_s, -1}, {u"Portal_Jockey"_s, -1}});
    // The incarnate powers and accolades are entered in the power index by hand; the tests look
    // them up through the catalogue's findPower.
    for (const RecordList<Powerset> *list : {&catalogue.incarnateSlots, &catalogue.incarnateHelpers}) {
        for (const Powerset *powerset : *list)
            catalogue.addToPowerIndex(*powerset);
    }
    catalogue.addToPowerIndex(catalogue.accolades);
    // Label and value differ on purpose, as in "Recharge Reduction" and "Enhance Recharge Speed".
    // Tests take 0 as Accuracy and 2 as Recharge Reduction, so the order counts.
    catalogue.genericBoosts.assign({
        makeBoost(owner, u"Accuracy"_s, u"Enhance Accuracy"_s, u"generic"_s),
        makeBoost(owner, u"Damage"_s, u"Enhance Damage"_s, u"generic"_s),
        makeBoost(owner, u"Recharge Reduction"_s, u"Enhance Recharge Speed"_s, u"generic"_s),
        makeBoost(owner, u"Slow"_s, u"Enhance Slow Movement"_s, u"generic"_s),
        makeBoost(owner, u"Magic Boost"_s, u"Magic_Boost"_s, u"generic"_s),
    });
    catalogue.specialBoosts.assign({
        makeBoost(owner, u"Lysosome Exposure (Acc/Def Debuff/ToHit Debuff)"_s, u"Hamidon_DeBuff_Accuracy"_s, u"special"_s),
    });
    catalogue.boostGroups.assign({
        makeGroup(owner, u"Defense Sets"_s, u"Luck of the Gambler"_s, u"luck_of_the_gambler"_s,
            {{u"Luck of the Gambler: Defense/Endurance"_s, u"Crafted_Luck_of_the_Gambler_A"_s, {}},
                {u"Luck of the Gambler: Defense"_s, u"Crafted_Luck_of_the_Gambler_C"_s, {}},
                {u"Luck of the Gambler: Defense/+Recharge"_s, u"Crafted_Luck_of_the_Gambler_F"_s,
                    u"Luck of the Gambler: Defense/Increased Global Recharge Speed"_s}}),
        makeGroup(owner, u"Melee Damage"_s, u"Hecatomb"_s, u"hecatomb"_s,
            {{u"Hecatomb: Damage"_s, u"Crafted_Hecatomb_A"_s, {}}, {u"Hecatomb: Damage/Recharge"_s, u"Crafted_Hecatomb_B"_s, {}}}),
        makeGroup(owner, u"Ranged Damage"_s, u"Superior Winter's Bite"_s, u"superior_winters_bite"_s,
            {{u"Superior Winter's Bite: Accuracy/Damage"_s, u"Superior_Attuned_Winters_Bite_A"_s, {}}}),
        makeGroup(owner, u"Slow Movement"_s, {}, {}, {}),
    });
}

void layOutFixtureBuild(PlannerStore &store, const QString &levelingTablePath)
{
    QFile file(levelingTablePath);
    // qFatal ends the whole test program, so the code below can count on an open file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the leveling table %s", qPrintable(levelingTablePath));
    const LevelingTable table = parseLevelingTable(QJsonDocument::fromJson(file.readAll()));
    store.buildEmptyBuild(table.levels, table.inherents);

    // Each inherent position already names its power by value; the loops look for the catalogue's
    // record of the same value and assign it. The comparison is exact in case, which works because
    // fillPowerset builds mixed-case values. A position without a match stays as buildEmptyBuild
    // left it.
    for (BuildSlotEntry *position : *store.inherentSlots()) {
        for (const Powerset *inherent : *store.inherents()) {
            for (Power *power : *inherent->powers()) {
                if (power->value() != position->power()->value())
                    continue;
                position->setDisabled(false);
                // Catalogue levels start at 0 and position levels at 1, so Brawl's 0 becomes 1.
                position->setLevel(power->level() + 1);
                store.assignPowerToBuildSlot(power, position);
            }
        }
    }
}

} // namespace zarno
