#pragma once

#include <QAbstractListModel>
#include <QSettings>
#include <QStringList>

#include <memory>

namespace zarno {

/**
 * @brief The builds last opened or saved, newest first, kept with QSettings: what the drawer lists.
 *
 * Each row tells the file's name, its folder and whether the file is missing (moved or deleted
 * since); a missing file stays listed, marked, until the user removes it.
 */
class RecentBuilds : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        NameRole,
        FolderRole,
        MissingRole,
    };
    Q_ENUM(Role)

    static constexpr qsizetype maximumEntries = 10;

    /// Reads the list from @p settings, which it keeps it in (the program's QSettings when none is given).
    explicit RecentBuilds(std::unique_ptr<QSettings> settings = {}, QObject *parent = nullptr);
    ~RecentBuilds() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const;
    [[nodiscard]] QStringList paths() const
    {
        return m_paths;
    }

    /// Puts the build file at @p path first, once.
    void add(const QString &path);
    Q_INVOKABLE void remove(const QString &path);
    /// Looks again which files are missing (the drawer opens).
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void countChanged();

private:
    void assign(QStringList paths);

    std::unique_ptr<QSettings> m_settings;
    QStringList m_paths;
    QList<bool> m_missing;
};

} // namespace zarno
