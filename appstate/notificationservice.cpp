/*
 * Keeps the toasts on screen as a list model, newest last, and removes them when their time is up.
 * raise() adds a toast or counts a repeat on an equal one, and returns a handle that passes later
 * changes back by id. Each toast with a time-out carries its own removal time, and a single timer
 * is set for the earliest of them. Code that adds or removes toasts or changes a removal time
 * therefore has to end with scheduleExpiry().
 */
#include "appstate/notificationservice.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <chrono>

namespace zarno {

namespace {

// A toast that has timed out stays on screen this long while it leaves.
constexpr int leavingMs = 1000;
constexpr int commonTimeoutMs = 5000;

// Zero stands for no time-out: an ongoing toast stays until it is dismissed or rewritten to
// another kind.
int timeoutOf(NotificationKind kind)
{
    return kind == NotificationKind::Ongoing ? 0 : commonTimeoutMs;
}

} // namespace

NotificationHandle::NotificationHandle(NotificationService *service, int id)
    : m_service(service)
    , m_id(id)
{
}

// Does nothing when the handle has no service. When the toast has already left, the service no
// longer finds its id and ignores the call, so callers need not track whether it is still shown.
void NotificationHandle::update(const NotificationChanges &changes) const
{
    if (m_service) {
        m_service->update(m_id, changes);
    }
}

void NotificationHandle::dismiss() const
{
    if (m_service) {
        m_service->dismiss(m_id);
    }
}

NotificationService::NotificationService(QObject *parent)
    : NotificationService(
        [] {
            // A monotonic clock in milliseconds, so changing the system time neither prolongs nor
            // cuts short a toast.
            return QDeadlineTimer::current().deadline();
        },
        parent)
{
}

NotificationService::NotificationService(Clock clock, QObject *parent)
    : QAbstractListModel(parent)
    , m_clock(std::move(clock))
{
    m_expiryTimer.setSingleShot(true);
    connect(&m_expiryTimer, &QTimer::timeout, this, &NotificationService::expire);
}

int NotificationService::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_toasts.size());
}

