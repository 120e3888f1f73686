/*
 * Renders the planner's main window in a range of states and sizes and saves each picture as a
 * PNG. A test starts from the new window that SetUp() opens, brings it into a state through the
 * store, the importer or QML objects found by name, and passes the result of shoot() to
 * expectPicture(). The automatic picture checks cover only the size and that the image is not one
 * flat colour; the look is left to whoever opens the files. The order within a test matters,
 * because drawers, dialogs and scroll positions carry over from one picture to the next.
 */
#include "appstate/notificationservice.h"
#include "host/bundleassets.h"
#include "plannerwindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <QCoroTask>

#include <gtest/gtest.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

/** The planner's window as the program builds it, rendered into PNG files for a reviewer to look at. */
class ScreenshotTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_bundle = PlannerWindow::openPack();
        ASSERT_TRUE(s_bundle);
        QGuiApplication::setWindowIcon(zarno::applicationIcon(*s_bundle));
    }

    void SetUp() override
    {
        m_planner = std::make_unique<PlannerWindow>(*s_bundle);
        m_window = m_planner->window();
        ASSERT_TRUE(m_window);
        m_store = &m_planner->store();
        // grabWindow() needs a window that is really shown, so no test starts before the first
        // exposure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    }

    void TearDown() override
    {
        m_planner.reset();
    }

    /// Resizes the window, lets it settle and saves what it shows as screenshots/<name>.png, or
    /// <name>@2x.png at twice the scale (QT_SCALE_FACTOR=2).
    QImage shoot(const QSize &size, const QString &name)
    {
        m_window->resize(size);
        // Let the drawer and toasts finish their transitions before the picture is taken.
        QTest::qWait(600);
        // Pictures are read in the background; a shot taken before would show empty circles.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                // Polled again and again, since pictures can start loading at any moment while the
                // layout settles after the resize.
                return !picturesLoading();
            },
            30000))
            << "pictures still loading in " << name.toStdString();
        QImage image = m_window->grabWindow();
        const QDir directory(QStringLiteral(ZARNO_SCREENSHOT_DIR));
        directory.mkpath(u"."_s);
        const QString scale = m_window->devicePixelRatio() > 1.0 ? u"@%1x"_s.arg(m_window->devicePixelRatio()) : QString();
        EXPECT_TRUE(image.save(directory.filePath(name + scale + u".png"_s)));
        return image;
    }

    /// Waits for the setup view's start-up load and imports @p sample of the real build files.
    void importSample(const QString &sample)
    {
        // The import comes after the start-up load, so that the catalogue is ready for it and the
        // load's toasts are already there to be dismissed.
        waitForCatalogue();
        QCoro::Task<zarno::BuildFileImport> import = m_store->mbdImporter().importFile(QUrl::fromLocalFile(QStringLiteral(ZARNO_SAMPLES_DIR "/") + sample));
        // waitFor() runs the event loop until the import's coroutine ends; a result without a
        // report fails here.
        ASSERT_TRUE(QCoro::waitFor(import).report.has_value());
        dismissToasts();
    }

    /// Waits until the setup view's start-up load has ended and its archetype select offers the archetypes.
    void waitForCatalogue()
    {
        auto *archetypes = m_window->findChild<QQuickItem *>(u"archetypeSelect"_s);
        ASSERT_TRUE(archetypes);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Both conditions are needed: the store can be ready before the select has its
                // rows, and rows alone do not show that the load has ended.
                return archetypes->property("count").toInt() > 0 && m_store->loadState() == zarno::LoadState::Ready;
            },
            120000));
    }

    void dismissToasts()
    {
        // The toasts of the load would cover the card.
        zarno::NotificationService *toasts = m_store->notifications();
        // Takes row 0 each time, because the remaining rows move up after a removal. The loop ends
        // only if dismiss() takes the row out at once.
        while (toasts->rowCount() > 0)
            toasts->dismiss(toasts->data(toasts->index(0), zarno::NotificationService::IdRole).toInt());
    }

    /// Every item under @p item, in the item tree (Repeater rows are not QObject children).
    static QList<QQuickItem *> itemsUnder(QQuickItem *item)
    {
        // Depth first, each item before its own children, so the list follows the item tree; @p
        // item itself is not in it. Tests that pick a row by its index rely on this order.
        QList<QQuickItem *> found;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            found.append(child);
            found.append(itemsUnder(child));
        }
        return found;
    }

    /// Every item named @p name under @p item.
    static QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
    {
        QList<QQuickItem *> found = itemsUnder(item);
        // Filtering in place keeps the tree order.
        found.removeIf([&](const QQuickItem *candidate) {
            return candidate->objectName() != name;
        });
        return found;
    }

    /// True while an image of the window, pop-ups included, is still being read.
    bool picturesLoading() const
    {
        constexpr int loading = 2; // Image.Loading
        const QList<QQuickItem *> items = itemsUnder(m_window->contentItem());
        return std::any_of(items.cbegin(), items.cend(), [](const QQuickItem *item) {
            // QQuickImageBase is the common base of Image, BorderImage and AnimatedImage. It is a
            // private Qt class, hence the check by class name and the status read as a plain
            // number.
            return item->inherits("QQuickImageBase") && item->property("status").toInt() == loading;
        });
    }

    QObject *buildCard() const
    {
        return m_window->findChild<QObject *>(u"buildCard"_s);
    }

    QObject *mainLayout() const
    {
        return m_window->findChild<QObject *>(u"mainLayout"_s);
    }

    // Compares every third pixel of every third row with the top left one and stops at the first
    // that differs; a uniform 800 x 600 image costs 267 x 200 reads. The image must not be null,
    // which expectPicture() checks beforehand.
    static bool isOneFlatColour(const QImage &image)
    {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                if (image.pixel(x, y) != first)
                    return false;
            }
        }
        return true;
    }

    static void expectPicture(const QImage &image, const QSize &size)
    {
        ASSERT_FALSE(image.isNull());
        // @p size is in logical pixels while the image counts device pixels: 800 x 600 at a ratio
        // of 2 must give 1600 x 1200.
        EXPECT_EQ(image.size(), size * image.devicePixelRatio());
        EXPECT_FALSE(isOneFlatColour(image));
    }

    static inline const zarno::Bundle *s_bundle = nullptr;
    std::unique_ptr<PlannerWindow> m_planner;
    QQuickWindow *m_window = nullptr;
    zarno::PlannerStore *m_store = nullptr;
};

