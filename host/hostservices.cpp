/*
 * Answers service requests from the interface. call() checks the host marker and the service name,
 * then starts a coroutine whose outcome reaches the script through resolve() or reject(). The two
 * dialog services build a QtQuick dialog in createDialog() and wait for it in runDialog(); reading
 * a file happens on a pool thread instead. m_dialogOpen keeps the dialogs to one at a time. Since
 * the service object or a dialog may be destroyed during a wait, QPointers are checked after it.
 */
#include "host/hostservices.h"

#include "host/dialogoptions.h"
#include "host/dialogsession.h"
#include "host/logging.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// Values of QtQuick.Dialogs enumerations, set through QObject properties.
constexpr int fileModeOpenFile = 0;
constexpr int fileModeOpenFiles = 1;
constexpr int fileModeSaveFile = 2;
constexpr int dontConfirmOverwrite = 0x4;
constexpr int buttonYes = 0x00004000;
constexpr int buttonNo = 0x00010000;

struct FileContent {
    QByteArray bytes;
    QString error;
};

// Runs on a pool thread, so a failure travels back in the result and the callbacks are left to the
// interface's thread.
FileContent readWholeFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return {{}, u"%1 is not a file"_s.arg(path)};
    // A file of exactly 64 MiB is still read. The message divides the limit back: 67108864 /
    // 1048576 = 64.
    if (file.size() > HostServices::maximumFileSize)
        return {{}, u"%1 is too large to read (more than %2 MiB)"_s.arg(path).arg(HostServices::maximumFileSize / (qint64(1024) * 1024))};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, u"%1 cannot be read: %2"_s.arg(path, file.errorString())};
    return {file.readAll(), {}};
}

std::optional<QString> decodeText(const QByteArray &bytes)
{
    // A zero byte is valid UTF-8, so the decoder would let it through; here it marks the content
    // as binary. UTF-16 text such as 41 00 is refused this way.
    if (bytes.contains('\0'))
        return std::nullopt;
    // Stateless: a multi-byte sequence cut off at the end counts as an error, not as pending input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the conversion runs on assignment to a QString, so hasError() tells
    // something only after this line, and auto would break it.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QQuickWindow *dialogParentWindow()
{
    if (auto *focused = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow()))
        return focused;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (quickWindow && quickWindow->isVisible())
            return quickWindow;
    }
    return nullptr;
}

// The folder a dialog starts in and the file it proposes, from a default path that may be a bare name.
std::pair<QUrl, QUrl> startLocation(const QString &defaultPath)
{
    if (defaultPath.isEmpty())
        return {};
    const QFileInfo info(defaultPath);
    if (info.isDir())
        return {QUrl::fromLocalFile(info.absoluteFilePath()), {}};
    // A bare "Zarno.mbd" starts in the documents folder, while "builds/a.mbd" keeps its own
    // folder, resolved against the current directory. Both separators are tested on every
    // platform.
    const QString folder
        = defaultPath.contains(u'/') || defaultPath.contains(u'\\') ? info.absolutePath() : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return {QUrl::fromLocalFile(folder), QUrl::fromLocalFile(QDir(folder).filePath(info.fileName()))};
}

} // namespace

HostServices::HostServices(Presence presence, QObject *parent)
    : QObject(parent)
    , m_presence(presence)
{
}

HostServices::~HostServices() = default;

// The engine is not owned. m_engine turns null when the engine is destroyed, which createDialog()
// and the result conversions check for.
void HostServices::attach(QQmlEngine *engine)
{
    m_engine = engine;
}

void HostServices::call(const QString &service, const QVariantMap &arguments, const QJSValue &onResult, const QJSValue &onError)
{
    const Reply reply{onResult, onError};
    if (!insideDesktopHost()) {
        rejectLater(reply, u"The request \"%1\" is not permitted outside the desktop host"_s.arg(service));
        return;
    }
    if (service == u"readTextFile" || service == u"readFile") {
        readFile(arguments.value(u"path"_s).toString(), service == u"readTextFile", reply);
        return;
    }
    if (service == u"openDialog" || service == u"saveTextFile") {
        QString error;
        std::optional<DialogOptions> options = DialogOptions::fromArguments(arguments, &error);
        if (!options)
            rejectLater(reply, error);
        else if (service == u"openDialog")
            openDialog(std::move(*options), reply);
        else
            saveTextFile(std::move(*options), arguments.value(u"text"_s).toString(), reply);
        return;
    }
    rejectLater(reply, u"The request \"%1\" is not permitted"_s.arg(service));
}

