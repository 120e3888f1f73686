/*
 * Drives HostServices the way a script would, with a service name, an argument map and a pair of
 * script callbacks for success and failure. The callbacks write into a script object, and the
 * tests run the event loop until that object reports an answer, since answers come after the call
 * has returned. Dialog tests stand in for the user: they find the dialog among the host's children
 * by object name, read or set its properties, then accept or reject it. Files are written to a
 * temporary folder that lasts for one test. The dialog options are also tested alone, without an
 * engine or window.
 */
#include "host/dialogoptions.h"
#include "host/hostservices.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using zarno::HostServices;

namespace {

/// What one call of a service delivered: the result, the error, or nothing yet.
struct Outcome {
    // Script object that the callbacks fill in later. Copies of a QJSValue refer to the same
    // object, so an Outcome returned by value still sees the answer arrive.
    QJSValue record;

    [[nodiscard]] bool arrived() const
    {
        // Before an answer the property is undefined, which converts to false.
        return record.property(u"done"_s).toBool();
    }
    [[nodiscard]] QJSValue result() const
    {
        return record.property(u"result"_s);
    }
    // Check failed() first: without an error the property is undefined, and its text is
    // "undefined" rather than empty.
    [[nodiscard]] QString error() const
    {
        return record.property(u"error"_s).toString();
    }
    [[nodiscard]] bool failed() const
    {
        // Tests for the property's presence, so an empty error message would still count as a
        // failure.
        return record.hasOwnProperty(u"error"_s);
    }
};

class HostServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_files.isValid());
        m_host.attach(&m_engine);
        // The Qt Quick dialogs need a window to open in.
        m_window.resize(640, 480);
        m_window.show();
    }

    Outcome call(HostServices &host, const QString &service, const QVariantMap &arguments)
    {
        Outcome outcome{m_engine.newObject()};
        // The outer function binds the record and returns both callbacks: index 0 for success,
        // index 1 for failure. Each sets done last, so the value is in place once arrived() is
        // true.
        const QJSValue callbacks = m_engine.evaluate(u"(function (record) { return [function (value) { record.result = value; record.done = true },"
                                                     " function (message) { record.error = message; record.done = true }] })"_s);
        const QJSValue pair = QJSValue(callbacks).call({outcome.record});
        host.call(service, arguments, pair.property(0), pair.property(1));
        return outcome;
    }

    Outcome call(const QString &service, const QVariantMap &arguments)
    {
        return call(m_host, service, arguments);
    }

    // Processes events while waiting, which lets the answer be delivered; returns false if the
    // default timeout runs out first.
    static bool waitFor(const Outcome &outcome)
    {
        return QTest::qWaitFor([&outcome] {
            return outcome.arrived();
        });
    }

    // Waits for a dialog to appear and returns null on timeout, so callers assert on it before
    // use. It takes whichever child has the name, which is not enough when a second dialog follows
    // the first.
    QObject *openDialog()
    {
        QObject *dialog = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            dialog = m_host.findChild<QObject *>(u"hostDialog"_s);
            return dialog != nullptr;
        });
        return opened ? dialog : nullptr;
    }

    QString writeFile(const QString &name, const QByteArray &content)
    {
        QString path = m_files.filePath(name);
        QFile file(path);
        // A fatal assertion needs a function returning void, so this one only records the failure.
        // The file is closed on return, before a caller hands the path to the host.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir m_files;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    // Declared last, so the host is destroyed before the engine and the window it was used with.
    HostServices m_host{HostServices::Presence::Desktop};
};

TEST_F(HostServicesTest, MarkerExistsOnlyInsideTheDesktopHost)
{
    EXPECT_TRUE(m_host.insideDesktopHost());
    EXPECT_FALSE(HostServices(HostServices::Presence::Absent).insideDesktopHost());
}

TEST_F(HostServicesTest, EveryOtherRequestIsRefusedLater)
{
    // The lower-case "readtextfile" shows that service names are matched with their case.
    for (const QString &service : {u"writeFile"_s, u"removeFile"_s, u"setTitle"_s, u"openUrl"_s, u"readtextfile"_s, QString()}) {
        SCOPED_TRACE(service.toStdString());
        const Outcome outcome = call(service, {{u"path"_s, m_files.path()}});
        EXPECT_FALSE(outcome.arrived()) << "the answer must come after the call returned";
        ASSERT_TRUE(waitFor(outcome));
        ASSERT_TRUE(outcome.failed());
        EXPECT_TRUE(outcome.error().contains(u"is not permitted"_s)) << outcome.error().toStdString();
    }
}

