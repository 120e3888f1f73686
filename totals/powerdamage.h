#pragma once

#include "catalogue/archetypetables.h"
#include "catalogue/effects.h"
#include "totals/buildtotals.h"
#include "totals/expression.h"

#include <QStringList>

#include <array>

namespace zarno {

class Catalogue;

/** @brief What the damage of one power is read with. */
struct DamageContext {
    /// The tables of the class that deals the damage, at `level`.
    const ArchetypeTables &tables;
    int level;
    /// The caster's archetype and powers, for the expressions.
    ExpressionContext expressions;
    /// Where the powers, entities and classes that redirects and created entities name are found.
    const Catalogue &catalogue;
};

/** @brief A pet that acts on its own: the damage one activation of each of its powers deals. */
struct PetDamage {
    /// "Liquid Nitrogen"
    QString entity;
    double damage = 0.0;
};

/** @brief One activation's expected damage, before enhancement, by damage type. */
struct PowerDamage {
    /// What enhancement and the build's damage buffs multiply.
    std::array<double, damageTypeCount> enhanceable{};
    /// What they never touch (templates that ignore strength).
    std::array<double, damageTypeCount> fixed{};
    /// The chance of a critical or other chance-weighted hit that is part of the figures; 0 for none.
    double critChance = 0.0;
    /// The ticks of the longest damage over time, and its seconds; 0 for none.
    int ticks = 0;
    double overTime = 0.0;
    /// A proc's procs per minute; 0 for a power's own damage.
    double procsPerMinute = 0.0;
    /// The pets the power summons, whose damage is not the power's.
    QList<PetDamage> pets;
    /// The power a redirect led to, where one did ("Pets.Blaster_Energy_Snipe.Sniper_Blast_Quick").
    QString redirectedTo;
    /// The damage counted nowhere because it rests on what the planner cannot know, as "attribs".
    QStringList conditional;

    [[nodiscard]] double total() const;
};

/// The ticks a template with an application period deals over its duration: one on application, then
/// one each period while it lasts.
[[nodiscard]] int ticksOf(const EffectTemplate &effect);

/// The damage of one activation of @p effects against a critter that is no minion and no player: its
/// templates over time counted by their ticks, its chance-weighted groups by their chance, its
/// expressions evaluated, its redirect followed, its pseudo-pets' damage over their lifetime by their
/// class's tables. PvP-only groups never count. Pets that act on their own are given apart.
[[nodiscard]] PowerDamage powerDamageOf(const PowerEffects &effects, const DamageContext &context);

/// The damage of one proc of the enhancement @p enhancement, its groups of procs per minute only.
[[nodiscard]] PowerDamage procDamageOf(const PowerEffects &enhancement, const DamageContext &context);

/// The activation time as the server spends it: whole ticks of 0.132 s, rounded up, and one more.
[[nodiscard]] double castTimeOf(double activationTime);

} // namespace zarno