TEST_F(ScreenshotTest, MainWindowAt800x600)
{
    EXPECT_EQ(m_window->title(), u"New Build — Zarno Planner"_s);
    EXPECT_EQ(m_window->objectName(), u"main"_s);
    // Checked before the first shoot(), which resizes the window and would hide a wrong initial
    // size.
    EXPECT_EQ(m_window->size(), QSize(800, 600));
    m_store->notify(zarno::NotificationKind::Negative, u"The leveling table could not be read"_s);
    m_store->notify(zarno::NotificationKind::Negative, u"The leveling table could not be read"_s);
    expectPicture(shoot({800, 600}, u"main-800x600"_s), {800, 600});

    ASSERT_TRUE(mainLayout());
    // Opened only after the first picture, so the two files show the same window without and with
    // the drawer.
    mainLayout()->setProperty("leftDrawerOpen", true);
    expectPicture(shoot({800, 600}, u"main-800x600-drawer"_s), {800, 600});
}

TEST_F(ScreenshotTest, MainWindowAt1280x800)
{
    ASSERT_TRUE(mainLayout());
    mainLayout()->setProperty("leftDrawerOpen", true);
    // The progress figures are fixed text, so no load has to be caught at a given moment. The
    // second toast also sets a position of its own, which puts two places into one picture.
    m_store->notifications()->raise({.kind = zarno::NotificationKind::Ongoing, .message = u"Loading Boost sets."_s, .caption = u"13%"_s, .accent = u"info"_s});
    m_store->notifications()->raise({.kind = zarno::NotificationKind::Ongoing,
        .message = u"Blaster Ranged Fire Blast"_s,
        .caption = u"7%"_s,
        .accent = u"pink6"_s,
        .position = u"bottom-left"_s});
    m_store->notify(zarno::NotificationKind::Positive, u"Loading is Pau!"_s);
    m_store->notify(zarno::NotificationKind::Warning, u"A warning"_s);
    expectPicture(shoot({1280, 800}, u"main-1280x800"_s), {1280, 800});
}

TEST_F(ScreenshotTest, NotFoundScreen)
{
    auto *app = m_window->findChild<QObject *>(u"app"_s);
    ASSERT_TRUE(app);
    // Writing the property stands in for navigating to an address that has no page.
    app->setProperty("path", u"/nowhere"_s);
    expectPicture(shoot({800, 600}, u"not-found-800x600"_s), {800, 600});
}

TEST_F(ScreenshotTest, BuildCardWithAnImportedBuild)
{
    importSample(u"Scrapper - Dark-Shield.mbd"_s);
    ASSERT_TRUE(buildCard());
    expectPicture(shoot({800, 600}, u"build-card-800x600"_s), {800, 600});
    expectPicture(shoot({1280, 800}, u"build-card-1280x800"_s), {1280, 800});
    expectPicture(shoot({1920, 1080}, u"build-card-1920x1080"_s), {1920, 1080});
}

