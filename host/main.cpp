#include "appstate/plannerstore.h"
#include "appstate/recentbuilds.h"
#include "appstate/sessionkeeper.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "data/embeddedpack.h"
#include "host/bundleassets.h"
#include "host/hostservices.h"
#include "host/startupbuildfile.h"
#include "ui/frame/plannerengine.h"
#include "ui/frame/qmlregistration.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlError>
#include <QSettings>
#include <QWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

// The program cannot start: the report with its cause goes to the error stream, no dialog is shown.
[[noreturn]] void failStart(const QString &cause)
{
    std::fputs(qPrintable(u"zarno-planner: fatal: %1\n"_s.arg(cause)), stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    // Decompressing the fonts overlaps the start of the application and its platform.
    const zarno::Bundle &bundle = zarno::embeddedBundle();
    QFuture<std::optional<QByteArray>> fonts = zarno::readBundleFonts(bundle);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"ZarnoPlanner"_s);
    QGuiApplication::setApplicationDisplayName(u"Zarno Planner"_s);
    QGuiApplication::setApplicationVersion(u"0.0.1"_s);
    QGuiApplication::setDesktopFileName(u"zarno-planner"_s);

    if (!bundle.isValid())
        failStart(u"the carried bundle is damaged"_s);

    zarno::DataSource dataSource(bundle);
    zarno::PlannerStore store(dataSource);
    zarno::HostServices host(zarno::HostServices::Presence::Desktop);
    zarno::installPlannerInstances(&store, &host);
    zarno::RecentBuilds recentBuilds(std::make_unique<QSettings>(QSettings::UserScope, u"ZarnoPlanner"_s, u"ZarnoPlanner"_s));
    store.setRecentBuilds(&recentBuilds);
    QObject::connect(&store, &zarno::PlannerStore::buildFileUsed, &recentBuilds, &zarno::RecentBuilds::add);
    zarno::SessionKeeper session(store, zarno::SessionKeeper::defaultFolder());
    if (const QUrl buildFile = zarno::startupBuildFile(QGuiApplication::arguments()); !buildFile.isEmpty()) {
        zarno::importAfterStartupLoad(store, buildFile);
        session.startKeeping();
    } else {
        session.restoreAfterStartUpLoad();
    }

    // Declared after everything its window uses, so that it goes first.
    QQmlApplicationEngine engine;
    zarno::setUpPlannerEngine(engine, bundle, host);
    // The window's types load, and the start-up load's reads begin, while the fonts are registered.
    const std::unique_ptr<QQmlComponent> typesAhead = zarno::loadMainWindowTypesAhead(engine);
    // The setup view starts the load once the window is built; its reads need not wait for that.
    store.loadSequence().readAhead();
    if (!zarno::registerBundleFonts(fonts))
        failStart(u"the carried fonts could not be loaded"_s);
    QGuiApplication::setWindowIcon(zarno::applicationIcon(bundle));
    QFont font(u"Roboto"_s);
    font.setPixelSize(14);
    QGuiApplication::setFont(font);

    QList<QQmlError> errors;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [&errors](const QList<QQmlError> &warnings) {
        errors.append(warnings);
    });
    engine.load(zarno::mainWindowUrl());
    if (engine.rootObjects().isEmpty() || !qobject_cast<QWindow *>(engine.rootObjects().constFirst())) {
        QStringList causes;
        for (const QQmlError &error : std::as_const(errors))
            causes.append(error.toString());
        failStart(u"the main window could not be created: %1"_s.arg(causes.join(u"; "_s)));
    }

    return QGuiApplication::exec();
}
