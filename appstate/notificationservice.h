#pragma once

#include "appstate/notification.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace zarno {

class NotificationService;

/**
 * @brief Refers to one raised toast; cheap to copy.
 *
 * Once the toast is gone (timed out, dismissed) or the service is destroyed, every call is a no-op.
 */
class NotificationHandle
{
public:
    NotificationHandle() = default;

    /** @brief Rewrites an ongoing toast in place; ignored for a toast that takes part in merging. */
    void update(const NotificationChanges &changes) const;
    /** @brief Removes the toast at once. */
    void dismiss() const;

    [[nodiscard]] int id() const
    {
        return m_id;
    }

private:
    friend class NotificationService;
    NotificationHandle(NotificationService *service, int id);

    QPointer<NotificationService> m_service;
    int m_id = 0;
};

/**
 * @brief The toasts currently on screen, in the order they arrived; the notification area shows them.
 *
 * A toast that times out stays one more second (its leaving) and is then removed: with the
 * 5000 ms time-out of every kind but Ongoing that is 6 s after it appeared or was last restarted.
 * Ongoing toasts have no time-out, never merge, and are the only ones a handle rewrites.
 * The service says what a toast is; Theme.qml says how each kind looks.
 * Time comes from an injected millisecond clock; one timer calls expire() at the next due removal.
 */
class NotificationService : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = Qt::UserRole + 1, /**< int, "notificationId": the argument of dismiss() */
        KindRole, /**< zarno::NotificationKind */
        MessageRole,
        CaptionRole, /**< second, smaller line; may be empty */
        AccentRole, /**< the Theme colour that stands in for the kind's; empty for the kind's own */
        PositionRole, /**< "bottom-right" or "bottom-left" */
        HtmlRole, /**< bool: the message is HTML rather than plain text */
        CountRole, /**< int: 1, or how many equal toasts were merged into this one (badge when > 1) */
    };
    Q_ENUM(Role)

    /** @brief Milliseconds on a monotonic scale. */
    using Clock = std::function<qint64()>;

    /** @brief Runs on the real monotonic clock. */
    explicit NotificationService(QObject *parent = nullptr);
    explicit NotificationService(Clock clock, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /**
     * @brief Shows a toast, or restarts and counts up an equal one already on screen.
     *
     * Equal means same message, caption and corner, neither toast raised as Ongoing. The
     * handle then refers to the toast on screen.
     */
    NotificationHandle raise(const NotificationOptions &options);

    /** @brief Removes a toast (the close button, a click); unknown ids are ignored. */
    Q_INVOKABLE void dismiss(int id);

    /** @brief Removes every toast whose leaving has ended by the clock's now; the timer calls it. */
    void expire();

private:
    friend class NotificationHandle;

    struct Toast {
        int id = 0;
        NotificationOptions options;
        bool merges = false;
        int count = 1;
        std::optional<qint64> removeAt{}; /**< clock time at which the toast leaves; none for ongoing */
    };

    void update(int id, const NotificationChanges &changes);
    void restartTimeout(Toast &toast);
    void scheduleExpiry();
    [[nodiscard]] int rowOf(int id) const;

    Clock m_clock;
    QTimer m_expiryTimer;
    QList<Toast> m_toasts;
    int m_lastId = 0;
};

} // namespace zarno