TEST_F(ScreenshotTest, EnhancementMenuOnASetSlottedPower)
{
    importSample(u"Scrapper - Dark-Shield.mbd"_s);
    for (const QSize &size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)}) {
        // The layout depends on the size, so the window is resized and given time to settle before
        // a slot is looked up, and the lookup is repeated for each size.
        m_window->resize(size);
        QTest::qWait(200);
        // The first slot on screen that holds a set piece.
        QQuickItem *slot = nullptr;
        const QList<QQuickItem *> slots = itemsNamed(m_window->contentItem(), u"enhancementSlot"_s);
        for (QQuickItem *candidate : slots) {
            const auto *boost = candidate->property("boost").value<QObject *>();
            const QString group = boost ? boost->property("group").toString() : QString();
            // An empty slot has no boost and so yields an empty group, and "generic" marks a piece
            // outside any set; both are passed over.
            if (candidate->isVisible() && !group.isEmpty() && group != u"generic")
                slot = candidate;
            if (slot)
                break;
        }
        ASSERT_TRUE(slot);
        QMetaObject::invokeMethod(slot, "toggleMenu");
        expectPicture(shoot(size, u"build-card-enhancement-menu-%1x%2"_s.arg(size.width()).arg(size.height())), size);
        // Closes the menu again, so that the next size starts without one and its first toggle
        // opens rather than closes.
        QMetaObject::invokeMethod(slot, "toggleMenu");
    }
}

TEST_F(ScreenshotTest, BuildTextDialog)
{
    importSample(u"Scrapper - Dark-Shield.mbd"_s);
    ASSERT_TRUE(buildCard());
    QMetaObject::invokeMethod(buildCard(), "showBuildText");
    // The dialog is opened once and stays open through all sizes. 1280 x 800 comes last because
    // the pictures of the text forms below use that size.
    for (const QSize &size : {QSize(800, 600), QSize(1920, 1080), QSize(1280, 800)})
        expectPicture(shoot(size, u"build-text-dialog-%1x%2"_s.arg(size.width()).arg(size.height())), size);

    // The same build in each text form a player posts.
    auto *fileType = m_window->findChild<QObject *>(u"fileType"_s);
    ASSERT_TRUE(fileType);
    const std::pair<QString, QString> forms[]
        = {{u"Forum (BBCode)"_s, u"build-text-bbcode"_s}, {u"Markdown"_s, u"build-text-markdown"_s}, {u"Plain Text"_s, u"build-text-plain"_s}};
    for (const auto &[label, picture] : forms) {
        // The option is found by its label, so the order of the file types may change; -1 survives
        // the loop when no label matches and fails the assertion.
        int index = -1;
        for (int row = 0; row < m_store->fileTypeOptions()->size(); ++row) {
            if (m_store->fileTypeOptions()->at(row)->label() == label)
                index = row;
        }
        ASSERT_GE(index, 0) << label.toStdString();
        fileType->setProperty("currentIndex", index);
        // Setting currentIndex from code does not make a ComboBox emit activated, which it sends
        // for a user's choice, so the signal is invoked by hand.
        QMetaObject::invokeMethod(fileType, "activated", Q_ARG(int, index));
        expectPicture(shoot({1280, 800}, picture), {1280, 800});
    }
}

