#include "ui/frame/plannerengine.h"

#include "host/bundleimageprovider.h"
#include "host/hostservices.h"

#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

void setUpPlannerEngine(QQmlEngine &engine, const Bundle &bundle, HostServices &host)
{
    // Qt 6.4: the default import path does not yet include the module resource prefix pinned in ui/CMakeLists.txt.
    engine.addImportPath(u"qrc:/qt/qml"_s);
    engine.addImageProvider(BundleImageProvider::providerId.toString(), new BundleImageProvider(bundle));
    host.attach(&engine);
}

QUrl mainWindowUrl()
{
    // Qt 6.4: QQmlApplicationEngine::loadFromModule() arrives in 6.5; the module's files are in qrc.
    return QUrl(u"qrc:/qt/qml/Zarno/frame/Main.qml"_s);
}

std::unique_ptr<QQmlComponent> loadMainWindowTypesAhead(QQmlEngine &engine)
{
    // Most of that time goes to loading and registering Qt's own QML plug-ins, which the GUI thread
    // would otherwise wait for. Errors show when the window itself is loaded.
    auto component = std::make_unique<QQmlComponent>(&engine);
    component->loadUrl(mainWindowUrl(), QQmlComponent::Asynchronous);
    return component;
}

} // namespace zarno
