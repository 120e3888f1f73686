/*
 * Runs the load sequence over small fixture packs and checks it from outside, by the toasts it
 * shows, the files it asks for and the records it leaves loaded. LoadingStore lays out the build
 * and sets the load mode before a test starts fetchDatabase(), since the load later maps inherent
 * powers onto the positions of that build. ToastRecorder copies each toast state as the
 * notification model signals it, because a rewrite replaces the earlier text. The tests cover the
 * three load modes, failures at single steps, the later full download and tasks that run without a
 * holder.
 */
#include "appstate/loadsequence.h"
#include "appstate/notificationservice.h"
#include "appstate/plannerstore.h"
#include "catalogue/boostgroup.h"
#include "catalogue/detachedtask.h"
#include "tests/loadtesting.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

/// Every state the toasts pass through: one entry per raise and per rewrite.
class ToastRecorder
{
public:
    // A copy of one row's values at one moment. The id ties the states of a toast together, since
    // its row can shift when other toasts come or go.
    struct State {
        int id = 0;
        NotificationKind kind = NotificationKind::Info;
        QString accent;
        QString caption;
        QString message;
        QString position;
        bool html = false;
    };

    // Toasts raised before this point are not recorded unless they are rewritten later. The
    // connected lambdas hold this object's address, so a recorder must stay where it was built
    // while the service still signals.
    explicit ToastRecorder(NotificationService *service)
        : m_service(service)
    {
        QObject::connect(service, &QAbstractItemModel::rowsInserted, service, [this](const QModelIndex &, int first, int last) {
            // The model gives both ends of the range as inclusive, so a single new row arrives
            // with first equal to last.
            for (int row = first; row <= last; ++row)
                record(row);
        });
        QObject::connect(service, &QAbstractItemModel::dataChanged, service, [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                record(row);
        });
    }

    /// "caption | message" of each state of the toast raised @p nth (0 the first).
    [[nodiscard]] QStringList progress(int nth = 0) const
    {
        // The toast is looked up by its id, not by its row. If fewer toasts were seen, value()
        // gives 0 and the list is empty unless a toast has that id.
        QStringList progress;
        for (const State &state : states) {
            if (state.id == m_ids.value(nth))
                progress.append(state.caption + u" | "_s + state.message);
        }
        return progress;
    }

    /// The last state of the toast raised @p nth.
    [[nodiscard]] State last(int nth = 0) const
    {
        const int id = m_ids.value(nth);
        // Searches from the newest state backwards, so the first match is the toast's latest.
        // Without a match the caller gets a default State, whose kind is Info.
        const auto found = std::find_if(states.crbegin(), states.crend(), [id](const State &state) {
            return state.id == id;
        });
        return found != states.crend() ? *found : State{};
    }

    QList<State> states;

private:
    void record(int row)
    {
        const auto text = [&](NotificationService::Role role) {
            return m_service->data(m_service->index(row), role).toString();
        };
        State state;
        state.id = m_service->data(m_service->index(row), NotificationService::IdRole).toInt();
        state.kind = m_service->data(m_service->index(row), NotificationService::KindRole).value<NotificationKind>();
        state.accent = text(NotificationService::AccentRole);
        state.caption = text(NotificationService::CaptionRole);
        state.message = text(NotificationService::MessageRole);
        state.position = text(NotificationService::PositionRole);
        state.html = m_service->data(m_service->index(row), NotificationService::HtmlRole).toBool();
        // Ids are kept in the order they are first seen, apart from the states. A test can
        // therefore clear the states and still count toasts from the first one ever raised.
        if (!m_ids.contains(state.id))
            m_ids.append(state.id);
        states.append(state);
    }

    NotificationService *m_service;
    QList<int> m_ids;
};

/// A store over a fixture pack with its build laid out, recording its reads and toasts.
struct LoadingStore {
    explicit LoadingStore(const QString &pack, int loadMode)
        : source(fixturePack(pack))
        , store(source)
        , toasts(store.notifications())
    {
        // Connected before the levels are fetched, so the reads of the build layout are in the
        // list too; tests that count files filter by path.
        QObject::connect(&source, &DataSource::readRequested, &source, [this](const QString &path) {
            reads.append(path);
        });
        runToEnd(fetchBuildLevels(store.build(), store.dataSource()));
        store.setFetchLoadType(loadMode);
    }

    // The order of these members matters: the store is built from the source and the recorder from
    // the store's notification service, and destruction runs the other way round.
    DataSource source;
    PlannerStore store;
    ToastRecorder toasts;
    QStringList reads;
};

