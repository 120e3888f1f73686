/*
 * Drives the toast list through raise, update, dismiss and expire on a clock that moves only when
 * a test sets it, then checks rows, roles, ids and model signals. Toasts owns that clock, the
 * service reading it and a model tester watching the service. A test raises toasts, keeps the
 * handles it needs, and moves time on with at() to have due rows removed. Plain toasts merge with
 * equals and last six seconds, while Ongoing ones stay apart and are changed through their handle.
 * One test leaves removal to the service's own timer instead.
 */
#include "appstate/notificationservice.h"
#include "tests/testsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
using namespace Qt::Literals::StringLiterals;

namespace {

using zarno::NotificationChanges;
using zarno::NotificationHandle;
using zarno::NotificationKind;
using zarno::NotificationOptions;
using zarno::NotificationService;

// A service on a hand-driven clock, checked by a model tester from before the first toast.
struct Toasts {
    // Moves the clock to ms and runs the removals that are due, as the service's timer would.
    void at(qint64 ms)
    {
        // The time is set first because expire() takes no argument and can learn the new time only
        // by calling the clock.
        now = ms;
        service.expire();
    }

    [[nodiscard]] int rows() const
    {
        return service.rowCount();
    }
    [[nodiscard]] QString text(int row, NotificationService::Role role) const
    {
        return service.data(service.index(row), role).toString();
    }
    [[nodiscard]] NotificationKind kind(int row) const
    {
        return service.data(service.index(row), NotificationService::KindRole).value<NotificationKind>();
    }
    [[nodiscard]] int number(int row, NotificationService::Role role) const
    {
        return service.data(service.index(row), role).toInt();
    }

