#pragma once

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QQmlEngine;

namespace zarno {

struct DialogOptions;

/**
 * @brief The few services the desktop host offers the interface, and the host marker.
 *
 * The interface calls call(service, arguments, onResult, onError); it returns at once and one of the
 * two callbacks runs later on the interface's thread. The services:
 *
 * | service          | arguments                                                      | result |
 * |------------------|----------------------------------------------------------------|--------|
 * | "openDialog"     | title, filters [{name, extensions}], multiple, directory, defaultPath, recursive | a path, a list of paths when multiple, null on cancel
 * | | "readTextFile"   | path                                                           | the file's text (UTF-8) | | "readFile"       | path | the file's
 * bytes (ArrayBuffer) | | "saveTextFile"   | defaultPath (a name such as "Zarno.mbd" or a path), filters, text | the saved path, null on cancel; asks before
 * replacing a file |
 *
 * Every other service is refused with an error saying it is not permitted. Outside the desktop host
 * (insideDesktopHost false) every service is refused.
 */
class HostServices : public QObject
{
    Q_OBJECT
    /// The host marker: true when the interface runs inside the desktop host.
    Q_PROPERTY(bool insideDesktopHost READ insideDesktopHost CONSTANT FINAL)

public:
    enum class Presence {
        Absent, /**< the interface runs without the host: no marker, no services */
        Desktop, /**< inside the desktop host */
    };

    /// Files larger than this are refused rather than read into memory.
    static constexpr qint64 maximumFileSize = 64 * 1024 * 1024;

    explicit HostServices(Presence presence, QObject *parent = nullptr);
    ~HostServices() override;

    [[nodiscard]] bool insideDesktopHost() const
    {
        return m_presence == Presence::Desktop;
    }

    /// The engine whose dialogs and values the services create; set before the interface starts.
    void attach(QQmlEngine *engine);

    Q_INVOKABLE void call(const QString &service, const QVariantMap &arguments, const QJSValue &onResult, const QJSValue &onError);

private:
    struct Reply {
        QJSValue onResult;
        QJSValue onError;
    };

    QCoro::Task<> openDialog(DialogOptions options, Reply reply);
    QCoro::Task<> readFile(QString path, bool asText, Reply reply);
    QCoro::Task<> saveTextFile(DialogOptions options, QString text, Reply reply);
    /// A dialog of QtQuick.Dialogs (@p qmlType "FileDialog", ...) with @p properties set, or nullptr with @p error.
    [[nodiscard]] QObject *createDialog(const QString &qmlType, const QVariantMap &properties, QString *error);
    /// Opens @p dialog and waits until the user closes it; true when accepted. Deletes the dialog later.
    QCoro::Task<bool> runDialog(QObject *dialog);

    void resolve(const Reply &reply, const QJSValue &value);
    void reject(const Reply &reply, const QString &message);
    /// Runs reject() from the event loop, so that even a refusal arrives after call() returned.
    void rejectLater(const Reply &reply, const QString &message);

    Presence m_presence;
    QPointer<QQmlEngine> m_engine;
    bool m_dialogOpen = false;
};

} // namespace zarno
