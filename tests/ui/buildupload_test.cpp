// Builds in and out of the build card's toolbar as a user moves them: the buttons pressed through the
// accessibility tree, the host's file dialogs answered by the test.
// Every real build file of the samples, loaded through "Upload Build", must show each placed power's
// label and, for every enhancement the import resolved, a slot whose tooltip names it.

#include "accessibledriver.h"
#include "document/buildhistory.h"
#include "host/bundleassets.h"
#include "hostfiledialog.h"
#include "plannerwindowtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

class BuildUploadTest : public PlannerWindowTest
{
protected:
    /// Chooses @p path in the host's file @p dialog.
    void choose(QObject *dialog, const QString &path)
    {
        HostFileDialog::choose(*m_window, *dialog, path);
    }

    /// Presses "Upload Build" and picks @p path in the host's open dialog.
    void upload(const QString &path)
    {
        QObject *dialog = pressForDialog(u"Upload Build"_s);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->property("title").toString(), u"Open MBD File"_s);
        choose(dialog, QFileInfo(path).canonicalFilePath());
    }

    QStringList toasts() const
    {
        QStringList messages;
        zarno::NotificationService *service = m_store->notifications();
        for (int row = 0; row < service->rowCount(); ++row)
            messages.append(service->data(service->index(row), zarno::NotificationService::MessageRole).toString());
        return messages;
    }

    /// What the build holds, in a form that changes with every step of an import.
    QString buildState() const
    {
        QString state;
        for (zarno::RecordList<zarno::BuildSlotEntry> *list : {m_store->buildSlots(), m_store->inherentSlots()}) {
            for (zarno::BuildSlotEntry *position : *list) {
                state += position->power()->label() + u'|';
                for (zarno::EnhancementSlot *slot : *position->enhancementSlots())
                    state += slot->boost()->label() + u',';
            }
        }
        return state;
    }

    /// Waits until the import started by upload() has placed something and then stops changing.
    bool waitForImport(const QString &before)
    {
        QString last = buildState();
        int quietTurns = 0;
        return QTest::qWaitFor(
            [&] {
                const QString now = buildState();
                quietTurns = now == last ? quietTurns + 1 : 0;
                last = now;
                return now != before && quietTurns >= 20;
            },
            30000);
    }
};

TEST_F(BuildUploadTest, EverySampleShowsItsPowersAndEnhancements)
{
    const QDir samples(QStringLiteral(ZARNO_SAMPLES_DIR));
    const QStringList files = samples.entryList({u"*.mbd"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no samples in " ZARNO_SAMPLES_DIR;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        m_store->emptyBuild();
        const QString before = buildState();
        upload(samples.filePath(name));
        ASSERT_TRUE(waitForImport(before));

        AccessibleDriver driver(m_window);
        QSet<QString> labels;
        const QVariantList texts = driver.controls(QAccessible::StaticText);
        for (const QVariant &control : texts)
            labels.insert(control.toMap().value(u"name"_s).toString());
        QStringList slotTooltips;
        const QVariantList buttons = driver.controls(QAccessible::Button);
        for (const QVariant &control : buttons) {
            const QVariantMap map = control.toMap();
            if (map.value(u"name"_s).toString().contains(u" Enhancement Slot "_s))
                slotTooltips.append(map.value(u"description"_s).toString());
        }

        int powers = 0;
        int enhancements = 0;
        for (zarno::RecordList<zarno::BuildSlotEntry> *list : {m_store->buildSlots(), m_store->inherentSlots()}) {
            for (zarno::BuildSlotEntry *position : *list) {
                const QString label = position->power()->label();
                if (label.isEmpty())
                    continue;
                ++powers;
                EXPECT_TRUE(labels.contains(label)) << "no row shows " << label.toStdString();
                for (zarno::EnhancementSlot *slot : *position->enhancementSlots()) {
                    const QString boost = slot->boost()->label();
                    if (boost.isEmpty())
                        continue;
                    ++enhancements;
                    const bool shown = std::any_of(slotTooltips.cbegin(), slotTooltips.cend(), [&](const QString &tooltip) {
                        return tooltip.endsWith(u" - "_s + boost);
                    });
                    EXPECT_TRUE(shown) << "no slot names " << boost.toStdString() << " of " << label.toStdString();
                }
            }
        }
        // Real builds fill the build positions and slot most powers.
        EXPECT_GT(powers, 24) << "placed powers";
        EXPECT_GT(enhancements, 24) << "placed enhancements";
    }
}

TEST_F(BuildUploadTest, ExportSavesTheBuildText)
{
    const QString before = buildState();
    upload(QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd"));
    ASSERT_TRUE(waitForImport(before));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    QObject *dialog = pressForDialog(u"Export Build"_s);
    ASSERT_TRUE(dialog);
    // The build opened from a file proposes that file.
    EXPECT_EQ(QFileInfo(dialog->property("selectedFile").toUrl().toLocalFile()).fileName(), u"Scrapper - Dark-Shield.mbd"_s);
    const QString path = folder.filePath(u"Zarno.mbd"_s);
    choose(dialog, path);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QFileInfo::exists(path);
    }));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), m_store->mbdText());
    EXPECT_TRUE(m_store->mbdText().contains(u"\"Class\": \"Class_Scrapper\""_s));
}

TEST_F(BuildUploadTest, AFailedExportShowsTheReasonAndKeepsTheBuildUnsaved)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    m_store->addAccolade(m_store->catalogue().accolades.powers()->first());
    ASSERT_TRUE(m_store->history()->modified());
    QObject *dialog = pressForDialog(u"Export Build"_s);
    ASSERT_TRUE(dialog);
    const QString path = folder.filePath(u"missing folder/Zarno.mbd"_s);
    choose(dialog, path);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QStringList messages = toasts();
        return std::any_of(messages.cbegin(), messages.cend(), [&](const QString &message) {
            return message.startsWith(u"Build not saved: "_s) && message.contains(path);
        });
    }));
    EXPECT_TRUE(m_store->history()->modified());
    EXPECT_EQ(m_store->buildName(), u"New Build"_s);
}

} // namespace
