#pragma once

#include <QUrl>

#include <memory>

class QQmlComponent;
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

/**
 * @brief Starts loading the window's types on @p engine's loader thread, so that they load while
 * the program sets up the rest; loading the window later waits only for what is left.
 * Keep the component until the window is loaded: it holds the types in the engine's cache.
 */
[[nodiscard]] std::unique_ptr<QQmlComponent> loadMainWindowTypesAhead(QQmlEngine &engine);

} // namespace zarno
