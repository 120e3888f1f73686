#pragma once

#include <QJsonObject>

namespace zarno {

class BuildHistory;
class Build;
class Catalogue;
class Selection;

/// Undo steps a session file keeps: the current one and up to this many before it (redo steps fill what is left).
inline constexpr qsizetype keptSessionSteps = 50;

/// The last steps of @p history by names (nameBuildState), with their labels, the current and the saved one.
[[nodiscard]] QJsonObject nameSessionSteps(const BuildHistory &history);

/**
 * Takes the steps @p named names back into @p history, resolved through @p catalogue, and puts the build
 * as the current one holds it. A step that no longer resolves drops itself and the steps beyond it
 * (older for undo steps, newer for redo steps); false, and nothing changed, when the current one does not.
 */
bool adoptSessionSteps(BuildHistory &history, const QJsonObject &named, Build &build, const Selection &selection, const Catalogue &catalogue);

} // namespace zarno