QVariant NotificationService::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Toast &toast = m_toasts.at(index.row());
    switch (role) {
    case IdRole:
        return toast.id;
    case KindRole:
        return QVariant::fromValue(toast.options.kind);
    case MessageRole:
        return toast.options.message;
    case CaptionRole:
        return toast.options.caption;
    case AccentRole:
        return toast.options.accent;
    case PositionRole:
        return toast.options.position;
    case HtmlRole:
        return toast.options.html;
    case CountRole:
        return toast.count;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationService::roleNames() const
{
    return {
        {IdRole, "notificationId"},
        {KindRole, "kind"},
        {MessageRole, "message"},
        {CaptionRole, "caption"},
        {AccentRole, "accent"},
        {PositionRole, "position"},
        {HtmlRole, "html"},
        {CountRole, "count"},
    };
}

NotificationHandle NotificationService::raise(const NotificationOptions &options)
{
    // Fixed for the toast's life: one raised as ongoing does not absorb repeats even after it has
    // turned positive or negative.
    const bool merges = options.kind != NotificationKind::Ongoing;
    if (merges) {
        const auto equal = std::find_if(m_toasts.begin(), m_toasts.end(), [&options](const Toast &toast) {
            // Kind, accent and HTML flag are not compared; a repeat that differs only in these
            // joins the existing toast, which keeps its own.
            return toast.merges && toast.options.message == options.message && toast.options.caption == options.caption
                && toast.options.position == options.position;
        });
        if (equal != m_toasts.end()) {
            ++equal->count;
            // A repeat starts the time anew: raised at 0 and repeated at 4000, the toast goes at
            // 10000 instead of 6000.
            restartTimeout(*equal);
            const QModelIndex changed = index(int(std::distance(m_toasts.begin(), equal)));
            Q_EMIT dataChanged(changed, changed, {CountRole});
            scheduleExpiry();
            // Everyone who raised this toast shares its id, so a dismissal through one handle
            // removes it for all of them.
            return {this, equal->id};
        }
    }

    Toast toast{++m_lastId, options, merges};
    restartTimeout(toast);
    const int row = int(m_toasts.size());
    beginInsertRows({}, row, row);
    m_toasts.append(std::move(toast));
    endInsertRows();
    scheduleExpiry();
    return {this, m_lastId};
}

void NotificationService::dismiss(int id)
{
    const int row = rowOf(id);
    // An unknown id is normal here, as the toast may have timed out before its owner dismissed it.
    if (row < 0) {
        return;
    }
    beginRemoveRows({}, row, row);
    m_toasts.removeAt(row);
    endRemoveRows();
    // The removed toast may have been the one the timer was set for.
    scheduleExpiry();
}

void NotificationService::expire()
{
    const qint64 now = m_clock();
    // Goes from the last row to the first, so that a removal does not shift the rows still to be
    // checked.
    for (int row = int(m_toasts.size()) - 1; row >= 0; --row) {
        const std::optional<qint64> &removeAt = m_toasts.at(row).removeAt;
        if (removeAt && *removeAt <= now) {
            beginRemoveRows({}, row, row);
            m_toasts.removeAt(row);
            endRemoveRows();
        }
    }
    scheduleExpiry();
}

void NotificationService::update(int id, const NotificationChanges &changes)
{
    const int row = rowOf(id);
    // Toasts that merge may belong to several callers, so none of them can rewrite one; only those
    // raised as ongoing take changes.
    if (row < 0 || m_toasts.at(row).merges) {
        return;
    }
    Toast &toast = m_toasts[row];
    bool changed = false;
    // Copies a value only if it is present and different, and notes that something changed. A
    // change holding only a caption leaves the message as it is.
    const auto apply = [&changed](auto &field, const auto &value) {
        if (value && *value != field) {
            field = *value;
            changed = true;
        }
    };
    apply(toast.options.kind, changes.kind);
    apply(toast.options.accent, changes.accent);
    apply(toast.options.caption, changes.caption);
    apply(toast.options.message, changes.message);
    // A rewrite with the same values neither notifies the view nor restarts the time-out.
    if (!changed) {
        return;
    }
    // A rewritten toast that now has a time-out leaves counting from this rewrite.
    restartTimeout(toast);
    // Without a list of roles, the signal tells the view to read every role of the row again.
    Q_EMIT dataChanged(index(row), index(row));
    scheduleExpiry();
}

void NotificationService::restartTimeout(Toast &toast)
{
    const int timeout = timeoutOf(toast.options.kind);
    if (timeout > 0) {
        // The toast is removed only after its leaving time too: a positive toast set at 2000 goes
        // at 2000 + 5000 + 1000 = 8000. This sets the time alone; the caller has to schedule the
        // timer afterwards.
        toast.removeAt = m_clock() + timeout + leavingMs;
    } else {
        toast.removeAt.reset();
    }
}

// Finds the earliest removal time and restarts the timer for it. With toasts due at 6000 and 10000
// and the clock at 5000, it runs for 1000 ms; an overdue toast gives 0, not a negative interval.
// With nothing due, the timer stops.
void NotificationService::scheduleExpiry()
{
    std::optional<qint64> next;
    for (const Toast &toast : std::as_const(m_toasts)) {
        if (toast.removeAt && (!next || *toast.removeAt < *next)) {
            next = toast.removeAt;
        }
    }
    if (!next) {
        m_expiryTimer.stop();
        return;
    }
    // The timer may fire early (coarse timing); expire() then finds nothing due and schedules again.
    m_expiryTimer.start(std::chrono::milliseconds(std::max<qint64>(0, *next - m_clock())));
}

// Rows shift as toasts leave, so the row is looked up by id for each call; -1 means the toast is
// gone.
int NotificationService::rowOf(int id) const
{
    const auto toast = std::find_if(m_toasts.cbegin(), m_toasts.cend(), [id](const Toast &candidate) {
        return candidate.id == id;
    });
    return toast != m_toasts.cend() ? int(std::distance(m_toasts.cbegin(), toast)) : -1;
}

} // namespace zarno
