/*
 * Runs the catalogue's two long loads as coroutines that await one read after another and report
 * to toasts and to the state callback. fetchDatabase() counts itself as running, takes over or
 * starts the read-ahead, and goes through readStartUpSteps(); a scope guard then cleans up and
 * wakes those waiting in startUpLoadEnded(). fetchDatabaseAgain() walks the pools, archetypes and
 * boost groups already in the catalogue, so these must have been listed before. Both loads send a
 * failed read through fail() and then rethrow it to their caller.
 */
#include "appstate/loadsequence.h"

#include "appstate/notificationservice.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogueloader.h"
#include "character/build.h"
#include "character/powerassignment.h"

#include <QCoroSignal>
#include <QScopeGuard>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The start-up load counts nine steps.
constexpr int startupSteps = 9;

/// Hands what the start-up load freed back to the system: the texts and parse results of some five
/// thousand documents, read ahead on worker threads, otherwise stay in the allocator's free lists.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

// A total of zero gives "0%" instead of a division by zero. For 5 of 9 the sum is (1000 + 9) / 18,
// which whole-number division cuts to 56.
QString progressCaption(qsizetype done, qsizetype total)
{
    // 100 × done / total, rounded half up, in whole numbers: (200 × done + total) / (2 × total).
    const qsizetype percent = total > 0 ? (200 * done + total) / (2 * total) : 0;
    return QString::number(percent) + u'%';
}

LoadSequence::LoadSequence(
    Catalogue &catalogue, Build &build, CatalogueLoader &loader, NotificationService &notifications, std::function<void(LoadState)> setState)
    : m_catalogue(catalogue)
    , m_build(build)
    , m_loader(loader)
    , m_notifications(notifications)
    , m_setState(std::move(setState))
{
}

QCoro::Task<> LoadSequence::startUpLoadEnded()
{
    // Without a running load nothing is about to emit ended(), and the caller would wait on.
    if (m_startUpLoadsRunning == 0)
        co_return;
    auto ended = qCoro(&m_startUpWatch, &StartUpLoadWatch::ended);
    co_await ended;
}

QCoro::Task<> LoadSequence::fetchDatabase()
{
    // Counted before the first suspension, so that a caller asking right after the start already
    // finds the load running.
    ++m_startUpLoadsRunning;
    // Also when a step fails: an import waiting for the catalogue goes on with what there is.
    const auto ended = qScopeGuard([this] {
        // The order matters. Dropping the unclaimed reads first lets their memory be part of what
        // is released, and the count falls before the signal, so that a resumed waiter that asks
        // again is not told to wait. After the steps have succeeded or failed, the final state has
        // already been set when this runs.
        m_readAhead.clear();
        releaseFreedMemory();
        --m_startUpLoadsRunning;
        Q_EMIT m_startUpWatch.ended();
    });
    m_setState(LoadState::Loading);
    // Undoes the limit of one worker that readAhead() may have set.
    m_loader.dataSource().setActiveWorkers(DataSource::workerCount);
    // Each step announces its own files as it begins, but in mode 1 all of them are known now:
    // announced at once, the workers never wait for the GUI thread to reach the next step.
    if (m_readAhead.empty() && m_loader.loadMode() == 1)
        m_readAhead = m_loader.announceStartUpLoad();
    const NotificationHandle toast = m_notifications.raise({
        .kind = NotificationKind::Ongoing,
        .message = u"Loading Boosts."_s,
        .caption = u"0%"_s,
        .accent = u"info"_s,
        .position = u"bottom-right"_s,
    });
    try {
        QCoro::Task<> steps = readStartUpSteps(toast);
        co_await steps;
    } catch (...) {
        fail(toast, u"The game data could not be loaded."_s);
        throw;
    }
    // The empty accent is a present value and clears "info", so the kind's own colour shows;
    // leaving the field out would keep it. No longer being ongoing, the toast now also times out.
    toast.update({.kind = NotificationKind::Positive, .accent = QString(), .caption = u"100%"_s, .message = u"Loading is Pau!"_s});
    m_setState(LoadState::Ready);
}

// Holds the toast by reference across its suspensions, so the caller has to keep it alive until
// this task ends; fetchDatabase() does so by awaiting it.
QCoro::Task<> LoadSequence::readStartUpSteps(const NotificationHandle &toast)
{
    // Takes the number of steps finished and the message of the step that begins: after the
    // boosts, 1 of 9 shows "11%" beside the text for the boost sets.
    const auto reached = [&toast](int done, const QString &message) {
        toast.update({.caption = progressCaption(done, startupSteps), .message = message});
    };

    co_await m_loader.fetchBoosts();
    reached(1, u"Loading Boost sets."_s);
    co_await m_loader.fetchBoostsets(m_loader.loadMode());
    reached(2, u"Loading Archetypes."_s);
    co_await m_loader.fetchArchetypes();
    reached(3, u"Loading Power sets."_s);
    co_await m_loader.fetchPowersets(m_loader.loadMode());
    reached(4, u"Loading Epics."_s);
    co_await m_loader.fetchEpics();
    reached(5, u"Loading Pools."_s);
    co_await m_loader.fetchPools();
    reached(6, u"Loading Temporary."_s);
    reached(7, u"Loading Inherits."_s);
    co_await m_loader.fetchInherents();
    // Searches the catalogue's inherents, so it has to follow their read; the step counts as done
    // only after both.
    co_await mapBuildInherents();
    reached(8, u"Loading Incarnates."_s);
    co_await m_loader.fetchIncarnates();
}

