#pragma once

#include "character/build.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace zarno {

class BuildHistory;
class Selection;

/**
 * @brief One build being worked on: the build, the ten selections, the file it came from, and its
 * undo history with the modified state.
 *
 * Every change of the build goes through edit(): it runs the change and keeps the outcome as one
 * undo step, so the history, the title's modified mark and the kept session all follow from that one
 * path. A selection written straight to selection() (a view's select) is such a change too. Each
 * open build is a document of its own.
 */
class BuildDocument : public QObject
{
    Q_OBJECT

public:
    explicit BuildDocument(QObject *parent = nullptr);
    ~BuildDocument() override;

    [[nodiscard]] Build &build()
    {
        return m_build;
    }
    [[nodiscard]] const Build &build() const
    {
        return m_build;
    }
    [[nodiscard]] Selection &selection() const
    {
        return *m_selection;
    }
    [[nodiscard]] BuildHistory *history() const
    {
        return m_history;
    }
    /// The file the build was last opened from or saved to; empty for a new or pasted build.
    [[nodiscard]] QString filePath() const
    {
        return m_filePath;
    }

    /// Runs @p change and keeps the build as it then stands as one undo step named @p label; no step
    /// when the change changed nothing. Selections the change chooses belong to its step.
    void edit(const QString &label, const std::function<void()> &change);
    /// edit() for a change that waits (an import): the selections it chooses meanwhile are no steps of
    /// their own, and its outcome is one step named by the label @p change ends with; none when it
    /// ends with none (it did not take over the build).
    [[nodiscard]] QCoro::Task<> editAcross(std::function<QCoro::Task<std::optional<QString>>()> change);
    bool undo();
    bool redo();
    /// The build as it stands is the file at @p path (empty: no file): opened from it or saved to it, unmodified.
    void markSaved(const QString &path);
    /// The build now comes from the file at @p path, or from none (a pasted build), modified or not as it was.
    void setFilePath(const QString &path);
    /// The build as it stands starts a new history, as the build of the file at @p path (none: a
    /// new build), with unsaved changes or not (a build brought back from the last run).
    void adopt(const QString &path, bool modified);

Q_SIGNALS:
    void filePathChanged();

private:
    void keep(const QString &label);
    /// Keeps a selection chosen outside an edit (a view's select) as its own step.
    void selectionChosen(const QString &what, const QString &label);

    Build m_build;
    Selection *m_selection;
    BuildHistory *m_history;
    QString m_filePath;
    /// Edits running: a selection chosen meanwhile belongs to one of them.
    int m_editsRunning = 0;
};

} // namespace zarno
