// Builds shared as players share them, driven as a user drives the window: "Copy Build Text" and
// "Copy Data Chunk" of the build text dialog through the accessibility tree, a file dropped on the
// window, Ctrl+V, and the import report of a file with problems.

#include "accessibledriver.h"
#include "plannerwindowtest.h"

#include "buildfile/datachunk.h"
#include "buildtext/buildsheet.h"
#include "buildtext/buildtextform.h"
#include "character/powerassignment.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

#include <QCoroTask>

#include <gtest/gtest.h>

// Moves builds through the clipboard and by file drop in the real planner window and checks both
// what the user sees and what the store holds. Exports start from an imported sample, press the
// dialog's buttons and compare the clipboard with the store's own text. Imports send a drop or
// Ctrl+V and then wait, because the build fills in only after the event has returned. The fixture
// supplies the window and the store, and its helpers read the outcome as the last notification and
// the number of placed powers. The plugin import links the static QML module into the test
// program.
Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// The tests that import this file expect 24 placed powers from it.
const QString sample = QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd");

class BuildSharingTest : public PlannerWindowTest
{
protected:
    /// The last notification as "kind: message", or nothing.
    [[nodiscard]] QString lastToast() const
    {
        NotificationService *service = m_store->notifications();
        // With no notification the result is an empty string, which equals none of the expected
        // messages, so a wait on lastToast() simply goes on.
        if (service->rowCount() == 0)
            return {};
        const QModelIndex last = service->index(service->rowCount() - 1);
        const auto kind = service->data(last, NotificationService::KindRole).value<zarno::NotificationKind>();
        // The enum key is lower-cased to give texts such as "positive: Build text copied to the
        // clipboard".
        const QString kindName = QString::fromLatin1(QMetaEnum::fromType<zarno::NotificationKind>().valueToKey(int(kind))).toLower();
        return kindName + u": "_s + service->data(last, NotificationService::MessageRole).toString();
    }

    // Counts the filled positions of buildSlots() only; inherent powers are held in a separate
    // list and do not add to the number.
    [[nodiscard]] int placedPowers() const
    {
        int placed = 0;
        for (const BuildSlotEntry *position : *m_store->buildSlots())
            placed += isEmptyPosition(position) ? 0 : 1;
        return placed;
    }

    /// Drops @p data on the middle of the window, as a drag from another program ends.
    void drop(QMimeData &data)
    {
        const QPoint middle(m_window->width() / 2, m_window->height() / 2);
        // The enter event has to come first: Qt Quick passes a drop to the areas that the drag has
        // entered. sendEvent() delivers at once, so events on the stack are enough, and @p data
        // need only live until this returns.
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &enter);
        QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &dropped);
    }

    /// The window as shown, into screenshots/ of the build folder beside those of the screenshot test.
    void saveScreenshot(const QString &name)
    {
        // Gives the window time to draw its latest state before it is grabbed.
        QTest::qWait(300);
        const QImage image = m_window->grabWindow();
        const QDir directory(QStringLiteral(ZARNO_SCREENSHOT_DIR));
        directory.mkpath(u"."_s);
        EXPECT_TRUE(image.save(directory.filePath(name + u".png"_s)));
    }
};

