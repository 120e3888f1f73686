#pragma once

#include <QUrl>

class QQmlEngine;

namespace zarno {

class Bundle;
class HostServices;

/**
 * @brief Prepares @p engine for the planner's interface: the import path of the Zarno module, the
 * picture provider "image://bundle" over @p bundle, and @p host's link to the engine.
 * @p bundle and @p host must outlive the engine.
 */
void setUpPlannerEngine(QQmlEngine &engine, const Bundle &bundle, HostServices &host);

/// The window of the interface, Main.qml of the Zarno module.
[[nodiscard]] QUrl mainWindowUrl();

} // namespace zarno
