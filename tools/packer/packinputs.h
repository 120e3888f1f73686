#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zarno::pack {

/// One file that goes into the pack, under its key.
struct PackInput {
    QByteArray key;
    QString sourcePath;
};

/// A directory whose files go in with their relative paths under a key prefix ("icon" + "/a/b.png").
struct TreeSource {
    QString keyPrefix;
    QString directory;
};

/// A single file under a key of its own.
struct FileSource {
    QString key;
    QString path;
};

struct CollectedInputs {
    /// In ascending byte order of their keys.
    QList<PackInput> inputs;
    /// Empty on success; else one message per fault (missing directory or file, a key twice).
    QStringList errors;
};

/// The files of @p trees whose keys match none of @p excludedKeys (key patterns: keyglob.h), and @p files.
[[nodiscard]] CollectedInputs collectInputs(const QList<TreeSource> &trees, const QList<FileSource> &files, const QStringList &excludedKeys = {});

} // namespace zarno::pack