TEST_F(HostServicesTest, WithoutTheHostEveryServiceIsRefused)
{
    HostServices absent(HostServices::Presence::Absent);
    // The engine is attached and the file exists, so the host's absence is the one reason left for
    // a refusal.
    absent.attach(&m_engine);
    const Outcome outcome = call(absent, u"readTextFile"_s, {{u"path"_s, writeFile(u"a.mbd"_s, "{}")}});
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome.error().contains(u"not permitted"_s));
}

TEST_F(HostServicesTest, ReadsATextFile)
{
    const QByteArray text = "{\n  \"Name\": \"Zoë\"\n}";
    // The file starts with a UTF-8 byte order mark, which the expected text lacks: the service
    // must strip it. The "ë" checks decoding beyond ASCII.
    const Outcome outcome = call(u"readTextFile"_s, {{u"path"_s, writeFile(u"build.mbd"_s, "\xEF\xBB\xBF" + text)}});
    EXPECT_FALSE(outcome.arrived());
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_FALSE(outcome.failed()) << outcome.error().toStdString();
    EXPECT_EQ(outcome.result().toString(), QString::fromUtf8(text));
}

TEST_F(HostServicesTest, ReadingTextFailsClearly)
{
    // In "caf\xE9" the last byte opens a UTF-8 sequence that never continues. The binary case
    // passes its length, 4, because the zero byte would otherwise end the content after "PK".
    const struct {
        const char *name;
        QString path;
        QString reason;
    } cases[] = {
        {"not UTF-8", writeFile(u"latin1.mbd"_s, "caf\xE9"), u"is not a text file"_s},
        {"binary", writeFile(u"binary.mbd"_s, QByteArray("PK\0\3", 4)), u"is not a text file"_s},
        {"missing", m_files.filePath(u"missing.mbd"_s), u"is not a file"_s},
        {"directory", m_files.path(), u"is not a file"_s},
        {"no path", QString(), u"No path"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = call(u"readTextFile"_s, {{u"path"_s, c.path}});
        ASSERT_TRUE(waitFor(outcome));
        ASSERT_TRUE(outcome.failed());
        EXPECT_TRUE(outcome.error().contains(c.reason)) << outcome.error().toStdString();
    }
}

TEST_F(HostServicesTest, ReadsAFileAsBytes)
{
    // The explicit length keeps the leading zero byte from making the array empty.
    const QByteArray bytes("\0\1\2\xFF", 4);
    const Outcome outcome = call(u"readFile"_s, {{u"path"_s, writeFile(u"bytes.bin"_s, bytes)}});
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_FALSE(outcome.failed()) << outcome.error().toStdString();
    EXPECT_EQ(outcome.result().toVariant().typeId(), QMetaType::QByteArray) << "an ArrayBuffer in the script";
    EXPECT_EQ(outcome.result().toVariant().toByteArray(), bytes);
}

TEST_F(HostServicesTest, CancelledOpenDialogYieldsNothing)
{
    const Outcome outcome = call(u"openDialog"_s,
        {{u"title"_s, u"Open MBD File"_s}, {u"multiple"_s, false},
            {u"filters"_s, QVariantList{QVariantMap{{u"name"_s, u"Mids"_s}, {u"extensions"_s, QStringList{u"mbd"_s}}}}}});
    QObject *dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("title").toString(), u"Open MBD File"_s);
    // The name and the extension "mbd" are joined into the pattern "Mids (*.mbd)".
    EXPECT_EQ(dialog->property("nameFilters").toStringList(), QStringList{u"Mids (*.mbd)"_s});
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_FALSE(outcome.failed());
    // Cancelling is a success with a null result, not an error.
    EXPECT_TRUE(outcome.result().isNull());
}

TEST_F(HostServicesTest, OpenDialogAnswersTheChosenPath)
{
    const QString path = writeFile(u"chosen.mbd"_s, "{}");
    const Outcome outcome = call(u"openDialog"_s, {{u"defaultPath"_s, path}});
    QObject *dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(path));
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_FALSE(outcome.failed()) << outcome.error().toStdString();
    // The dialog holds a file URL, but the script gets the plain local path.
    EXPECT_EQ(outcome.result().toString(), path);
}

TEST_F(HostServicesTest, OneDialogAtATime)
{
    const Outcome first = call(u"openDialog"_s, {});
    QObject *dialog = openDialog();
    ASSERT_TRUE(dialog);
    // A save request is refused while an open dialog is showing, so the limit spans both services.
    // The first dialog must survive the refusal and still answer.
    const Outcome second = call(u"saveTextFile"_s, {{u"text"_s, u"x"_s}});
    EXPECT_FALSE(second.arrived());
    ASSERT_TRUE(waitFor(second));
    EXPECT_TRUE(second.error().contains(u"Another dialog"_s));
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(waitFor(first));
    EXPECT_TRUE(first.result().isNull());
}

