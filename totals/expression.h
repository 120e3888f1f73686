#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace zarno {

/**
 * @brief What the game's effect expressions may ask of a build outside combat.
 *
 * The target is taken to be a critter that is no minion and no player; the caster is in combat.
 * Whatever else an expression asks (distances, hit points, random rolls, the target's state) is
 * undecided, and so is the expression unless its logic settles it without that part.
 */
struct ExpressionContext {
    /// The caster's archetype, as the game names its class ("Scrapper" or "Class_Scrapper").
    QString archetype;
    /// Whether the caster owns the power of this full name, in any case.
    std::function<bool(const QString &)> ownsPower;
    /// `source>cur.kToHit`: the caster's to-hit, base and bonus (0.75 at the base).
    double toHit = 0.75;
    /// `@StdResult`: the template's figure before the expression (scale x table x magnitude).
    double standardResult = 0.0;
    /// `@Scale`
    double scale = 0.0;
    /// `power.base>activatetime`, `power.base>rechargetime`, `power.base>activateperiod` in seconds.
    double activationTime = 0.0;
    double rechargeTime = 0.0;
    double activatePeriod = 0.0;
    /// `power.base>areafactor`
    double areaFactor = 1.0;
};

/// The figure @p expression gives in @p context; none where it depends on what the planner cannot know.
[[nodiscard]] std::optional<double> evaluateExpression(const QString &expression, const ExpressionContext &context);

/// Whether the requirement @p expression holds; none where it cannot be decided. An empty one holds.
[[nodiscard]] std::optional<bool> requirementHolds(const QString &expression, const ExpressionContext &context);

} // namespace zarno