TEST_F(BuildSharingTest, CopyBuildTextPutsTheChosenFormOnTheClipboard)
{
    // Waits for the whole import, so the dialog and the sheet below work on a complete build.
    ASSERT_TRUE(QCoro::waitFor(m_store->mbdImporter().importFile(QUrl::fromLocalFile(sample))).report);
    AccessibleDriver driver(m_window);
    ASSERT_TRUE(driver.press(u"Open Build"_s, QAccessible::Button));
    ASSERT_TRUE(QTest::qWaitFor([&driver] {
        return driver.exists(u"Copy Build Text"_s, QAccessible::Button);
    }));
    QObject *fileType = driver.object(u"File Type"_s, QAccessible::ComboBox);
    ASSERT_TRUE(fileType);
    // Made once, since only the file type changes in the loop; the copied text is compared with
    // what this sheet gives in the same form.
    const BuildSheet sheet = makeBuildSheet(m_store->selection(), m_store->build(), m_store->catalogue());

    struct Case {
        QString fileType;
        QString startsWith;
    };
    const Case cases[] = {
        {u"Forum (BBCode)"_s, u"[b][u]Level 50 Technology Scrapper (Hero)[/u][/b]\n"_s},
        {u"Markdown"_s, u"# Level 50 Technology Scrapper (Hero)\n"_s},
        {u"Plain Text"_s, u"Level 50 Technology Scrapper (Hero)\n====="_s},
        {u"MBD 3.5.5.7"_s, u"{\n  \"BuiltWith\""_s},
        {u"Data Chunk"_s, u"|MBD;"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fileType.toStdString());
        // Stays -1 when no option has the label, and the assertion below then stops the test
        // before a wrong row is chosen.
        int index = -1;
        for (int row = 0; row < m_store->fileTypeOptions()->size(); ++row) {
            if (m_store->fileTypeOptions()->at(row)->label() == c.fileType)
                index = row;
        }
        ASSERT_GE(index, 0);
        // As the select's popup does when the user picks a row.
        fileType->setProperty("currentIndex", index);
        // Setting the index from code does not raise a ComboBox's activated(), so it is raised by
        // hand, after the index, for handlers that read the current row.
        QMetaObject::invokeMethod(fileType, "activated", Q_ARG(int, index));
        // Emptied for each form, so the text of the form before cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        if (const std::optional<BuildTextForm> form = buildTextFormNamed(c.fileType))
            saveScreenshot(u"build-text-"_s + buildTextFormKey(*form));

        ASSERT_TRUE(driver.press(u"Copy Build Text"_s, QAccessible::Button));
        // Read straight after the press, without waiting: the copy has to be done by the time the
        // press action returns.
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith(c.startsWith)) << copied.left(200).toStdString();
        EXPECT_EQ(lastToast(), u"positive: Build text copied to the clipboard"_s);
        // File types that are no BuildTextForm are checked by their opening characters alone.
        if (const std::optional<BuildTextForm> form = buildTextFormNamed(c.fileType)) {
            EXPECT_EQ(copied, writeBuildText(*form, sheet));
        }
    }
}

TEST_F(BuildSharingTest, ADroppedSampleFileFillsTheBuildCard)
{
    // Starts from nothing, so that the 24 powers awaited below can only come from the drop.
    ASSERT_EQ(placedPowers(), 0);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(sample)});
    drop(data);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return placedPowers() == 24;
        },
        30000));
    AccessibleDriver driver(m_window);
    QStringList shown;
    // The rows are read once, after the import has placed its powers; a label counts as shown when
    // a visible static text has exactly that name.
    for (const QVariant &control : driver.controls(QAccessible::StaticText))
        shown.append(control.toMap().value(u"name"_s).toString());
    for (const BuildSlotEntry *position : *m_store->buildSlots())
        EXPECT_TRUE(shown.contains(position->power()->label())) << "no row shows " << position->power()->label().toStdString();
}

TEST_F(BuildSharingTest, CtrlVWithoutABuildOnTheClipboardSaysSo)
{
    QGuiApplication::clipboard()->setText(u"Shopping list: eggs, milk"_s);
    QTest::keyClick(m_window, Qt::Key_V, Qt::ControlModifier);
    // The paste answers later, so the notification is awaited first; only then does a count of 0
    // show that the text changed nothing.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return lastToast() == u"negative: The clipboard holds no build"_s;
        },
        30000));
    EXPECT_EQ(placedPowers(), 0);
}

TEST_F(BuildSharingTest, CtrlVImportsTheGamesBuildTextOnTheClipboard)
{
    // Two "Level" lines make two placed powers. The indented line belongs to the power above it,
    // so Smite gets one enhancement and Deflection none.
    QGuiApplication::clipboard()->setText(u"Clip: Level 50 Science Class_Scrapper\n\nCharacter Profile:\n------------------\n"
                                          "Level 1: Scrapper_Melee Dark_Melee Smite\n\tCrafted_Hecatomb_A (50)\n"
                                          "Level 1: Scrapper_Defense Shield_Defense Deflection\n------------------\n"_s);
    QTest::keyClick(m_window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return placedPowers() == 2;
        },
        30000))
        << lastToast().toStdString();
    EXPECT_EQ(m_store->archetypeModel()->value(), u"scrapper"_s);
    // Position 0 holds Smite, the first power in the text, and its first slot the enhancement
    // listed under it.
    EXPECT_EQ(m_store->buildSlots()->at(0)->enhancementSlots()->at(0)->boost()->value(), u"Crafted_Hecatomb_A"_s);
}

