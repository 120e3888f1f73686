// Every real build file of the samples, loaded through the build card's "Upload Build" as a user
// does: the button pressed through the accessibility tree, the host's open dialog answered with the
// file. The card must then show each placed power's label and, for every enhancement the import
// resolved, a slot whose tooltip names it.

#include "accessibledriver.h"

#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "host/bundleassets.h"
#include "host/hostservices.h"
#include "ui/frame/plannerengine.h"
#include "ui/frame/qmlregistration.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

#include <QCoroTask>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

class BuildUploadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_bundle = zarno::Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE)).release();
        ASSERT_TRUE(s_bundle);
        ASSERT_TRUE(zarno::loadBundleFonts(*s_bundle));
    }

    void SetUp() override
    {
        m_dataSource = std::make_unique<zarno::DataSource>(*s_bundle);
        m_store = std::make_unique<zarno::PlannerStore>(*m_dataSource);
        m_host = std::make_unique<zarno::HostServices>(zarno::HostServices::Presence::Desktop);
        zarno::installPlannerInstances(m_store.get(), m_host.get());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        zarno::setUpPlannerEngine(*m_engine, *s_bundle, *m_host);
        m_engine->load(zarno::mainWindowUrl());
        ASSERT_EQ(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        ASSERT_TRUE(m_window);
        m_window->resize(1280, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        // The shown card lays the build out; the catalogue load then maps the inherent powers.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return m_store->buildSlots()->count() == 24;
        }));
        m_store->setFetchLoadType(1);
        QCoro::Task<> loading = m_store->fetchDatabaseTask();
        QCoro::waitFor(loading);
    }

    void TearDown() override
    {
        m_engine.reset();
        zarno::installPlannerInstances(nullptr, nullptr);
    }

    /// Presses "Upload Build" and picks @p path in the host's open dialog.
    void upload(const QString &path)
    {
        AccessibleDriver driver(m_window);
        ASSERT_TRUE(driver.press(u"Upload Build"_s, QAccessible::Button));
        QObject *dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialog = m_host->findChild<QObject *>(u"hostDialog"_s);
            return dialog != nullptr;
        }));
        EXPECT_EQ(dialog->property("title").toString(), u"Open MBD File"_s);
        // Without a native dialog Qt shows its own, which takes the choice from the file it has selected.
        const QUrl file = QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath());
        const QList<QObject *> objects = m_window->findChildren<QObject *>();
        for (QObject *object : objects) {
            if (object->inherits("QQuickFileDialogImpl"))
                object->setProperty("selectedFile", file);
        }
        dialog->setProperty("selectedFile", file);
        QMetaObject::invokeMethod(dialog, "accept");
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

    static inline zarno::Bundle *s_bundle = nullptr;
    std::unique_ptr<zarno::DataSource> m_dataSource;
    std::unique_ptr<zarno::PlannerStore> m_store;
    std::unique_ptr<zarno::HostServices> m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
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

} // namespace