TEST_F(ScreenshotTest, SetBonusesBesideTheBuild)
{
    importSample(u"Scrapper - Dark-Shield.mbd"_s);
    auto *rightColumn = m_window->findChild<QQuickItem *>(u"rightColumn"_s);
    ASSERT_TRUE(rightColumn);
    QObject *details = nullptr;
    // Several viewers share this object name, so the title tells them apart; the object to expand
    // is the one in the viewer's card property.
    for (QQuickItem *viewer : itemsNamed(rightColumn, u"multiViewer"_s)) {
        if (viewer->property("title").toString() == u"Details")
            details = viewer->property("card").value<QObject *>();
    }
    ASSERT_TRUE(details);
    details->setProperty("expanded", true);
    for (const QSize &size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
        expectPicture(shoot(size, u"set-bonuses-%1x%2"_s.arg(size.width()).arg(size.height())), size);

    // The first power loses its pieces: its set's heading and bonuses leave the view.
    m_store->clearAllBuildSlotEnhancements(m_store->build().buildSlots.first());
    expectPicture(shoot({1280, 800}, u"set-bonuses-after-a-change"_s), {1280, 800});

    // The end of the page: the globals, the PvP bonuses and the totals.
    auto *page = m_window->findChild<QObject *>(u"pageArea"_s);
    ASSERT_TRUE(page);
    // The largest scroll offset is the content height less the visible height: content of 3000 in
    // a view of 800 scrolls to 2200, where the last line touches the lower edge.
    page->setProperty("contentY", page->property("contentHeight").toReal() - page->property("height").toReal());
    expectPicture(shoot({1280, 800}, u"set-bonuses-totals"_s), {1280, 800});
}

TEST_F(ScreenshotTest, WholePageHoldingABuild)
{
    importSample(u"Scrapper - Dark-Shield.mbd"_s);
    for (const QSize &size : {QSize(500, 800), QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
        expectPicture(shoot(size, u"page-%1x%2"_s.arg(size.width()).arg(size.height())), size);

    // The tooltip of a power, the pointer resting on its row in the primary card.
    m_window->resize(1280, 800);
    // The row's position is read below, so the new layout has to be in place first.
    QTest::qWait(300);
    auto *primary = m_window->findChild<QQuickItem *>(u"primaryCard"_s);
    ASSERT_TRUE(primary);
    const QList<QQuickItem *> rows = itemsNamed(primary, u"powerRow"_s);
    ASSERT_GE(rows.size(), 3);
    // A point 4 pixels in from the row's left edge and halfway down, turned into the window
    // coordinates that mouseMove() expects.
    const QPointF inRow = rows.at(2)->mapToScene(QPointF(4, rows.at(2)->height() / 2));
    QTest::mouseMove(m_window, inRow.toPoint());
    // The size is unchanged, so the row stays under the pointer, and the wait in shoot() gives the
    // tooltip time to appear.
    expectPicture(shoot({1280, 800}, u"page-power-tooltip"_s), {1280, 800});
}

TEST_F(ScreenshotTest, TotalsBeforeAnArchetypeIsChosen)
{
    // Only the catalogue is awaited and no build is imported, so the archetype stays unchosen.
    waitForCatalogue();
    dismissToasts();
    ASSERT_TRUE(mainLayout());
    mainLayout()->setProperty("totalsShown", true);
    for (const QSize &size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)})
        expectPicture(shoot(size, u"totals-no-archetype-%1x%2"_s.arg(size.width()).arg(size.height())), size);
}

TEST_F(ScreenshotTest, TotalsBesideTheBuild)
{
    importSample(u"Scrapper - Dark-Shield.mbd"_s);
    auto *totals = m_window->findChild<QQuickItem *>(u"totalsCard"_s);
    ASSERT_TRUE(totals && mainLayout());
    // Too narrow for both side by side, the header's switch shows the totals in the build's place.
    mainLayout()->setProperty("totalsShown", true);
    for (const QSize &size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)}) {
        expectPicture(shoot(size, u"totals-%1x%2"_s.arg(size.width()).arg(size.height())), size);
        // The card must be visible at every size, whether it replaces the build or stands beside
        // it.
        EXPECT_TRUE(totals->isVisible());
    }
    // Brings the build back in the narrow layout before its pills are looked up.
    mainLayout()->setProperty("totalsShown", false);

    // The figures of a build row's power, the pointer resting on its pill.
    m_window->resize(1280, 800);
    QTest::qWait(300);
    const QList<QQuickItem *> pills = itemsNamed(m_window->findChild<QQuickItem *>(u"buildCard"_s), u"pill"_s);
    // The third pill is used below, so at least three must exist.
    ASSERT_GE(pills.size(), 3);
    const QPointF inPill = pills.at(2)->mapToScene(QPointF(pills.at(2)->width() / 2, pills.at(2)->height() / 2));
    QTest::mouseMove(m_window, inPill.toPoint());
    expectPicture(shoot({1280, 800}, u"totals-build-row-tooltip"_s), {1280, 800});

    // The incarnates and accolades below the build and its totals.
    auto *incarnates = m_window->findChild<QQuickItem *>(u"incarnatesCard"_s);
    auto *accolades = m_window->findChild<QQuickItem *>(u"accoladesCard"_s);
    auto *page = m_window->findChild<QObject *>(u"pageArea"_s);
    ASSERT_TRUE(incarnates && accolades && page);
    // Moves the pointer into the corner, off the pill, so that its tooltip does not cover the next
    // picture.
    QTest::mouseMove(m_window, QPoint(2, 2));
    incarnates->setProperty("expanded", true);
    accolades->setProperty("expanded", true);
    // The expanded cards change the page's height, so the layout has to catch up before the scroll
    // target is computed.
    QTest::qWait(100);
    // Mapping to the flickable's contentItem gives the card's top in content coordinates, whatever
    // the current scroll offset. Used as contentY it puts that top at the upper edge of the view:
    // a card at 1500 gives a contentY of 1500.
    page->setProperty("contentY", incarnates->mapToItem(qobject_cast<QQuickItem *>(page)->property("contentItem").value<QQuickItem *>(), QPointF()).y());
    expectPicture(shoot({1280, 800}, u"totals-incarnates-accolades"_s), {1280, 800});
}

} // namespace