TEST_F(BuildSharingTest, CopyDataChunkPutsTheBuildAsAChunkOnTheClipboard)
{
    ASSERT_TRUE(QCoro::waitFor(m_store->mbdImporter().importFile(QUrl::fromLocalFile(sample))).report);
    AccessibleDriver driver(m_window);
    ASSERT_TRUE(driver.press(u"Open Build"_s, QAccessible::Button));
    ASSERT_TRUE(QTest::qWaitFor([&driver] {
        return driver.exists(u"Copy Data Chunk"_s, QAccessible::Button);
    }));
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(driver.press(u"Copy Data Chunk"_s, QAccessible::Button));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(u"|MBD;"_s)) << copied.left(100).toStdString();
    // Decodes the chunk again, so the test covers the content and not just the "|MBD;" at its
    // start.
    const DataChunkRead read = readDataChunk(copied);
    ASSERT_TRUE(read.json) << read.error.toStdString();
    // Compared as parsed documents, so that spacing and the order of keys make no difference.
    EXPECT_EQ(QJsonDocument::fromJson(*read.json), QJsonDocument::fromJson(m_store->mbdText().toUtf8()));
    EXPECT_EQ(lastToast(), u"positive: Data chunk copied to the clipboard"_s);
}

TEST_F(BuildSharingTest, CtrlVImportsADataChunkInsideAForumPost)
{
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The chunk is made from the file's own bytes and set between ordinary sentences and forum
    // tags, so the import has to find it within the text.
    QGuiApplication::clipboard()->setText(
        u"Here is my Dark/Shield, copy the chunk into a planner:\n[spoiler=Build]\n"_s + writeDataChunk(file.readAll()) + u"[/spoiler]\nHave fun!\n"_s);
    QTest::keyClick(m_window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            // The same count as when the file itself is dropped on the window.
            return placedPowers() == 24;
        },
        30000))
        << lastToast().toStdString();
    EXPECT_EQ(m_store->archetypeModel()->value(), u"scrapper"_s);
}

TEST_F(BuildSharingTest, AFileWithProblemsShowsTheImportReportUntilDismissed)
{
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject build = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray entries = build.value(u"PowerEntries"_s).toArray();
    // Two powers that the catalogue does not know are added behind the real ones, so the import
    // has exactly these to report.
    for (const QString &unknown : {u"Pool.Nothing.Nope"_s, u"Epic.Nothing.Else"_s})
        entries.append(QJsonObject{{u"PowerName"_s, unknown}, {u"Level"_s, 49}});
    // toArray() gave a copy; the longer array has to be put back for the file to contain the new
    // entries.
    build.insert(u"PowerEntries"_s, entries);
    // Deletes its folder when the test ends, so it is declared here, where it outlives the import
    // of the file.
    QTemporaryDir directory;
    const QString path = directory.filePath(u"with problems.mbd"_s);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(QJsonDocument(build).toJson());
    // Closing writes out what is still buffered, before the drop makes the planner read the file.
    written.close();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    drop(data);
    AccessibleDriver driver(m_window);
    ASSERT_TRUE(QTest::qWaitFor(
        [&driver] {
            return driver.exists(u"Import Report"_s, QAccessible::Dialog);
        },
        30000))
        << lastToast().toStdString();
    const QStringList expected{u"Unknown Power Pool.Nothing.Nope"_s, u"Unknown Power Epic.Nothing.Else"_s};
    for (const QString &entry : expected) {
        // The dialog can appear before its list rows do, so each row is awaited in its turn.
        EXPECT_TRUE(QTest::qWaitFor([&driver, &entry] {
            return driver.exists(entry, QAccessible::ListItem);
        })) << entry.toStdString();
    }
    // The unknown entries are left out without costing the others: 26 or more entries in the file,
    // still 24 placed powers.
    EXPECT_EQ(placedPowers(), 24);

    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(driver.press(u"Copy Report"_s, QAccessible::Button));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, m_store->importReport()->text());
    // The line break after the entry makes sure that it ends its line in the report.
    for (const QString &entry : expected)
        EXPECT_TRUE(copied.contains(entry + u'\n')) << copied.toStdString();

    // Closes the dialog only; the report must survive, as the button pressed next has to bring the
    // same entries back.
    ASSERT_TRUE(driver.press(u"CANCEL"_s, QAccessible::Button));
    ASSERT_TRUE(QTest::qWaitFor([&driver] {
        return !driver.exists(u"Import Report"_s, QAccessible::Dialog);
    }));
    ASSERT_TRUE(driver.press(u"Show Import Report"_s, QAccessible::Button));
    ASSERT_TRUE(QTest::qWaitFor([&driver] {
        return driver.exists(u"Import Report"_s, QAccessible::Dialog);
    }));
    EXPECT_TRUE(driver.exists(expected.first(), QAccessible::ListItem));
}

} // namespace