// Nine steps give ten states: each caption is the share of steps finished before the named one
// begins. Pools come after five of nine, 55.6 percent, shown as 56%; the tenth state replaces the
// last step's text at 100%.
const QStringList startupProgress{
    u"0% | Loading Boosts."_s,
    u"11% | Loading Boost sets."_s,
    u"22% | Loading Archetypes."_s,
    u"33% | Loading Power sets."_s,
    u"44% | Loading Epics."_s,
    u"56% | Loading Pools."_s,
    u"67% | Loading Temporary."_s,
    u"78% | Loading Inherits."_s,
    u"89% | Loading Incarnates."_s,
    u"100% | Loading is Pau!"_s,
};

} // namespace

TEST(LoadSequence, ProgressCaptionsRoundHalvesUp)
{
    // Eighths produce the halves: 1 of 8 is 12.5 and must give 13%, 5 of 8 is 62.5 and must give
    // 63%. Rounding halves to the even number would give 12% and 62% instead.
    QStringList steps;
    for (int done = 1; done < 8; ++done)
        steps.append(progressCaption(done, 8));
    EXPECT_EQ(steps, QStringList({u"13%"_s, u"25%"_s, u"38%"_s, u"50%"_s, u"63%"_s, u"75%"_s, u"88%"_s}));

    QStringList pools;
    for (int k = 0; k < 15; ++k)
        pools.append(progressCaption(k, 15));
    EXPECT_EQ(pools,
        QStringList({u"0%"_s, u"7%"_s, u"13%"_s, u"20%"_s, u"27%"_s, u"33%"_s, u"40%"_s, u"47%"_s, u"53%"_s, u"60%"_s, u"67%"_s, u"73%"_s, u"80%"_s, u"87%"_s,
            u"93%"_s}));

    // Fourteenths have no halves to round but fall on both sides: 3 of 14 is 21.4 and goes down to
    // 21%, 4 of 14 is 28.6 and goes up to 29%.
    QStringList meleeDamageSets;
    for (int k = 0; k < 14; ++k)
        meleeDamageSets.append(progressCaption(k, 14));
    EXPECT_EQ(meleeDamageSets,
        QStringList(
            {u"0%"_s, u"7%"_s, u"14%"_s, u"21%"_s, u"29%"_s, u"36%"_s, u"43%"_s, u"50%"_s, u"57%"_s, u"64%"_s, u"71%"_s, u"79%"_s, u"86%"_s, u"93%"_s}));
    EXPECT_EQ(progressCaption(0, 1), u"0%"_s);
}

TEST(LoadSequence, StartupLoadShowsEveryStepAndEndsPositive)
{
    // Both modes must show the same ten toast states, although mode -1 skips the set files and the
    // primary powersets. Only the reads and the loaded flags tell the two apart.
    for (const int mode : {1, -1}) {
        SCOPED_TRACE(mode);
        LoadingStore loading(u"complete"_s, mode);
        ASSERT_FALSE(runToEnd(loading.store.loadSequence().fetchDatabase()).failed);

        EXPECT_EQ(loading.toasts.progress(), startupProgress);
        const ToastRecorder::State first = loading.toasts.states.first();
        EXPECT_EQ(first.kind, NotificationKind::Ongoing);
        EXPECT_EQ(first.accent, u"info"_s);
        EXPECT_EQ(first.position, u"bottom-right"_s);
        EXPECT_FALSE(first.html);
        EXPECT_EQ(loading.toasts.last().kind, NotificationKind::Positive);
        EXPECT_EQ(loading.toasts.last().accent, QString()) << "in the positive kind's own colour";

        const qsizetype setFiles = loading.reads.filter(u"/boost_sets/"_s).size();
        const bool readsPrimaries = loading.reads.contains(u"/json/homecoming/powers/blaster_ranged/fire_blast/index.json"_s);
        if (mode == 1) {
            EXPECT_EQ(setFiles, 3);
            EXPECT_TRUE(readsPrimaries);
            EXPECT_TRUE(labelled(loading.store.catalogue().pools, u"Leaping"_s)->loaded());
        } else {
            EXPECT_EQ(setFiles, 0) << "mode -1 reads no set file";
            EXPECT_FALSE(readsPrimaries) << "nor any primary or secondary powerset";
            EXPECT_FALSE(labelled(loading.store.catalogue().pools, u"Leaping"_s)->loaded());
        }
    }
}