// Takes its parameters by value: call() drops the returned task and goes back to the script while
// the coroutine still waits, so references to its arguments would dangle.
QCoro::Task<> HostServices::openDialog(DialogOptions options, Reply reply)
{
    const auto [folder, file] = startLocation(options.defaultPath);
    QVariantMap properties{{u"title"_s, options.title}};
    if (!folder.isEmpty())
        properties.insert(u"currentFolder"_s, folder);
    if (!options.directory) {
        properties.insert(u"fileMode"_s, options.multiple ? fileModeOpenFiles : fileModeOpenFile);
        properties.insert(u"nameFilters"_s, options.nameFilters());
        if (!file.isEmpty())
            properties.insert(u"selectedFile"_s, file);
    }

    QString error;
    QPointer<QObject> dialog = createDialog(options.directory ? u"FolderDialog"_s : u"FileDialog"_s, properties, &error);
    if (!dialog) {
        rejectLater(reply, error);
        co_return;
    }
    QPointer<HostServices> self(this);
    QCoro::Task<bool> choosing = runDialog(dialog);
    const bool accepted = co_await choosing;
    // If the service is destroyed while waiting, its child dialog goes too and the wait ends as a
    // cancel; neither callback runs then.
    if (!self)
        co_return;
    if (!accepted || !dialog) {
        resolve(reply, QJSValue(QJSValue::NullValue));
        co_return;
    }

    // The dialog can still be read here because runDialog() only schedules its deletion.
    QStringList paths;
    if (options.directory) {
        paths.append(dialog->property("selectedFolder").toUrl().toLocalFile());
    } else {
        const auto urls = dialog->property("selectedFiles").value<QList<QUrl>>();
        for (const QUrl &url : urls)
            paths.append(url.toLocalFile());
    }
    // No path counts as a cancel. With multiple set, a single path still goes out as a list;
    // otherwise only the first path is sent.
    if (paths.isEmpty())
        resolve(reply, QJSValue(QJSValue::NullValue));
    else if (options.multiple)
        resolve(reply, m_engine ? m_engine->toScriptValue(paths) : QJSValue());
    else
        resolve(reply, QJSValue(paths.constFirst()));
}

QCoro::Task<> HostServices::readFile(QString path, bool asText, Reply reply)
{
    if (path.isEmpty()) {
        rejectLater(reply, u"No path was given to read"_s);
        co_return;
    }
    QPointer<HostServices> self(this);
    QFuture<FileContent> reading = QtConcurrent::run(readWholeFile, path);
    const FileContent content = co_await reading;
    if (!self)
        co_return;
    // A small file may be read before the await begins, which then goes on at once: the answer
    // still comes from the event loop, after the call has returned.
    QTimer::singleShot(0, this, [this, content, asText, path, reply] {
        // The timer has this object as its context, so a service destroyed before the event loop
        // gets here answers nothing.
        if (!content.error.isEmpty()) {
            reject(reply, content.error);
            return;
        }
        if (!asText) {
            resolve(reply, m_engine ? m_engine->toScriptValue(content.bytes) : QJSValue());
            return;
        }
        const std::optional<QString> text = decodeText(content.bytes);
        if (!text)
            reject(reply, u"%1 is not a text file"_s.arg(path));
        else
            resolve(reply, QJSValue(*text));
    });
}

