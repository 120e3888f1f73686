#include "hostfiledialog.h"

#include "host/hostservices.h"

#include <QQuickWindow>
#include <QTest>
#include <QUrl>

namespace HostFileDialog {

QObject *waitForOpen(const zarno::HostServices &host, int timeout)
{
    QObject *dialog = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            dialog = host.findChild<QObject *>(QStringLiteral("hostDialog"));
            return dialog != nullptr;
        },
        timeout);
    return opened ? dialog : nullptr;
}

void choose(const QQuickWindow &window, QObject &dialog, const QString &path)
{
    const QUrl file = QUrl::fromLocalFile(path);
    // Qt's own dialog accepts the file it has selected, not the one set on the dialog it stands in for.
    const QList<QObject *> objects = window.findChildren<QObject *>();
    for (QObject *object : objects) {
        if (object->inherits("QQuickFileDialogImpl"))
            object->setProperty("selectedFile", file);
    }
    dialog.setProperty("selectedFile", file);
    QMetaObject::invokeMethod(&dialog, "accept");
}

} // namespace HostFileDialog