void LoadSequence::readAhead()
{
    // The GUI thread builds the window meanwhile, and Qt's QML loader thread runs beside it.
    m_loader.dataSource().setActiveWorkers(1);
    // Kept in a member so that the reads outlast this call. A list that is not empty also tells
    // fetchDatabase() not to announce them again.
    m_readAhead = m_loader.announceStartUpLoad();
}

QCoro::Task<> LoadSequence::fetchDatabaseAgain()
{
    m_setState(LoadState::Loading);
    NotificationOptions options{
        .kind = NotificationKind::Ongoing, .message = {}, .caption = u"0%"_s, .accent = u"pink8"_s, .position = u"bottom-right"_s, .html = true};
    const NotificationHandle overall = m_notifications.raise(options);
    options.accent = u"pink6"_s;
    options.position = u"bottom-left"_s;
    // Two toasts share one set of options: the overall progress at the bottom right and the
    // current item at the bottom left. Being ongoing, they are not merged.
    const NotificationHandle item = m_notifications.raise(options);
    try {
        QCoro::Task<> reads = readEverything(overall, item);
        co_await reads;
    } catch (...) {
        // Only the overall toast turns into the failure, so that it is not shown twice.
        item.dismiss();
        fail(overall, u"The game data could not be downloaded."_s);
        throw;
    }
    const NotificationChanges done{.kind = NotificationKind::Positive, .accent = QString(), .caption = u"100%"_s, .message = u"Downloading is Pau!"_s};
    overall.update(done);
    item.update(done);
    m_setState(LoadState::Ready);
}

// Works on copies of the lists, so that a list changing during an await does not shift the
// indexes. Both toasts are references into the awaiting caller's frame.
QCoro::Task<> LoadSequence::readEverything(const NotificationHandle &overall, const NotificationHandle &item)
{
    const auto show = [&](const QString &overallCaption, const QString &overallMessage, const QString &itemCaption, const QString &itemMessage) {
        overall.update({.caption = overallCaption, .message = overallMessage});
        item.update({.caption = itemCaption, .message = itemMessage});
    };
    const QList<Powerset *> pools = m_catalogue.pools.toList();
    for (qsizetype k = 0; k < pools.size(); ++k) {
        // Counts the pools finished before this one: four pools show 0%, 25%, 50% and 75%, and the
        // caller sets 100% at the end. Pools have no inner level, so the empty string clears the
        // item's caption.
        show(progressCaption(k, pools.size()), u"Loading Pools"_s, QString(), pools.at(k)->label());
        co_await m_loader.fetchPowerset(pools.at(k), 1);
    }

    const QList<Archetype *> archetypes = m_catalogue.archetypes.toList();
    for (qsizetype j = 0; j < archetypes.size(); ++j) {
        Archetype *archetype = archetypes.at(j);
        // The overall figure moves once per archetype, while the item's figure starts again at 0%
        // for the primary and for the secondary list. The third of 12 archetypes shows 17% overall
        // throughout.
        for (const RecordList<Powerset> *list : {archetype->primaryPowersets(), archetype->secondaryPowersets()}) {
            const QList<Powerset *> powersets = list->toList();
            for (qsizetype k = 0; k < powersets.size(); ++k) {
                show(progressCaption(j, archetypes.size()), u"Loading "_s + archetype->label(), progressCaption(k, powersets.size()), powersets.at(k)->label());
                co_await m_loader.fetchPowerset(powersets.at(k), 1);
            }
        }
    }

    const QList<BoostGroup *> groups = m_catalogue.boostGroups.toList();
    for (qsizetype j = 0; j < groups.size(); ++j) {
        BoostGroup *group = groups.at(j);
        const QList<BoostSet *> sets = group->boostSets()->toList();
        for (qsizetype k = 0; k < sets.size(); ++k) {
            show(progressCaption(j, groups.size()), u"Loading "_s + group->label(), progressCaption(k, sets.size()), sets.at(k)->label());
            // A set already read still moves the progress on but costs no read.
            if (!sets.at(k)->loaded()) {
                const QString groupValue = group->value();
                co_await m_loader.fetchBoostset(sets.at(k), groupValue);
            }
        }
    }
}

// Only reports the failure; the callers rethrow it. Accent and caption are passed as empty
// strings, because fields left out would keep the old colour and percentage.
void LoadSequence::fail(const NotificationHandle &toast, const QString &message)
{
    // The progress toast turns into the failure, so that nothing goes on spinning beside it.
    toast.update({.kind = NotificationKind::Negative, .accent = QString(), .caption = QString(), .message = message});
    m_setState(LoadState::Failed);
}

// Looks up each inherent position's power by its value among the inherent powersets and puts the
// catalogue's power in its place. Relies on every inherent position holding a power already.
QCoro::Task<> LoadSequence::mapBuildInherents()
{
    const QList<BuildSlotEntry *> positions = m_build.inherentSlots.toList();
    const QList<Powerset *> inherents = m_catalogue.inherents.toList();
    for (BuildSlotEntry *position : positions) {
        // A copy taken before the search, so that the comparison does not depend on what the
        // assignment below does to the position.
        const QString name = position->power()->value();
        for (Powerset *powerset : inherents) {
            const QList<Power *> powers = powerset->powers()->toList();
            for (Power *power : powers) {
                if (power->value() != name)
                    continue;
                position->setDisabled(false);
                // The position's level is one above the power's: level 0 becomes 1.
                position->setLevel(power->level() + 1);
                assignPowerToBuildSlot(power, position);
                if (!power->loaded())
                    co_await m_loader.fetchPower(power);
            }
            // setDisabled(false) above doubles as the sign of a match: a position that started
            // disabled is searched for, powerset by powerset, until one holds its power, and stays
            // disabled if none does.
            if (!position->disabled())
                break;
        }
    }
}

} // namespace zarno