QCoro::Task<> HostServices::saveTextFile(DialogOptions options, QString text, Reply reply)
{
    const auto [folder, file] = startLocation(options.defaultPath);
    // The replace question is ours on every platform, so the native dialog must not ask it too.
    QVariantMap properties{
        {u"title"_s, options.title}, {u"fileMode"_s, fileModeSaveFile}, {u"nameFilters"_s, options.nameFilters()}, {u"options"_s, dontConfirmOverwrite}};
    if (!folder.isEmpty())
        properties.insert(u"currentFolder"_s, folder);
    if (!file.isEmpty())
        properties.insert(u"selectedFile"_s, file);
    // The dialog adds the suffix to a name typed without one: with a first filter for "mbd",
    // "hero" becomes "hero.mbd". "*" is no suffix. The first filter must have at least one
    // extension, as constFirst() needs an element.
    if (!options.filters.isEmpty() && options.filters.constFirst().extensions.constFirst() != u"*")
        properties.insert(u"defaultSuffix"_s, options.filters.constFirst().extensions.constFirst());

    QString error;
    QPointer<QObject> dialog = createDialog(u"FileDialog"_s, properties, &error);
    if (!dialog) {
        rejectLater(reply, error);
        co_return;
    }
    QPointer<HostServices> self(this);
    QCoro::Task<bool> choosing = runDialog(dialog);
    const bool accepted = co_await choosing;
    if (!self)
        co_return;
    // Copied out now, since the dialog is deleted once the event loop runs again, which it does
    // while the replace question is open.
    const QString path = dialog ? dialog->property("selectedFile").toUrl().toLocalFile() : QString();
    if (!accepted || path.isEmpty()) {
        resolve(reply, QJSValue(QJSValue::NullValue));
        co_return;
    }

    if (QFileInfo::exists(path)) {
        const QVariantMap question{{u"title"_s, options.title}, {u"text"_s, u"%1 already exists. Do you want to replace it?"_s.arg(QFileInfo(path).fileName())},
            {u"buttons"_s, buttonYes | buttonNo}};
        // runDialog() has cleared m_dialogOpen by now, so createDialog() accepts a second dialog.
        QPointer<QObject> confirmation = createDialog(u"MessageDialog"_s, question, &error);
        if (!confirmation) {
            reject(reply, error);
            co_return;
        }
        QCoro::Task<bool> asking = runDialog(confirmation);
        const bool replace = co_await asking;
        if (!self)
            co_return;
        if (!replace) {
            resolve(reply, QJSValue(QJSValue::NullValue));
            co_return;
        }
    }

    // QSaveFile writes to a temporary file and commit() moves it into place, so a failed open,
    // write or commit leaves an existing file as it was.
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(text.toUtf8()) < 0 || !output.commit()) {
        reject(reply, u"%1 cannot be saved: %2"_s.arg(path, output.errorString()));
        co_return;
    }
    resolve(reply, QJSValue(path));
}

QObject *HostServices::createDialog(const QString &qmlType, const QVariantMap &properties, QString *error)
{
    if (!m_engine) {
        *error = u"The host has no user interface to show a dialog in"_s;
        return nullptr;
    }
    // runDialog() sets this flag, not this method, so a caller has to pass the dialog on before it
    // waits for anything else.
    if (m_dialogOpen) {
        *error = u"Another dialog of the host is open"_s;
        return nullptr;
    }
    QQmlComponent component(m_engine);
    component.setData(u"import QtQuick.Dialogs\n%1 {}\n"_s.arg(qmlType).toUtf8(), QUrl());
    QObject *dialog = component.createWithInitialProperties(properties);
    if (!dialog) {
        *error = u"The dialog could not be created: %1"_s.arg(component.errorString());
        return nullptr;
    }
    // Without C++ ownership the JavaScript engine could collect the dialog while it is open; the
    // parent deletes it at the latest together with the service.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(this);
    dialog->setObjectName(u"hostDialog"_s);
    if (QQuickWindow *window = dialogParentWindow())
        dialog->setProperty("parentWindow", QVariant::fromValue(window));
    return dialog;
}

QCoro::Task<bool> HostServices::runDialog(QObject *dialog)
{
    m_dialogOpen = true;
    QPointer<QObject> guard(dialog);
    QPointer<HostServices> self(this);
    auto *session = new DialogSession(dialog);
    // The wait on the signal is set up before open is invoked, so a dialog that closes at once is
    // not missed.
    QCoro::Task<bool> finishing = qCoro(session, &DialogSession::finished);
    QMetaObject::invokeMethod(dialog, "open");
    const bool accepted = co_await finishing;
    // The flag lives in the service, so it is cleared only if that still exists; clearing it
    // before returning lets the caller show a follow-up dialog.
    if (self)
        m_dialogOpen = false;
    // The coroutine may be resumed from inside a signal of the dialog, where deleting it at once
    // would destroy the sender.
    if (guard)
        guard->deleteLater();
    co_return accepted;
}

void HostServices::resolve(const Reply &reply, const QJSValue &value)
{
    if (!reply.onResult.isCallable())
        return;
    const QJSValue outcome = QJSValue(reply.onResult).call({value});
    // call() returns an exception thrown by the handler as an error value, which would otherwise
    // go unnoticed.
    if (outcome.isError())
        qCWarning(uiLog).noquote() << u"A host service result handler failed:"_s << outcome.toString();
}

void HostServices::reject(const Reply &reply, const QString &message)
{
    if (!reply.onError.isCallable())
        return;
    const QJSValue outcome = QJSValue(reply.onError).call({QJSValue(message)});
    if (outcome.isError())
        qCWarning(uiLog).noquote() << u"A host service error handler failed:"_s << outcome.toString();
}

void HostServices::rejectLater(const Reply &reply, const QString &message)
{
    QTimer::singleShot(0, this, [this, reply, message] {
        reject(reply, message);
    });
}

} // namespace zarno
