#include "appstate/notificationservice.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <array>
#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// A toast that has timed out stays on screen this long while it leaves.
constexpr int leavingMs = 1000;
constexpr int commonTimeoutMs = 5000;

constexpr auto ongoingType = "ongoing"_L1;
constexpr auto whiteText = "#FFFFFF"_L1;
constexpr auto darkText = "#1D1D1D"_L1;
constexpr auto neutralGrey = "#616161"_L1;

struct TypeEntry {
    QLatin1StringView type;
    QLatin1StringView color;
    QLatin1StringView icon;
    QLatin1StringView textColor;
    int timeout;
};

// The type names double as colour names, so a progress toast can be coloured "info" or "positive".
constexpr std::array typeEntries{
    TypeEntry{"positive"_L1, "#21BA45"_L1, "check_circle"_L1, whiteText, commonTimeoutMs},
    TypeEntry{"negative"_L1, "#C10015"_L1, "warning"_L1, whiteText, commonTimeoutMs},
    TypeEntry{"warning"_L1, "#F2C037"_L1, "priority_high"_L1, darkText, commonTimeoutMs},
    TypeEntry{"info"_L1, "#31CCEC"_L1, "info"_L1, whiteText, commonTimeoutMs},
    TypeEntry{ongoingType, neutralGrey, {}, whiteText, 0},
};

constexpr TypeEntry unknownTypeEntry{{}, neutralGrey, {}, whiteText, commonTimeoutMs};

struct NamedColor {
    QLatin1StringView name;
    QLatin1StringView color;
};

// Shades the full download gives its two progress toasts.
constexpr std::array paletteColors{
    NamedColor{"pink-6"_L1, "#E91E63"_L1},
    NamedColor{"pink-8"_L1, "#C2185B"_L1},
};

const TypeEntry &entryFor(QStringView type)
{
    const auto entry = std::find_if(typeEntries.begin(), typeEntries.end(), [type](const TypeEntry &candidate) {
        return candidate.type == type;
    });
    return entry != typeEntries.end() ? *entry : unknownTypeEntry;
}

QString effectiveColor(const QString &colorOverride, const TypeEntry &entry)
{
    if (colorOverride.isEmpty()) {
        return QString(entry.color);
    }
    for (const TypeEntry &candidate : typeEntries) {
        if (candidate.type == colorOverride) {
            return QString(candidate.color);
        }
    }
    for (const NamedColor &candidate : paletteColors) {
        if (candidate.name == colorOverride) {
            return QString(candidate.color);
        }
    }
    return colorOverride;
}

} // namespace

NotificationHandle::NotificationHandle(NotificationService *service, int id)
    : m_service(service)
    , m_id(id)
{
}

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
    const TypeEntry &entry = entryFor(toast.options.type);
    switch (role) {
    case IdRole:
        return toast.id;
    case TypeRole:
        return toast.options.type;
    case MessageRole:
        return toast.options.message;
    case CaptionRole:
        return toast.options.caption;
    case ColorRole:
        return effectiveColor(toast.options.color, entry);
    case TextColorRole:
        return QString(entry.textColor);
    case IconRole:
        return QString(entry.icon);
    case SpinningRole:
        return toast.options.type == ongoingType;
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
        {TypeRole, "type"},
        {MessageRole, "message"},
        {CaptionRole, "caption"},
        {ColorRole, "color"},
        {TextColorRole, "textColor"},
        {IconRole, "icon"},
        {SpinningRole, "spinning"},
        {PositionRole, "position"},
        {HtmlRole, "html"},
        {CountRole, "count"},
    };
}

NotificationHandle NotificationService::raise(const NotificationOptions &options)
{
    const bool merges = options.type != ongoingType;
    if (merges) {
        const auto equal = std::find_if(m_toasts.begin(), m_toasts.end(), [&options](const Toast &toast) {
            return toast.merges && toast.options.message == options.message && toast.options.caption == options.caption
                && toast.options.position == options.position;
        });
        if (equal != m_toasts.end()) {
            ++equal->count;
            restartTimeout(*equal);
            const QModelIndex changed = index(int(std::distance(m_toasts.begin(), equal)));
            Q_EMIT dataChanged(changed, changed, {CountRole});
            scheduleExpiry();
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

NotificationLook NotificationService::look(const QString &type) const
{
    const TypeEntry &entry = entryFor(type);
    return {QString(entry.color), QString(entry.textColor), QString(entry.icon), entry.timeout};
}

void NotificationService::dismiss(int id)
{
    const int row = rowOf(id);
    if (row < 0) {
        return;
    }
    beginRemoveRows({}, row, row);
    m_toasts.removeAt(row);
    endRemoveRows();
    scheduleExpiry();
}

void NotificationService::expire()
{
    const qint64 now = m_clock();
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
    if (row < 0 || m_toasts.at(row).merges) {
        return;
    }
    Toast &toast = m_toasts[row];
    bool changed = false;
    const auto apply = [&changed](QString &field, const std::optional<QString> &value) {
        if (value && *value != field) {
            field = *value;
            changed = true;
        }
    };
    apply(toast.options.type, changes.type);
    apply(toast.options.color, changes.color);
    apply(toast.options.caption, changes.caption);
    apply(toast.options.message, changes.message);
    if (!changed) {
        return;
    }
    // A rewritten toast that now has a time-out leaves counting from this rewrite.
    restartTimeout(toast);
    Q_EMIT dataChanged(index(row), index(row));
    scheduleExpiry();
}

void NotificationService::restartTimeout(Toast &toast)
{
    const int timeout = entryFor(toast.options.type).timeout;
    if (timeout > 0) {
        toast.removeAt = m_clock() + timeout + leavingMs;
    } else {
        toast.removeAt.reset();
    }
}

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

int NotificationService::rowOf(int id) const
{
    const auto toast = std::find_if(m_toasts.cbegin(), m_toasts.cend(), [id](const Toast &candidate) {
        return candidate.id == id;
    });
    return toast != m_toasts.cend() ? int(std::distance(m_toasts.cbegin(), toast)) : -1;
}

} // namespace zarno