    // Stands before service so that it is already initialised whenever the service calls the
    // clock.
    qint64 now = 0;
    // Capturing this makes each call read the current value of now, not the value at construction.
    NotificationService service{[this] {
        return now;
    }};
    // Declared after service, so it attaches to a finished model and is destroyed before it. Fatal
    // mode aborts the run at the first breach of the model rules, such as a row removed without
    // its signals.
    QAbstractItemModelTester tester{&service, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The defaults give toasts without a caption in one shared corner, so two calls with the same kind
// and message produce toasts that can merge. Accent is left unset; tests that need one assign it
// afterwards.
NotificationOptions options(NotificationKind kind, const QString &message, const QString &caption = {}, const QString &position = u"bottom-right"_s)
{
    return {.kind = kind, .message = message, .caption = caption, .position = position};
}

// Raises the same toast at 0, 1000 and 2000 ms. Each merge restarts the six seconds, so the single
// row is due at 2000 + 6000 = 8000, not at 6000.
TEST(NotificationServiceTest, equalToastsMergeIntoOneThatLeavesSixSecondsAfterTheLast)
{
    Toasts toasts;
    // Attached before the first raise, so the one insertion is counted too.
    QSignalSpy inserted(&toasts.service, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&toasts.service, &QAbstractItemModel::dataChanged);
    const NotificationOptions failure = options(NotificationKind::Negative, u"Import failed."_s);

    const NotificationHandle first = toasts.service.raise(failure);
    toasts.at(1000);
    const NotificationHandle second = toasts.service.raise(failure);
    toasts.at(2000);
    const NotificationHandle third = toasts.service.raise(failure);

    ASSERT_EQ(toasts.rows(), 1);
    EXPECT_EQ(inserted.count(), 1);
    // Two merges, two change signals; the first raise shows up as an insertion instead.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(toasts.number(0, NotificationService::CountRole), 3);
    EXPECT_EQ(second.id(), first.id());
    EXPECT_EQ(third.id(), first.id());

    // The boundary is exact: one millisecond early the toast is still there, and at its due time
    // it goes.
    toasts.at(7999);
    EXPECT_EQ(toasts.rows(), 1);
    toasts.at(8000);
    EXPECT_EQ(toasts.rows(), 0);
}

// The first three pairs differ in one field each and would otherwise merge. The last three put an
// Ongoing toast on both sides, on the first and on the second, and none of them merges.
TEST(NotificationServiceTest, toastsThatDifferOrAreOngoingStaySeparate)
{
    const QString message = u"Loading Pools"_s;
    struct Case {
        const char *name;
        NotificationOptions first;
        NotificationOptions second;
    };
    const Case cases[] = {
        {"other corner", options(NotificationKind::Info, message), options(NotificationKind::Info, message, {}, u"bottom-left"_s)},
        {"other caption", options(NotificationKind::Info, message, u"7%"_s), options(NotificationKind::Info, message, u"13%"_s)},
        {"other message", options(NotificationKind::Info, message), options(NotificationKind::Info, u"Loading Epics."_s)},
        {"both ongoing", options(NotificationKind::Ongoing, message), options(NotificationKind::Ongoing, message)},
        {"ongoing on screen", options(NotificationKind::Ongoing, message), options(NotificationKind::Info, message)},
        {"ongoing raised", options(NotificationKind::Info, message), options(NotificationKind::Ongoing, message)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for every case keeps rows of the previous one out of the count.
        Toasts toasts;
        const NotificationHandle first = toasts.service.raise(c.first);
        const NotificationHandle second = toasts.service.raise(c.second);

        ASSERT_EQ(toasts.rows(), 2);
        EXPECT_NE(first.id(), second.id());
        EXPECT_EQ(toasts.number(0, NotificationService::CountRole), 1);
        EXPECT_EQ(toasts.number(1, NotificationService::CountRole), 1);
    }
}

TEST(NotificationServiceTest, eachKindHasItsLifetimeAndTheAccentGoesToTheView)
{
    struct Case {
        NotificationKind kind;
        // No value means that time alone does not remove the toast.
        std::optional<qint64> removedAt;
    };
    const Case cases[] = {
        {NotificationKind::Positive, 6000},
        {NotificationKind::Negative, 6000},
        {NotificationKind::Warning, 6000},
        {NotificationKind::Info, 6000},
        {NotificationKind::Ongoing, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        Toasts toasts;
        NotificationOptions raised = options(c.kind, u"Message"_s);
        raised.accent = u"pink6"_s;
        // The returned handle is dropped at once, and the toast stays on screen all the same: a
        // handle does not own its toast.
        toasts.service.raise(raised);

        EXPECT_EQ(toasts.kind(0), c.kind);
        EXPECT_EQ(toasts.text(0, NotificationService::AccentRole), u"pink6"_s);
        if (c.removedAt) {
            // For a lifetime of 6000 this probes 5999, still shown, and then 6000, gone.
            toasts.at(*c.removedAt - 1);
            EXPECT_EQ(toasts.rows(), 1);
            toasts.at(*c.removedAt);
            EXPECT_EQ(toasts.rows(), 0);
        } else {
            // A full day, 86400000 ms, is long enough to tell an unlimited toast from one with a
            // long lifetime.
            toasts.at(qint64(24) * 3600 * 1000);
            EXPECT_EQ(toasts.rows(), 1);
        }
    }
}

TEST(NotificationServiceTest, ongoingToastIsRewrittenInPlaceAndLeavesSixSecondsAfterTurningPositive)
{
    Toasts toasts;
    // Neighbours on rows 0 and 2 surround the toast under test on row 1, so a rewrite or removal
    // that hits the wrong row becomes visible.
    toasts.service.raise(options(NotificationKind::Ongoing, u"Before"_s));
    NotificationOptions start = options(NotificationKind::Ongoing, u"Loading Boosts."_s, u"0%"_s, u"bottom-left"_s);
    start.accent = u"info"_s;
    const NotificationHandle progress = toasts.service.raise(start);
    toasts.service.raise(options(NotificationKind::Ongoing, u"After"_s));
    // The spies start after the three raises and therefore count only what the updates cause.
    QSignalSpy inserted(&toasts.service, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&toasts.service, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&toasts.service, &QAbstractItemModel::dataChanged);

    // Designated initialisers must follow declaration order, which in NotificationChanges puts
    // caption before message, unlike in NotificationOptions.
    progress.update({.caption = u"13%"_s, .message = u"Loading Boost sets."_s});
    // Repeats the caption already shown. Nothing differs, so no second change signal may follow.
    progress.update({.caption = u"13%"_s});

    ASSERT_EQ(changed.count(), 1);
    // The first argument of the first recorded signal is the top left index of the changed range.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(toasts.text(1, NotificationService::CaptionRole), u"13%"_s);
    EXPECT_EQ(toasts.text(1, NotificationService::MessageRole), u"Loading Boost sets."_s);
    // Position and accent were not named in the update and keep the values they were raised with.
    EXPECT_EQ(toasts.text(1, NotificationService::PositionRole), u"bottom-left"_s);
    EXPECT_EQ(toasts.text(1, NotificationService::AccentRole), u"info"_s);
    EXPECT_EQ(toasts.kind(1), NotificationKind::Ongoing);

    toasts.at(100000);
    ASSERT_EQ(toasts.rows(), 3);
    // An accent given as an empty string clears the old one, whereas leaving the field out would
    // keep it. Turning Positive at 100000 starts the six seconds, so the toast is due at 106000.
    progress.update({.kind = NotificationKind::Positive, .accent = QString(), .caption = u"100%"_s, .message = u"Loading is Pau!"_s});

    EXPECT_EQ(toasts.kind(1), NotificationKind::Positive);
    EXPECT_EQ(toasts.text(1, NotificationService::AccentRole), QString());

    // Once rewritten it still takes no part in merging.
    toasts.service.raise(options(NotificationKind::Positive, u"Loading is Pau!"_s, u"100%"_s, u"bottom-left"_s));
    // The new toast equals the rewritten one in kind, message, caption, position and accent, yet
    // gets a row of its own.
    ASSERT_EQ(toasts.rows(), 4);
    EXPECT_EQ(toasts.number(1, NotificationService::CountRole), 1);

    toasts.at(105999);
    EXPECT_EQ(toasts.rows(), 4);
    toasts.at(106000);
    // Both Positive toasts date from 100000 and leave together, which takes four rows down to the
    // two Ongoing neighbours.
    ASSERT_EQ(toasts.rows(), 2);
    EXPECT_EQ(toasts.text(0, NotificationService::MessageRole), u"Before"_s);
    EXPECT_EQ(toasts.text(1, NotificationService::MessageRole), u"After"_s);
}

TEST(NotificationServiceTest, handleAndAreaDismissExactlyTheirToast)
{
    Toasts toasts;
    toasts.service.raise(options(NotificationKind::Info, u"A"_s));
    const NotificationHandle ongoing = toasts.service.raise(options(NotificationKind::Ongoing, u"B"_s));
    const NotificationHandle failure = toasts.service.raise(options(NotificationKind::Negative, u"C"_s));
    // Merges into the toast above, so the list holds three rows, A, B and C, with C counted twice.
    toasts.service.raise(options(NotificationKind::Negative, u"C"_s));

    ongoing.dismiss();
    ASSERT_EQ(toasts.rows(), 2);
    // Removing B from the middle moves C up from row 2 to row 1.
    EXPECT_EQ(toasts.text(1, NotificationService::MessageRole), u"C"_s);

    // The merged toast keeps the id of its first raise, so that handle still names it. One
    // dismissal then removes the whole row, although it stands for two raises.
    EXPECT_EQ(toasts.number(1, NotificationService::IdRole), failure.id());

    // The area closes a toast by the id it reads from the model.
    toasts.service.dismiss(failure.id());
    ASSERT_EQ(toasts.rows(), 1);
    EXPECT_EQ(toasts.text(0, NotificationService::MessageRole), u"A"_s);
}

TEST(NotificationServiceTest, handlesOfGoneToastsDoNothing)
{
    Toasts toasts;
    const NotificationHandle timedOut = toasts.service.raise(options(NotificationKind::Info, u"A"_s));
    toasts.at(6000);
    const NotificationHandle dismissed = toasts.service.raise(options(NotificationKind::Ongoing, u"B"_s));
    dismissed.dismiss();
    // A bystander that must survive: a stale handle acting on whatever row is there now would
    // change or remove this one.
    toasts.service.raise(options(NotificationKind::Ongoing, u"Keep"_s));
    QSignalSpy removed(&toasts.service, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&toasts.service, &QAbstractItemModel::dataChanged);

    // Three ways to have no toast: timed out, dismissed, and a default handle that never had one.
    for (const NotificationHandle &handle : {timedOut, dismissed, NotificationHandle()}) {
        handle.update({.message = u"Changed"_s});
        handle.dismiss();
    }
    toasts.service.dismiss(dismissed.id());

    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(toasts.rows(), 1);
    EXPECT_EQ(toasts.text(0, NotificationService::MessageRole), u"Keep"_s);

    NotificationHandle orphan;
    {
        // The inner scope destroys the service while orphan still refers to it. The two calls
        // afterwards must return without reaching the dead object.
        NotificationService service;
        orphan = service.raise(options(NotificationKind::Ongoing, u"Loading"_s));
    }
    orphan.update({.caption = u"50%"_s});
    orphan.dismiss();
}

TEST(NotificationServiceTest, handleOfMergingToastCannotRewriteIt)
{
    Toasts toasts;
    const NotificationHandle failure = toasts.service.raise(options(NotificationKind::Negative, u"Import failed."_s));
    QSignalSpy changed(&toasts.service, &QAbstractItemModel::dataChanged);

    toasts.at(3000);
    // Were it accepted, the Ongoing kind would keep the toast on screen. The update is ignored, so
    // the toast still leaves at 6000, counted from its raise and not from this call.
    failure.update({.kind = NotificationKind::Ongoing, .message = u"Rewritten"_s});

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(toasts.kind(0), NotificationKind::Negative);
    EXPECT_EQ(toasts.text(0, NotificationService::MessageRole), u"Import failed."_s);
    toasts.at(6000);
    EXPECT_EQ(toasts.rows(), 0);
}

// Sets now directly instead of using at(), which would run expire() itself and leave nothing for
// the timer to do.
TEST(NotificationServiceTest, timerRemovesOverdueToastFromTheEventLoop)
{
    Toasts toasts;
    toasts.service.raise(options(NotificationKind::Info, u"Overdue"_s));
    QSignalSpy removed(&toasts.service, &QAbstractItemModel::rowsRemoved);

    // Raising at 6000 reschedules the timer for the toast that is due by now.
    toasts.now = 6000;
    toasts.service.raise(options(NotificationKind::Info, u"Fresh"_s));

    // Runs the event loop for up to one real second and returns once a removal is signalled. The
    // test clock stands at 6000 meanwhile, so Fresh, due at 12000, remains.
    ASSERT_TRUE(removed.wait(1000));
    ASSERT_EQ(toasts.rows(), 1);
    EXPECT_EQ(toasts.text(0, NotificationService::MessageRole), u"Fresh"_s);
}

} // namespace
