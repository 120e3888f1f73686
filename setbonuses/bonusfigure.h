#pragma once

#include "catalogue/setbonus.h"

#include <QString>

namespace zarno {

/// How the game shows an effect's figure.
enum class FigureUnit {
    Percent, ///< "+3.75%"
    Magnitude, ///< knockback protection and resistance: "Mag 4"
};

/** @brief A bonus effect as the game shows it to players. */
struct BonusFigure {
    QString effect;
    double figure = 0.0;
    FigureUnit unit = FigureUnit::Percent;
};

/// The in-game figure of @p effect, a value of the data set granted by a bonus of @p kind.
[[nodiscard]] BonusFigure inGameFigure(SetBonusKind kind, const SetBonusEffect &effect);

/// The figure as the game writes it: "+3.75%", "Mag 4".
[[nodiscard]] QString formatFigure(const BonusFigure &figure);

} // namespace zarno
