#pragma once

#include "character/buildstate.h"

#include <QJsonObject>

#include <optional>

namespace zarno {

class Catalogue;

/**
 * @brief A BuildState by names and values, for a file that outlives the program's records.
 *
 * The archetype, powersets, powers, incarnates and accolades by their full names, origin and
 * alignment by their values, enhancements by their values, slots by their index in the state's slot
 * list (the pool, then the positions' own slots, each naming its position). A selection that holds
 * no choice yet is written as an empty name and read back as the selection's own placeholder.
 */
[[nodiscard]] QJsonObject nameBuildState(const BuildState &state);

/**
 * The state @p names describes, its records found among what @p catalogue has loaded and what @p build
 * holds, its slots and positions in @p build's skeleton. Nothing when a name no longer resolves or the
 * skeleton differs. A position's own slot that @p build no longer lists is found again, or made
 * (own slots are never deleted).
 */
[[nodiscard]] std::optional<BuildState> resolveBuildState(const QJsonObject &names, Build &build, const Selection &selection, const Catalogue &catalogue);

} // namespace zarno
