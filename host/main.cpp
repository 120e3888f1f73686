#include "build/plannerstore.h"
#include "catalogue/datasource.h"
#include "data/embeddedpack.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"ZarnoPlanner"_s);
    QGuiApplication::setApplicationDisplayName(u"Zarno Planner"_s);
    QGuiApplication::setApplicationVersion(u"0.0.1"_s);

    zarno::DataSource dataSource(zarno::embeddedBundle());
    zarno::PlannerStore store(dataSource);
    store.fetchBuildLevels();

    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\n"
                                      "Window { objectName: \"main\"; title: \"Zarno Planner\";"
                                      " width: 800; height: 600; visible: true; color: \"#121212\" }\n"));
    if (engine.rootObjects().isEmpty())
        qFatal("The main window could not be created");
    return QGuiApplication::exec();
}