TEST(LoadSequence, ModeZeroStartsTheReadsAndGoesOn)
{
    LoadingStore loading(u"complete"_s, 0);
    ASSERT_FALSE(runToEnd(loading.store.loadSequence().fetchDatabase()).failed);
    EXPECT_EQ(loading.toasts.progress(), startupProgress);
    EXPECT_EQ(loading.store.loadState(), LoadState::Ready);

    Catalogue &catalogue = loading.store.catalogue();
    // Samples one record from each kind of deferred read: a boost set, a primary powerset and a
    // pool. Fire Blast is checked for null first, so the condition can be asked again while the
    // reads are still under way.
    const auto everythingRead = [&] {
        const BoostGroup *defense = labelled(catalogue.boostGroups, u"Defense Sets"_s);
        Powerset *fireBlast = labelled(*catalogue.archetypes.at(1)->primaryPowersets(), u"Fire Blast"_s);
        return defense->boostSets()->first()->loaded() && fireBlast && fireBlast->loaded() && labelled(catalogue.pools, u"Leaping"_s)->loaded();
    };
    // The started reads run on after the load has ended; wait while they keep coming.
    while (!everythingRead()) {
        // A new spy each round counts only reads that start from now on. The wait ends early at
        // the first of them; two seconds without one end the loop, so a stalled load fails the
        // expectation below instead of hanging the test.
        QSignalSpy moreReads(&loading.source, &DataSource::readRequested);
        moreReads.wait(2000);
        if (moreReads.isEmpty())
            break;
    }
    EXPECT_TRUE(everythingRead());
    EXPECT_EQ(loading.reads.filter(u"/boost_sets/"_s).size(), 3);
}

TEST(LoadSequence, AFailurePassedOnEndsTheLoadAtItsStep)
{
    struct Case {
        const char *pack;
        QString progress;
        bool inherentsMapped = false;
    };
    // Each pack is named with the step its load must stop at. Only the last case gets beyond the
    // inherents' step, so it alone expects mapped positions.
    const Case cases[] = {
        {"no_boost_table", u"0% | Loading Boosts."_s},
        {"no_set_groups", u"11% | Loading Boost sets."_s},
        {"set_groups_without_a_category", u"11% | Loading Boost sets."_s},
        {"no_archetype_list", u"22% | Loading Archetypes."_s},
        {"no_epic_index", u"44% | Loading Epics."_s},
        {"no_pool_index", u"56% | Loading Pools."_s},
        {"missing_pool_power", u"56% | Loading Pools."_s},
        {"no_inherent_index", u"78% | Loading Inherits."_s},
        {"no_incarnate_index", u"89% | Loading Incarnates."_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pack);
        LoadingStore loading(QString::fromLatin1(c.pack), 1);
        const Outcome outcome = runToEnd(loading.store.loadSequence().fetchDatabase());
        EXPECT_TRUE(outcome.failed) << "the failure reaches the caller";
        const QStringList progress = loading.toasts.progress();
        // Guards the index below, which needs the failing step and the failure text after it. For
        // no_set_groups the states are 0%, 11% and the failure, so the last but one is the 11%
        // step.
        ASSERT_GE(progress.size(), 2);
        EXPECT_EQ(progress.at(progress.size() - 2), c.progress);
        EXPECT_EQ(progress.last(), u" | The game data could not be loaded."_s) << "the progress toast turns into the failure";
        EXPECT_EQ(loading.toasts.last().kind, NotificationKind::Negative);
        EXPECT_EQ(loading.store.loadState(), LoadState::Failed);
        // Positions stay disabled until the mapping fills them, so the first one shows whether the
        // load got that far.
        EXPECT_EQ(!loading.store.inherentSlots()->first()->disabled(), c.inherentsMapped) << "the mapping ends the inherents' step";
    }
}

