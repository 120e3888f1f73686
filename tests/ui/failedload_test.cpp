#include "appstate/notificationservice.h"
#include "plannerwindow.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

/** The whole window over game data whose set group file is missing, so that the start-up load fails. */
class FailedLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bundle = zarno::Bundle::openFile(QStringLiteral(ZARNO_CATALOGUE_FIXTURE_PACKS "/no_set_groups.pack"));
        ASSERT_TRUE(m_bundle);
        m_planner = std::make_unique<PlannerWindow>(*m_bundle);
        m_window = m_planner->window();
        m_store = &m_planner->store();
        ASSERT_TRUE(m_window);
    }

    [[nodiscard]] QStringList toastMessages(const QString &type) const
    {
        QStringList messages;
        const zarno::NotificationService *service = m_store->notifications();
        for (int row = 0; row < service->rowCount(); ++row) {
            const QModelIndex index = service->index(row);
            if (index.data(zarno::NotificationService::TypeRole).toString() == type)
                messages.append(index.data(zarno::NotificationService::MessageRole).toString());
        }
        return messages;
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

TEST_F(FailedLoadTest, SaysTheGameDataCouldNotBeLoadedAndOffersAReload)
{
    QQuickItem *message = find(u"loadFailedMessage"_s);
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isVisible());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return message->isVisible();
        },
        10000));

    EXPECT_EQ(toastMessages(u"negative"_s), QStringList{u"The game data could not be loaded."_s});
    // Nothing else changes: the progress toast stays where the load stopped, the lists stay empty.
    EXPECT_EQ(toastMessages(u"ongoing"_s), QStringList{u"Loading Boost sets."_s});
    EXPECT_TRUE(m_store->isFetching());
    EXPECT_TRUE(find(u"progressBar"_s)->isVisible());
    EXPECT_EQ(find(u"archetypeSelect"_s)->property("count").toInt(), 0);

    // "Reload" runs the start-up load again; over the same data it fails the same way.
    auto *reload = find<QQuickItem>(u"reloadButton"_s);
    ASSERT_TRUE(reload);
    QSignalSpy progressToasts(m_store->notifications(), &QAbstractItemModel::rowsInserted);
    QMetaObject::invokeMethod(reload, "clicked");
    EXPECT_FALSE(message->isVisible());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return message->isVisible();
        },
        10000));
    EXPECT_GE(progressToasts.count(), 1);
}

} // namespace
