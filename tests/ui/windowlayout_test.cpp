// The window's rows read as assistive technology reads them, at the window sizes players use: each part
// of a build row (name, level, power icon, include switch, enhancement slots) keeps a box of its own,
// and each totals row holds its text whole.

#include "accessibledriver.h"
#include "plannerwindowtest.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <QCoroTask>

#include <gtest/gtest.h>

// A statically linked QML module is registered only when the program refers to its plugin class,
// and this macro makes that reference.
Q_IMPORT_QML_PLUGIN(ZarnoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

// Ordered from narrow to wide: the tests that loop over these reuse one window, so each size
// starts from the state the one before it left.
constexpr QSize windowSizes[] = {{800, 600}, {1024, 768}, {1280, 800}, {1920, 1080}};

/// A part of a build row and its box on the screen.
struct Part {
    QString name;
    QRect box;
};

// Loads a sample build into the planner window and reads it back through the accessibility tree.
// The tests resize first and collect boxes afterwards, since boxes and item pointers describe only
// the layout of that moment.
class WindowLayoutTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in a called function ends only that function, so this wrapper is needed
        // to stop here before m_store or m_window is used.
        ASSERT_NO_FATAL_FAILURE(PlannerWindowTest::SetUp());
        // Full rows: six slots on most powers, toggles with their switch, long power names.
        QCoro::Task<zarno::BuildFileImport> import
            = m_store->mbdImporter().importFile(QUrl::fromLocalFile(QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd")));
        // Blocks until the import coroutine ends; without a report there would be no rows to
        // measure.
        ASSERT_TRUE(QCoro::waitFor(import).report.has_value());
        m_driver = std::make_unique<AccessibleDriver>(m_window);
    }

    void TearDown() override
    {
        // The driver was made for m_window, so it goes before the base class tears down.
        m_driver.reset();
        PlannerWindowTest::TearDown();
    }

    // Must run before any box is read: the wait keeps the event loop turning so that the resize
    // and the layout it causes can happen.
    void resize(QSize size)
    {
        m_window->resize(size);
        QTest::qWait(200);
    }

    /// The build row (the BuildSlot item) that a control belongs to, or nullptr.
    static QQuickItem *rowOf(QAccessibleInterface *control)
    {
        // Starts at the control's own item and climbs the visual parents, so the row itself counts
        // as belonging to itself. An object that is no QQuickItem makes the cast null and skips
        // the loop.
        for (auto *item = qobject_cast<QQuickItem *>(control->object()); item; item = item->parentItem()) {
            if (item->objectName() == u"buildSlot")
                return item;
        }
        return nullptr;
    }

    /// The parts of every build row, by row: name, icon, include switch and slots as the accessibility
    /// tree gives them; the level, which screen readers hear in the row's name, from the item tree.
    [[nodiscard]] QHash<QQuickItem *, QList<Part>> rowParts() const
    {
        // The anchors keep the kinds apart: "Build Slot 3 Enhancement Slot 2" matches the first
        // pattern but not the plain "Build Slot 3" form of the last.
        static const QRegularExpression slotName(u"^Build Slot \\d+ Enhancement Slot \\d+$"_s);
        static const QRegularExpression iconName(u"^Build Slot Icon \\d+$"_s);
        static const QRegularExpression switchName(u"^Include Build Slot \\d+ In Totals$"_s);
        static const QRegularExpression pillName(u"^Build Slot \\d+$"_s);
        QHash<QQuickItem *, QList<Part>> rows;
        for (QAccessibleInterface *control : m_driver->all()) {
            QQuickItem *row = rowOf(control);
            const QString name = control->text(QAccessible::Name);
            if (!row || name.isEmpty())
                continue;
            // A static text counts only when its accessible parent is named like a row, which
            // picks the texts directly under the row and passes over deeper ones.
            const bool part = slotName.match(name).hasMatch() || iconName.match(name).hasMatch() || switchName.match(name).hasMatch()
                || (control->role() == QAccessible::StaticText && control->parent() && pillName.match(control->parent()->text(QAccessible::Name)).hasMatch());
            if (part)
                rows[row].append({name, control->rect()});
            // Runs when the control is the row's own section, so the level is looked up from there
            // and named after the row. A hidden level adds no part.
            if (control->role() == QAccessible::Section && pillName.match(name).hasMatch()) {
                auto *level = row->findChild<QQuickItem *>(u"level"_s);
                if (level && level->isVisible())
                    rows[row].append({u"level of "_s + name, level->mapRectToScene(level->boundingRect()).toAlignedRect()});
            }
        }
        return rows;
    }

    std::unique_ptr<AccessibleDriver> m_driver;
};

// Compares the parts within each row pairwise at each window size. Parts of different rows are not
// compared.
TEST_F(WindowLayoutTest, BuildRowsGiveEachPartItsOwnBox)
{
    for (const QSize size : windowSizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resize(size);
        const QHash<QQuickItem *, QList<Part>> rows = rowParts();
        // Without a lower bound the loops below would pass on an empty window. Being an assertion,
        // it also ends the test, so later sizes are not tried.
        ASSERT_GE(rows.size(), 24);
        int slotsSeen = 0;
        for (const QList<Part> &parts : rows) {
            for (qsizetype i = 0; i < parts.size(); ++i) {
                slotsSeen += parts.at(i).name.contains(u"Enhancement Slot"_s) ? 1 : 0;
                // Starting at i + 1 takes each pair once: four parts give six comparisons.
                for (qsizetype j = i + 1; j < parts.size(); ++j) {
                    const bool bothSlots = parts.at(i).name.contains(u"Enhancement Slot"_s) && parts.at(j).name.contains(u"Enhancement Slot"_s);
                    // Two enhancement slots may share space with each other, but a slot may not
                    // cover a name, level, icon or switch. QRect counts whole pixels, so a box
                    // over x 0 to 9 and one starting at 10 do not intersect.
                    if (!bothSlots) {
                        EXPECT_FALSE(parts.at(i).box.intersects(parts.at(j).box))
                            << parts.at(i).name.toStdString() << " over " << parts.at(j).name.toStdString();
                    }
                }
            }
        }
        EXPECT_GE(slotsSeen, 60);
    }
}

// Checks each visible text in a totals row four ways: not elided, no wider than its item, inside
// the row and clear of the row's other texts.
TEST_F(WindowLayoutTest, TotalsRowsHoldTheirText)
{
    for (const QSize size : windowSizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resize(size);
        // The button exists only where build and totals take turns on the page; at wider sizes the
        // totals are already shown and there is nothing to press.
        if (m_driver->exists(u"Show Totals"_s, QAccessible::Button)) {
            ASSERT_TRUE(m_driver->press(u"Show Totals"_s, QAccessible::Button));
        }
        QTest::qWait(100);
        QAccessibleInterface *region = m_driver->find(u"Totals Region"_s, QAccessible::Section);
        ASSERT_TRUE(region);
        const auto *totals = qobject_cast<QQuickItem *>(region->object());
        ASSERT_TRUE(totals);
        int rowsSeen = 0;
        for (QAccessibleInterface *line : m_driver->all(QAccessible::StaticText)) {
            auto *row = qobject_cast<QQuickItem *>(line->object());
            // The driver lists static texts of the whole window, so those outside the totals
            // region are dropped here.
            if (!row || !totals->isAncestorOf(row))
                continue;
            ++rowsSeen;
            const QRectF rowBox = row->mapRectToScene(row->boundingRect());
            const QList<QQuickItem *> texts = row->findChildren<QQuickItem *>();
            QList<QRectF> textBoxes;
            for (QQuickItem *text : texts) {
                // The class behind QML's Text is private to Qt Quick, so it is recognised by its
                // name instead of a cast.
                if (!text->inherits("QQuickText") || !text->isVisible())
                    continue;
                const QString what = line->text(QAccessible::Name) + u' ' + text->objectName();
                EXPECT_FALSE(text->property("truncated").toBool()) << what.toStdString() << " is cut off";
                // The implicit width is what the text would take unconstrained. Half a pixel is
                // allowed for fractional layout: 80.4 in a box of 80 passes, 80.6 fails.
                EXPECT_LE(text->implicitWidth(), text->width() + 0.5) << what.toStdString() << " is wider than its box";
                const QRectF box = text->mapRectToScene(text->boundingRect());
                EXPECT_TRUE(rowBox.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << what.toStdString() << " leaves its row";
                // Each text meets only the boxes gathered before it and is added afterwards, so it
                // is never compared with itself.
                for (const QRectF &other : textBoxes)
                    EXPECT_FALSE(box.intersects(other)) << what.toStdString() << " over another text of its row";
                textBoxes.append(box);
            }
        }
        // Guards against a pass in which no totals row was found.
        EXPECT_GE(rowsSeen, 20);
    }
}

// Walks from the side-by-side layout to two narrow ones, switching pages first by button and then
// by keyboard.
TEST_F(WindowLayoutTest, NarrowPagesSwitchBetweenBuildAndTotals)
{
    // The Ctrl+1 and Ctrl+2 presses below depend on the window being active.
    m_window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    // True when both opposite corners of the control lie in the window, hence its whole box. A
    // control that is not found counts as out of sight.
    const auto inSight = [this](const QString &name, QAccessible::Role role) {
        QAccessibleInterface *control = m_driver->find(name, role);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
        return control && window->rect().contains(control->rect().topLeft()) && window->rect().contains(control->rect().bottomRight());
    };
    // The first totals row, whole in the window: a total a player reads without scrolling.
    const auto totalInSight = [this, &inSight] {
        // Everything is looked up afresh on each call, so qWaitFor can poll this while the page
        // changes. With no totals region the loop finds no row and the result is false.
        QAccessibleInterface *region = m_driver->find(u"Totals Region"_s, QAccessible::Section);
        const auto *totals = region ? qobject_cast<QQuickItem *>(region->object()) : nullptr;
        for (QAccessibleInterface *line : m_driver->all(QAccessible::StaticText)) {
            auto *row = qobject_cast<QQuickItem *>(line->object());
            if (totals && row && totals->isAncestorOf(row))
                return inSight(line->text(QAccessible::Name), QAccessible::StaticText);
        }
        return false;
    };

    resize({1280, 800});
    EXPECT_FALSE(m_driver->exists(u"Show Totals"_s, QAccessible::Button)) << "side by side, nothing to switch";
    EXPECT_TRUE(m_driver->exists(u"Build Region"_s, QAccessible::Section));
    EXPECT_TRUE(totalInSight());

    for (const QSize size : {QSize(800, 600), QSize(500, 800)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resize(size);
        ASSERT_TRUE(inSight(u"Show Totals"_s, QAccessible::Button));
        ASSERT_TRUE(inSight(u"Show Build"_s, QAccessible::Button));
        EXPECT_TRUE(m_driver->exists(u"Build Region"_s, QAccessible::Section));
        // Holds on the second pass only because the first one ended by going back to the build
        // page.
        EXPECT_FALSE(m_driver->exists(u"Totals Region"_s, QAccessible::Section));

        ASSERT_TRUE(m_driver->press(u"Show Totals"_s, QAccessible::Button));
        // The page may need a few event loop rounds to appear, so this polls instead of checking
        // once.
        EXPECT_TRUE(QTest::qWaitFor(totalInSight)) << "no total in sight";
        EXPECT_FALSE(m_driver->exists(u"Build Region"_s, QAccessible::Section));
        EXPECT_TRUE(m_driver->find(u"Show Totals"_s, QAccessible::Button)->state().checked);

        QTest::keyClick(m_window, Qt::Key_1, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return m_driver->exists(u"Build Region"_s, QAccessible::Section);
        }));
        EXPECT_FALSE(m_driver->exists(u"Totals Region"_s, QAccessible::Section));
        QTest::keyClick(m_window, Qt::Key_2, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor(totalInSight)) << "Ctrl+2 brought no total in sight";
        // Returns to the build page, where the checks at the top of the next pass expect to start.
        ASSERT_TRUE(m_driver->press(u"Show Build"_s, QAccessible::Button));
    }
}

} // namespace
