#include <QGuiApplication>

#include <gtest/gtest.h>

// GoogleTest on a GUI application: windows, the QML engine and dialogs need QGuiApplication.
int main(int argc, char **argv)
{
    // Test discovery runs the executable at build time, outside the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
