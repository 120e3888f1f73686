/*
 * Checks a list of recently used files, newest first, that is stored in an ini file and marks
 * entries whose file is gone. Each test works in its own temporary folder with real files, and
 * opens the list anew to see what was saved.
 */
#include "appstate/recentbuilds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

class RecentBuildsTest : public ::testing::Test
{
protected:
    // Every call makes a new list over the same settings file, which is how a later program run is
    // imitated.
    std::unique_ptr<RecentBuilds> openList() const
    {
        return std::make_unique<RecentBuilds>(std::make_unique<QSettings>(m_folder.filePath(u"settings.ini"_s), QSettings::IniFormat));
    }
    QString makeFile(const QString &name) const
    {
        QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    static bool missingAt(const RecentBuilds &list, int row)
    {
        return list.data(list.index(row), RecentBuilds::MissingRole).toBool();
    }

    QTemporaryDir m_folder;
};

// Adding 0 to 11 leaves 11 down to 2. Adding 5 again then gives 5, 11, 10, 9, 8, 7, 6, 4, 3, 2, so
// file 2 stays last and nothing more drops out.
TEST_F(RecentBuildsTest, KeepsTheTenNewestOnceEachNewestFirstAcrossRuns)
{
    QStringList files;
    for (int i = 0; i < 12; ++i)
        files.append(makeFile(u"build %1.mbd"_s.arg(i)));
    {
        std::unique_ptr<RecentBuilds> list = openList();
        for (const QString &file : std::as_const(files))
            list->add(file);
        // Opening one again moves it to the top without listing it twice.
        list->add(files.at(5));
        ASSERT_EQ(list->count(), 10);
        EXPECT_EQ(list->paths().first(), files.at(5));
        EXPECT_EQ(list->paths().at(1), files.at(11));
        EXPECT_EQ(list->paths().last(), files.at(2));
        EXPECT_EQ(list->paths().count(files.at(5)), 1);
        EXPECT_EQ(list->data(list->index(0), RecentBuilds::NameRole).toString(), u"build 5.mbd"_s);
        EXPECT_EQ(list->data(list->index(0), RecentBuilds::FolderRole).toString(), QDir::toNativeSeparators(m_folder.path()));
    }
    // The first list has been destroyed by now, so this one depends on the saved settings.
    EXPECT_EQ(openList()->paths().first(), files.at(5));
    EXPECT_EQ(openList()->count(), 10);
}

TEST_F(RecentBuildsTest, AFileGoneSinceIsMarkedAndCanBeRemoved)
{
    const QString kept = makeFile(u"kept.mbd"_s);
    const QString gone = makeFile(u"gone.mbd"_s);
    std::unique_ptr<RecentBuilds> list = openList();
    list->add(kept);
    list->add(gone);
    ASSERT_TRUE(QFile::remove(gone));
    // The mark is not looked up on each read: the deleted file counts as present until refresh()
    // checks again.
    EXPECT_FALSE(missingAt(*list, 0));
    list->refresh();
    EXPECT_TRUE(missingAt(*list, 0));
    EXPECT_FALSE(missingAt(*list, 1));

    list->remove(gone);
    EXPECT_EQ(list->paths(), QStringList{kept});
    EXPECT_EQ(openList()->paths(), QStringList{kept});
}

} // namespace