TEST(LoadSequence, MapsTheInherentPositionsOntoTheInherentPowers)
{
    LoadingStore loading(u"complete"_s, -1);
    ASSERT_FALSE(runToEnd(loading.store.loadSequence().fetchDatabase()).failed);

    const RecordList<BuildSlotEntry> &positions = *loading.store.inherentSlots();
    ASSERT_EQ(positions.size(), 4);
    const Powerset *inherent = labelled(loading.store.catalogue().inherents, u"Inherent"_s);
    const Powerset *fitness = labelled(loading.store.catalogue().inherents, u"Inherent Fitness"_s);
    struct Case {
        QString name;
        int level;
        const Power *power;
    };
    // The order follows the build's positions, not the catalogue: Swift comes from the second
    // inherent powerset but takes the third position.
    const Case cases[] = {
        {u"Brawl"_s, 1, inherent->powers()->at(0)},
        {u"Rest"_s, 2, inherent->powers()->at(1)},
        {u"Swift"_s, 1, fitness->powers()->at(0)},
    };
    for (qsizetype i = 0; i < 3; ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name.toStdString());
        BuildSlotEntry *position = positions.at(i);
        // Compares pointers, so a copy with equal values would fail. The assigned and loaded flags
        // checked below are read from that same catalogue record.
        EXPECT_EQ(position->power(), c.power) << "the catalogue's own record";
        EXPECT_EQ(position->level(), c.level);
        EXPECT_FALSE(position->disabled());
        EXPECT_TRUE(c.power->assigned());
        EXPECT_TRUE(c.power->loaded()) << "read by the mapping: mode -1 read no inherent power";
        ASSERT_EQ(position->enhancementSlots()->size(), 1);
        EXPECT_EQ(position->enhancementSlots()->first()->level(), -1);
        EXPECT_TRUE(position->enhancementSlots()->first()->boost()->label().isEmpty());
    }
    // A name that no inherent power has keeps its position empty.
    BuildSlotEntry *ghost = positions.at(3);
    EXPECT_TRUE(ghost->disabled());
    EXPECT_EQ(ghost->level(), -1);
    // The position still holds a power that carries the unmatched name, so code that reads
    // power()->value() here finds text, although the position is disabled and has no slots.
    EXPECT_EQ(ghost->power()->value(), u"Inherent.Nowhere.Ghost"_s);
    EXPECT_TRUE(ghost->enhancementSlots()->isEmpty());
}

TEST(LoadSequence, FullDownloadCompletesWhatTheStartupLeftAndShowsItsProgress)
{
    LoadingStore loading(u"complete"_s, -1);
    ASSERT_FALSE(runToEnd(loading.store.loadSequence().fetchDatabase()).failed);
    // Clears the states but not the recorder's ids, so the start-up toast remains number 0 and the
    // two download toasts are 1 and 2.
    loading.toasts.states.clear();
    // Attached after the start-up load, so only the state changes of the download are counted.
    QSignalSpy states(&loading.store, &PlannerStore::loadStateChanged);
    ASSERT_FALSE(runToEnd(loading.store.loadSequence().fetchDatabaseAgain()).failed);

    // The start-up toast was the first raised; the overall and the item toast follow.
    const QStringList overall = loading.toasts.progress(1);
    const QStringList item = loading.toasts.progress(2);
    // The overall toast counts groups and the item toast names the one being read. With two pools,
    // Fighting starts at 0 of 2 and Leaping at 1 of 2, which gives 0% and then 50%.
    EXPECT_EQ(overall.mid(0, 3), QStringList({u"0% | "_s, u"0% | Loading Pools"_s, u"50% | Loading Pools"_s}));
    EXPECT_EQ(item.mid(0, 3), QStringList({u"0% | "_s, u" | Fighting"_s, u" | Leaping"_s}));
    // The second of three archetypes starts with one finished, and 1 of 3 rounds to 33%.
    EXPECT_TRUE(overall.contains(u"33% | Loading BLASTER"_s)) << qPrintable(overall.join(u'\n'));
    EXPECT_TRUE(item.contains(u"33% | Fire Blast"_s)) << qPrintable(item.join(u'\n'));
    EXPECT_TRUE(overall.contains(u"50% | Loading Defense Sets"_s));
    EXPECT_EQ(overall.last(), u"100% | Downloading is Pau!"_s);
    EXPECT_EQ(item.last(), u"100% | Downloading is Pau!"_s);
    EXPECT_EQ(loading.toasts.states.first().accent, u"pink8"_s);
    EXPECT_EQ(loading.toasts.states.first().position, u"bottom-right"_s);
    EXPECT_TRUE(loading.toasts.states.first().html);
    EXPECT_EQ(loading.toasts.states.at(1).accent, u"pink6"_s);
    EXPECT_EQ(loading.toasts.states.at(1).position, u"bottom-left"_s);
    EXPECT_EQ(loading.toasts.last(1).kind, NotificationKind::Positive);
    EXPECT_EQ(loading.toasts.last(2).kind, NotificationKind::Positive);
    EXPECT_EQ(states.size(), 2) << "Loading while it runs, Ready at the end";
    EXPECT_EQ(loading.store.loadState(), LoadState::Ready);

    Catalogue &catalogue = loading.store.catalogue();
    EXPECT_TRUE(labelled(*catalogue.archetypes.at(1)->primaryPowersets(), u"Fire Blast"_s)->loaded());
    EXPECT_TRUE(labelled(catalogue.pools, u"Leaping"_s)->loaded());
    EXPECT_TRUE(labelled(catalogue.boostGroups, u"Defense Sets"_s)->loaded());

    // Loaded records cost no read: a second download reads only what is still incomplete.
    loading.reads.clear();
    ASSERT_FALSE(runToEnd(loading.store.loadSequence().fetchDatabaseAgain()).failed);
    for (const QString &path : std::as_const(loading.reads)) {
        // These three are the only names allowed to be read again: what did not load the first
        // time is tried once more, and the download still ends without failure.
        EXPECT_TRUE(path.contains(u"missing_set"_s) || path.contains(u"fire_manipulation"_s) || path.contains(u"broken_set"_s))
            << qPrintable(path) << " was complete";
    }
}

