#include "appstate/notificationservice.h"
#include "plannerwindow.h"

#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;
using zarno::LoadState;
using zarno::NotificationKind;
using zarno::NotificationService;

namespace {

/** The whole window over a catalogue fixture pack, through the start-up load and, when it fails, "Reload". */
class LoadStateTest : public ::testing::Test
{
protected:
    void open(const QString &pack)
    {
        // One window at a time: the QML singletons hand out the last one installed.
        m_planner.reset();
        m_bundle = zarno::Bundle::openFile(QStringLiteral(ZARNO_CATALOGUE_FIXTURE_PACKS "/") + pack + u".pack"_s);
        ASSERT_TRUE(m_bundle);
        m_planner = std::make_unique<PlannerWindow>(*m_bundle);
        m_window = m_planner->window();
        m_store = &m_planner->store();
        ASSERT_TRUE(m_window);
    }

    /// Waits until the load that runs, or is about to start, has ended.
    [[nodiscard]] bool loadEnded() const
    {
        return QTest::qWaitFor(
            [this] {
                return m_store->loadState() == LoadState::Ready || m_store->loadState() == LoadState::Failed;
            },
            20000);
    }

    [[nodiscard]] QList<NotificationKind> toastKinds() const
    {
        QList<NotificationKind> kinds;
        const NotificationService *service = m_store->notifications();
        for (int row = 0; row < service->rowCount(); ++row)
            kinds.append(service->index(row).data(NotificationService::KindRole).value<NotificationKind>());
        return kinds;
    }

    template<typename T = QQuickItem>
    T *find(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }

    std::unique_ptr<zarno::Bundle> m_bundle;
    std::unique_ptr<PlannerWindow> m_planner;
    QQuickWindow *m_window = nullptr;
    zarno::PlannerStore *m_store = nullptr;
};

TEST_F(LoadStateTest, AFailedLoadEndsAndAReloadCanReachReady)
{
    struct Case {
        const char *name;
        QString pack;
        bool reload;
        LoadState state;
        bool failureShown;
        int archetypes;
    };
    const Case cases[] = {
        {"succeeds", u"complete"_s, false, LoadState::Ready, false, 3},
        {"fails", u"no_set_groups"_s, false, LoadState::Failed, true, 0},
        // The start-up load reads every pool power and misses one; the reload reads in mode -1, as
        // a host without the desktop does, which leaves pool powers for later.
        {"fails, then reloads and succeeds", u"missing_pool_power"_s, true, LoadState::Ready, false, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.pack);
        ASSERT_TRUE(loadEnded());
        if (c.reload) {
            ASSERT_EQ(m_store->loadState(), LoadState::Failed);
            // The view sets the desktop's mode 1 as it starts a load; the change is turned back.
            m_store->setFetchLoadType(-1);
            QObject::connect(m_store, &zarno::PlannerStore::fetchLoadTypeChanged, m_store, [store = m_store] {
                store->setFetchLoadType(-1);
            });
            auto *reload = find(u"reloadButton"_s);
            ASSERT_TRUE(reload && reload->isVisible() && reload->isEnabled());
            QMetaObject::invokeMethod(reload, "clicked");
            EXPECT_EQ(m_store->loadState(), LoadState::Loading);
            EXPECT_FALSE(find(u"loadFailedMessage"_s)->isVisible());
            ASSERT_TRUE(loadEnded());
        }

        EXPECT_EQ(m_store->loadState(), c.state);
        const QList<NotificationKind> kinds = toastKinds();
        ASSERT_FALSE(kinds.isEmpty());
        EXPECT_EQ(kinds.last(), c.state == LoadState::Ready ? NotificationKind::Positive : NotificationKind::Negative);
        EXPECT_FALSE(kinds.contains(NotificationKind::Ongoing)) << "nothing spins on once the load has ended";
        EXPECT_TRUE(find(u"databaseButton"_s)->isEnabled());
        EXPECT_EQ(find(u"loadFailedMessage"_s)->isVisible(), c.failureShown);
        EXPECT_EQ(find(u"reloadButton"_s)->isVisible(), c.failureShown);
        EXPECT_EQ(find(u"archetypeSelect"_s)->property("count").toInt(), c.archetypes);
    }
}

} // namespace