TEST_F(HostServicesTest, MalformedDialogOptionsAreRefused)
{
    // Wrong types, an extension whose ")" would close the pattern early and add a second one, and
    // a filter without extensions.
    const QVariantMap cases[] = {
        {{u"multiple"_s, u"yes"_s}},
        {{u"title"_s, 3}},
        {{u"filters"_s, QVariantList{QVariantMap{{u"name"_s, u"Mids"_s}, {u"extensions"_s, QStringList{u"mbd) (*"_s}}}}}},
        {{u"filters"_s, QVariantList{QVariantMap{{u"name"_s, u"Mids"_s}}}}},
    };
    for (const QVariantMap &arguments : cases) {
        const Outcome outcome = call(u"openDialog"_s, arguments);
        ASSERT_TRUE(waitFor(outcome));
        EXPECT_TRUE(outcome.failed());
    }
    // Each refusal has arrived by now, so no dialog can still be on its way.
    EXPECT_EQ(m_host.findChild<QObject *>(u"hostDialog"_s), nullptr);
}

TEST(DialogOptionsTest, BuildsTheDialogsFilters)
{
    QString error;
    // An unknown key is ignored rather than refused, and the extension "*" becomes "*", not "*.*".
    const std::optional<zarno::DialogOptions> options
        = zarno::DialogOptions::fromArguments({{u"filters"_s,
                                                   QVariantList{QVariantMap{{u"name"_s, u"Mids"_s}, {u"extensions"_s, QStringList{u"mbd"_s, u"mxd"_s}}},
                                                       QVariantMap{{u"name"_s, u"All"_s}, {u"extensions"_s, QStringList{u"*"_s}}}}},
                                                  {u"directory"_s, true}, {u"recursive"_s, true}, {u"unknown"_s, 1}},
            &error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_TRUE(options->directory);
    EXPECT_EQ(options->nameFilters(), (QStringList{u"Mids (*.mbd *.mxd)"_s, u"All (*)"_s}));
}

TEST_F(HostServicesTest, SavesTheExportedTextAndAsksBeforeReplacing)
{
    const QString path = m_files.filePath(u"Zarno.mbd"_s);
    const QVariantMap arguments{{u"defaultPath"_s, path}, {u"text"_s, u"{\n  \"Class\": \"Class_Blaster\"\n}"_s}};

    Outcome outcome = call(u"saveTextFile"_s, arguments);
    QObject *dialog = openDialog();
    ASSERT_TRUE(dialog);
    // The default path is already selected, so accepting at once saves there.
    EXPECT_EQ(dialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(path));
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(waitFor(outcome));
    ASSERT_FALSE(outcome.failed()) << outcome.error().toStdString();
    EXPECT_EQ(outcome.result().toString(), path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), arguments.value(u"text"_s).toString().toUtf8());
    // Closed so that the same QFile can be reopened to read what the host leaves on disk next.
    saved.close();

    // The file exists now: refusing to replace it keeps it and yields nothing.
    outcome = call(u"saveTextFile"_s, {{u"defaultPath"_s, path}, {u"text"_s, u"other"_s}});
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog, "accept");
    QObject *question = nullptr;
    // The accepted file dialog may still be a child under the same name. The question is
    // recognised by being another object with a "buttons" property.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        question = m_host.findChild<QObject *>(u"hostDialog"_s);
        return question && question != dialog && question->metaObject()->indexOfProperty("buttons") >= 0;
    }));
    EXPECT_TRUE(question->property("text").toString().contains(u"Zarno.mbd already exists"_s));
    QMetaObject::invokeMethod(question, "reject");
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome.result().isNull());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Still the first text, not "other", so nothing was written before the question was answered.
    EXPECT_EQ(saved.readAll(), arguments.value(u"text"_s).toString().toUtf8());
    saved.close();

    // Agreeing replaces it.
    outcome = call(u"saveTextFile"_s, {{u"defaultPath"_s, path}, {u"text"_s, u"other"_s}});
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        question = m_host.findChild<QObject *>(u"hostDialog"_s);
        return question && question != dialog && question->metaObject()->indexOfProperty("buttons") >= 0;
    }));
    QMetaObject::invokeMethod(question, "accept");
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_EQ(outcome.result().toString(), path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "other");
}

} // namespace
