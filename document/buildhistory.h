#pragma once

#include "character/buildstate.h"

#include <QObject>
#include <QString>

#include <deque>

namespace zarno {

class Build;
class Selection;

/**
 * @brief The undo history of the build: one step per user action, each the build and selections as
 * they stood after it (BuildState) with the action's name ("Place Smite").
 *
 * Any edit is recorded the same way: the build document (BuildDocument::edit) calls record() once
 * the change is done, and a step is kept only when the build differs from the current step. Undo and redo restore
 * a step at once, so that the export after an undo is the export before the undone action.
 */
class BuildHistory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed FINAL)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed FINAL)
    /// "Undo Place Smite", or "Undo" when there is nothing to undo.
    Q_PROPERTY(QString undoText READ undoText NOTIFY changed FINAL)
    Q_PROPERTY(QString redoText READ redoText NOTIFY changed FINAL)
    /// The build differs from the one last saved or opened.
    Q_PROPERTY(bool modified READ modified NOTIFY changed FINAL)

public:
    /** @brief One step: the build after an action and the action's name. */
    struct Step {
        QString label;
        BuildState state;
    };

    /// Steps kept unless told otherwise; the oldest is forgotten beyond. A full build's step takes a few kilobytes.
    static constexpr qsizetype defaultMaximumSteps = 200;

    BuildHistory(Build &build, Selection &selection, QObject *parent = nullptr);

    [[nodiscard]] bool canUndo() const;
    [[nodiscard]] bool canRedo() const;
    [[nodiscard]] QString undoText() const;
    [[nodiscard]] QString redoText() const;
    [[nodiscard]] bool modified() const;
    [[nodiscard]] qsizetype undoCount() const;
    [[nodiscard]] qsizetype redoCount() const;
    [[nodiscard]] qsizetype maximumSteps() const
    {
        return m_maximumSteps;
    }
    /// Keeps at most @p steps steps from now on (at least one).
    void setMaximumSteps(qsizetype steps);
    /// True while undo() or redo() puts a step back: the changes they make are no user actions.
    [[nodiscard]] bool isRestoring() const
    {
        return m_restoring;
    }

    /// Forgets every step: the build as it stands is where undo ends, and it counts as saved.
    void reset();
    /// Keeps the build as it stands as a step named @p label, unless it equals the current step;
    /// the steps undone before are dropped. True when a step was kept.
    bool record(const QString &label);
    bool undo();
    bool redo();
    /// The steps, oldest first: the one at undoCount() is the build as it stands.
    [[nodiscard]] const std::deque<Step> &steps() const
    {
        return m_steps;
    }
    /// The step last saved or opened, or -1 when none of the steps is.
    [[nodiscard]] qsizetype savedStep() const
    {
        return m_saved;
    }
    /// Takes kept steps back in place of its own (a session brought back) and puts the build as step
    /// @p current holds it; @p saved is the step last saved, -1 for none. False, and nothing changed,
    /// when the build refuses that step.
    bool adoptSteps(std::deque<Step> steps, qsizetype current, qsizetype saved);
    /// The build as it stands is saved: modified() is false until it changes.
    void markSaved();
    /// The build as it stands differs from every saved one (a build restored from a session).
    void markUnsaved();

Q_SIGNALS:
    void changed();
    /// record() kept a step.
    void stepRecorded();

private:
    bool moveTo(qsizetype index);
    void forgetOldestBeyond(qsizetype steps);

    Build &m_build;
    Selection &m_selection;
    std::deque<Step> m_steps;
    qsizetype m_maximumSteps = defaultMaximumSteps;
    qsizetype m_current = 0;
    /// The step last saved; -1 when none of the steps is.
    qsizetype m_saved = 0;
    bool m_restoring = false;
};

} // namespace zarno
