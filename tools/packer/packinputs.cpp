/*
 * Turns directories and single files into one list of keys and source paths, sorted by key. Faults
 * are gathered while the work goes on, so one run reports them all, and a caller must look at the
 * errors before using the inputs. The exclusion patterns apply to files found in trees, not to
 * those named singly.
 */
#include "packinputs.h"

#include "keyglob.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

using namespace Qt::StringLiterals;

namespace zarno::pack {

namespace {

// A string_view compares its characters as unsigned bytes, so UTF-8 letters beyond ASCII sort
// after the ASCII ones.
std::string_view bytes(const QByteArray &array)
{
    return {array.constData(), size_t(array.size())};
}

// "icon" and "a/b.png" give "icon/a/b.png"; an empty prefix must not add the slash, or the key
// would start with one.
QByteArray joinKey(const QString &prefix, const QString &relativePath)
{
    if (prefix.isEmpty()) {
        return relativePath.toUtf8();
    }
    return (prefix + u'/' + relativePath).toUtf8();
}

} // namespace

CollectedInputs collectInputs(const QList<TreeSource> &trees, const QList<FileSource> &files, const QStringList &excludedKeys)
{
    // The patterns are built once here, then tried on each tree file's key.
    QList<QRegularExpression> exclusions;
    for (const QString &glob : excludedKeys) {
        exclusions.append(keyGlob(glob));
    }
    const auto isExcluded = [&exclusions](const QByteArray &key) {
        const QString text = QString::fromUtf8(key);
        return std::ranges::any_of(exclusions, [&text](const QRegularExpression &exclusion) {
            return exclusion.match(text).hasMatch();
        });
    };

    CollectedInputs collected;
    for (const TreeSource &tree : trees) {
        const QFileInfo info(tree.directory);
        if (!info.isDir()) {
            collected.errors.append(u"input directory does not exist: %1"_s.arg(tree.directory));
            continue;
        }
        const QDir root(info.absoluteFilePath());
        // Goes down through the subdirectories; hidden files are left out, as the filter does not
        // ask for them.
        QDirIterator it(root.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QByteArray key = joinKey(tree.keyPrefix, root.relativeFilePath(path));
            if (!isExcluded(key)) {
                collected.inputs.append({std::move(key), path});
            }
        }
    }
    for (const FileSource &file : files) {
        if (file.key.isEmpty() || file.key.startsWith(u'/')) {
            collected.errors.append(u"a key must be a path without a leading \"/\": \"%1\""_s.arg(file.key));
            continue;
        }
        if (!QFileInfo(file.path).isFile()) {
            collected.errors.append(u"input file does not exist: %1"_s.arg(file.path));
            continue;
        }
        collected.inputs.append({file.key.toUtf8(), file.path});
    }

    // Directory iteration promises no order, so sorting also makes the list independent of the
    // file system.
    std::ranges::sort(collected.inputs, {}, [](const PackInput &input) {
        return bytes(input.key);
    });
    // Equal keys are neighbours after the sort, so comparing each with the one before is enough. A
    // key present three times gives two messages.
    for (qsizetype i = 1; i < collected.inputs.size(); ++i) {
        const PackInput &previous = collected.inputs.at(i - 1);
        const PackInput &current = collected.inputs.at(i);
        if (previous.key == current.key) {
            collected.errors.append(u"key %1 comes from both %2 and %3"_s.arg(QString::fromUtf8(current.key), previous.sourcePath, current.sourcePath));
        }
    }
    return collected;
}

} // namespace zarno::pack
