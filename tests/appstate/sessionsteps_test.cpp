// The undo steps a session file keeps, by names: read back into the whole carried catalogue after
// real build files, they must be the very states and steps that were written.

#include "appstate/plannerstore.h"
#include "appstate/sessionsteps.h"
#include "character/buildstatenames.h"
#include "document/buildhistory.h"
#include "tests/testsupport.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using zarno::testing::LoadedStoreTest;
using zarno::testing::sampleFiles;

// Gives the tests short steps for opening a file, exporting, capturing the state and resolving it
// by names. All of them work on the one store that the static store() returns.
class SessionStepsTest : public LoadedStoreTest
{
protected:
    // A failed assertion here ends this helper but not the calling test, which goes on with the
    // build it had.
    static void open(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        // The import is a coroutine; waitFor runs the event loop until it has finished, so the
        // build is complete when this returns. The second argument is the label for the import.
        const std::optional<MbdImportReport> report
            = QCoro::waitFor(store().importBuildText(QString::fromUtf8(file.readAll()), u"Open "_s + QFileInfo(path).fileName()));
        ASSERT_TRUE(report) << qPrintable(path);
    }
    static QString exported()
    {
        // Has to come first: mbdText() is read for the build as it stands now.
        store().createMBDObject();
        return store().mbdText();
    }
    static BuildState captured()
    {
        return captureBuildState(store().build(), store().selection());
    }
    /// @p named as it comes back from a file.
    static QJsonObject throughFile(const QJsonObject &named)
    {
        // Writing to text and parsing again shows up whatever survives in memory but not in a JSON
        // file.
        return QJsonDocument::fromJson(QJsonDocument(named).toJson(QJsonDocument::Compact)).object();
    }
    // Gives no value when a name cannot be resolved against the catalogue.
    static std::optional<BuildState> resolve(const QJsonObject &named)
    {
        return resolveBuildState(named, store().build(), store().selection(), store().catalogue());
    }
};

TEST_F(SessionStepsTest, EverySampleBuildComesBackAsTheSameState)
{
    const QStringList files = sampleFiles();
    ASSERT_FALSE(files.isEmpty()) << "no samples in " ZARNO_SAMPLES_DIR;
    // The empty build first: its selections are placeholders.
    const BuildState empty = captured();
    // Compares an optional with a state, so a failed resolve counts as unequal and fails here too.
    EXPECT_EQ(resolve(throughFile(nameBuildState(empty))), empty);
    for (const QString &path : files) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        // Each file is opened over the build of the previous one, without emptying the store in
        // between.
        open(path);
        const BuildState state = captured();
        const std::optional<BuildState> resolved = resolve(throughFile(nameBuildState(state)));
        ASSERT_TRUE(resolved);
        EXPECT_EQ(*resolved, state);
    }
}

// Damages one field at a time in names that otherwise resolve, so each failure comes from that
// field. The first sample needs at least one position and one slot, since the cases change the
// first entry of those lists.
TEST_F(SessionStepsTest, ANameThatNoLongerResolvesGivesNoState)
{
    open(sampleFiles().constFirst());
    const QJsonObject named = throughFile(nameBuildState(captured()));
    const struct {
        const char *what;
        /// The list whose first entry is changed; none for the state itself.
        QString list;
        QString field;
        QJsonValue value;
    } cases[] = {
        {"archetype", {}, u"archetype"_s, u"Class_Nobody"_s},
        {"power", u"positions"_s, u"power"_s, u"Nowhere.Nothing.Nothing"_s},
        {"enhancement", u"slots"_s, u"boost"_s, u"Crafted_Nothing_A"_s},
        {"slot index", u"positions"_s, u"slots"_s, QJsonArray{100000}},
        {"booster word", u"slots"_s, u"relative"_s, u"PlusSix"_s},
        {"enhancement level", u"slots"_s, u"io"_s, 53},
        {"incarnate", {}, u"incarnates"_s, QJsonArray{u"Incarnate.Alpha.Nothing"_s, {}, {}, {}, {}, {}, {}}},
    };
    for (const auto &broken : cases) {
        SCOPED_TRACE(broken.what);
        // A fresh copy per case, so the damage of one does not carry into the next.
        QJsonObject names = named;
        if (broken.list.isEmpty()) {
            names.insert(broken.field, broken.value);
        } else {
            // JSON arrays and objects are copied when read. The changed entry must go back into
            // its list, and the list into the names, or the change would be lost.
            QJsonArray list = names.value(broken.list).toArray();
            QJsonObject first = list.at(0).toObject();
            first.insert(broken.field, broken.value);
            list.replace(0, first);
            names.insert(broken.list, list);
        }
        EXPECT_FALSE(resolve(names));
    }
}

// Records four exports: 0 for the empty build, 1 and 2 after opening a file each, and 3 after
// removing a power. Three steps lie between them. Needs at least two sample files.
TEST_F(SessionStepsTest, StepsComeBackWithTheirLabelsAndUndoToTheEarlierExport)
{
    BuildHistory &history = *store().history();
    store().emptyBuild();
    // Follows the emptying, so that this is not itself left as a step and the count starts from
    // zero.
    history.reset();
    QStringList exports{exported()};
    const QStringList files = sampleFiles();
    for (const QString &path : files.first(2)) {
        open(path);
        exports.append(exported());
    }
    store().removePowerFromBuild(store().build().buildSlots.at(1)->power());
    exports.append(exported());
    const QString undoText = history.undoText();
    ASSERT_EQ(history.undoCount(), 3);
    const QJsonObject named = throughFile(nameSessionSteps(history));

    // Clears build and history, so what is checked next can come only from the adopted steps.
    store().emptyBuild();
    history.reset();
    ASSERT_TRUE(adoptSessionSteps(history, named, store().build(), store().selection(), store().catalogue()));
    // Adopting also puts the build into the newest state, before any undo.
    EXPECT_EQ(exported(), exports.at(3));
    EXPECT_EQ(history.undoText(), undoText);
    EXPECT_EQ(history.undoCount(), 3);
    // Undoing three times must give exports 2, 1 and 0 in turn.
    for (qsizetype step = 2; step >= 0; --step) {
        store().undo();
        EXPECT_EQ(exported(), exports.at(step)) << step;
    }
    store().redo();
    EXPECT_EQ(exported(), exports.at(1));

    // A step whose archetype is gone from the catalogue ends undo after it.
    QJsonArray steps = named.value(u"steps").toArray();
    QJsonObject second = steps.at(1).toObject();
    QJsonObject build = second.value(u"build").toObject();
    build.insert(u"archetype"_s, u"Class_Nobody"_s);
    second.insert(u"build"_s, build);
    // Entry 1 of the four states no longer resolves. States 2 and 3 remain with one step between
    // them, hence an undo count of 1, and the newest build still comes back.
    steps.replace(1, second);
    QJsonObject broken = named;
    broken.insert(u"steps"_s, steps);
    ASSERT_TRUE(adoptSessionSteps(history, broken, store().build(), store().selection(), store().catalogue()));
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(exported(), exports.at(3));

    // Keeps the last steps only.
    store().emptyBuild();
    history.reset();
    // Alternates between two files so that each opening really changes the build and adds a step.
    for (qsizetype step = 0; step < keptSessionSteps + 5; ++step)
        open(files.at(step % 2));
    // The array holds states, and n steps join n + 1 of them, just as three steps gave four states
    // above.
    EXPECT_EQ(nameSessionSteps(history).value(u"steps"_s).toArray().size(), keptSessionSteps + 1);
}