TEST(LoadSequence, FullDownloadEndsAtAFailedPowerFile)
{
    LoadingStore loading(u"missing_pool_power"_s, -1);
    // The same pack fails in mode 1 at the pools step. In mode -1 the faulty power file is left
    // alone at start-up, so it is the download that meets it first.
    ASSERT_FALSE(runToEnd(loading.store.loadSequence().fetchDatabase()).failed) << "mode -1 reads no pool power";
    const Outcome outcome = runToEnd(loading.store.loadSequence().fetchDatabaseAgain());
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(loading.store.loadState(), LoadState::Failed);
    EXPECT_EQ(loading.toasts.last(1).kind, NotificationKind::Negative);
    EXPECT_EQ(loading.toasts.progress(1).mid(loading.toasts.progress(1).size() - 2),
        QStringList({u"0% | Loading Pools"_s, u" | The game data could not be downloaded."_s}));
    // The item toast keeps the name of the pool at which the download stopped, while the overall
    // toast carries the failure text.
    EXPECT_EQ(loading.toasts.progress(2).last(), u" | Broken"_s);
    // Asks the model's present rows instead of the recorded states, so a toast may have been
    // removed or have changed its kind, but none may still be ongoing.
    const NotificationService *service = loading.store.notifications();
    for (int row = 0; row < service->rowCount(); ++row)
        EXPECT_NE(service->index(row).data(NotificationService::KindRole).value<NotificationKind>(), NotificationKind::Ongoing) << "nothing spins on";
}

TEST(LoadSequence, StartedActionsRunToTheirEndAndReportFailures)
{
    LoadingStore loading(u"complete"_s, 1);
    ASSERT_FALSE(runToEnd(loading.store.catalogueLoader().fetchBoosts()).failed);
    // Built by hand instead of taken from a loaded list, so it starts unloaded even though the
    // store is in mode 1. The two folder names lead to its files in the pack.
    auto *leaping = new Powerset(&loading.store.catalogue());
    leaping->setValue(u"pool.leaping"_s);
    leaping->setPowersetFolder(u"pool"_s);
    leaping->setPowerFolder(u"leaping"_s);

    // Nothing holds the task: it keeps itself alive until its last power is read.
    loading.store.fetchPowerset(leaping, 1);
    // The call returns before the powers are read; the rest happens while the event loop runs in
    // the wait below.
    EXPECT_FALSE(leaping->loaded());
    // No event loop runs between the check above and this spy, so the change cannot slip by
    // unseen. Each wait is limited to ten seconds, and a timeout ends the test.
    QSignalSpy loaded(leaping, &Powerset::loadedChanged);
    while (!leaping->loaded())
        ASSERT_TRUE(loaded.wait(10000));

    ConsoleCapture console;
    startDetached(
        []() -> QCoro::Task<> {
            // Thrown inside the coroutine, so the error is stored in the task and reaches
            // startDetached() that way. The co_return after it never runs, but it is what makes
            // the lambda a coroutine; without it the throw would leave the call itself.
            throw DataSourceError(u"/json/x.json"_s, u"no such file"_s);
            co_return;
        }(),
        u"fetchSomething"_s);
    // No caller awaits a detached task, so its failure has to show up on the console, as the given
    // name followed by the path and the reason.
    EXPECT_EQ(console.texts(), QStringList{u"fetchSomething: /json/x.json: no such file"_s});
    // Null records must be accepted by both calls; nothing is checked afterwards, so the test only
    // needs them to return.
    loading.store.fetchPowerset(nullptr, 1);
    loading.store.fetchBoostset(nullptr, {});
}
