/*
 * Keeps a short list of file paths as a list model and mirrors it in the settings. All changes go
 * through assign(), which replaces the list in one model reset, looks up each file on disk and
 * stores the paths. The missing flags run parallel to the paths, one per row, and are as old as
 * the last assign(), so a file moved since then shows only after refresh().
 */
#include "appstate/recentbuilds.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

constexpr QStringView settingsKey = u"recentBuilds";

} // namespace

RecentBuilds::RecentBuilds(std::unique_ptr<QSettings> settings, QObject *parent)
    : QAbstractListModel(parent)
    , m_settings(settings ? std::move(settings) : std::make_unique<QSettings>())
{
    QStringList paths = m_settings->value(settingsKey.toString()).toStringList();
    // Empty and repeated paths go before the cut, so that they take no place among the ten kept.
    paths.removeAll(QString());
    paths.removeDuplicates();
    assign(paths.mid(0, maximumEntries));
}

RecentBuilds::~RecentBuilds() = default;

int RecentBuilds::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_paths.size());
}

int RecentBuilds::count() const
{
    return int(m_paths.size());
}

QVariant RecentBuilds::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_paths.size())
        return {};
    const QString &path = m_paths.at(index.row());
    switch (role) {
    case PathRole:
        return path;
    case Qt::DisplayRole:
    case NameRole:
        return QFileInfo(path).fileName();
    case FolderRole:
        return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    case MissingRole:
        return m_missing.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentBuilds::roleNames() const
{
    return {{PathRole, "path"}, {NameRole, "name"}, {FolderRole, "folder"}, {MissingRole, "missing"}};
}

void RecentBuilds::add(const QString &path)
{
    if (path.isEmpty())
        return;
    // The absolute form makes a relative and a full path to one file the same entry. A listed path
    // only moves to the front; a new one on a full list of ten pushes out the last.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = m_paths;
    paths.removeAll(absolute);
    paths.prepend(absolute);
    assign(paths.mid(0, maximumEntries));
}

void RecentBuilds::remove(const QString &path)
{
    // Compares the text as it is, so the path must be given as PathRole returns it. An unlisted
    // path causes no reset and no write.
    QStringList paths = m_paths;
    if (paths.removeAll(path) > 0)
        assign(paths);
}

void RecentBuilds::refresh()
{
    assign(m_paths);
}

void RecentBuilds::assign(QStringList paths)
{
    const qsizetype before = m_paths.size();
    beginResetModel();
    m_paths = std::move(paths);
    m_missing.clear();
    for (const QString &path : std::as_const(m_paths))
        m_missing.append(!QFileInfo::exists(path));
    endResetModel();
    m_settings->setValue(settingsKey.toString(), m_paths);
    // A new path on a full list changes the rows but not the count, so no signal is sent then.
    if (before != m_paths.size())
        Q_EMIT countChanged();
}

} // namespace zarno
