/*
 * Keeps whole snapshots of the build and selections in a deque, with m_current as the index of the
 * one the build stands at and m_saved as the index of the saved one. Undo and redo restore a
 * neighbouring snapshot and move the index only once that has worked. Recording drops the undone
 * steps, appends a snapshot and trims the oldest, and both indices shift with the trimming so that
 * they keep naming the same steps.
 */
#include "document/buildhistory.h"

#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

BuildHistory::BuildHistory(Build &build, Selection &selection, QObject *parent)
    : QObject(parent)
    , m_build(build)
    , m_selection(selection)
{
    reset();
}

bool BuildHistory::canUndo() const
{
    return m_current > 0;
}

bool BuildHistory::canRedo() const
{
    return m_current + 1 < qsizetype(m_steps.size());
}

QString BuildHistory::undoText() const
{
    // A label names the action that led to its step, so undo reads the label of the current step
    // and redo that of the next.
    return canUndo() ? u"Undo "_s + m_steps.at(m_current).label : u"Undo"_s;
}

QString BuildHistory::redoText() const
{
    return canRedo() ? u"Redo "_s + m_steps.at(m_current + 1).label : u"Redo"_s;
}

bool BuildHistory::modified() const
{
    return m_current != m_saved;
}

qsizetype BuildHistory::undoCount() const
{
    return m_current;
}

qsizetype BuildHistory::redoCount() const
{
    return qsizetype(m_steps.size()) - 1 - m_current;
}

void BuildHistory::reset()
{
    m_steps.clear();
    // This unlabelled first step keeps m_steps.at(m_current) valid from the constructor on.
    m_steps.push_back({{}, captureBuildState(m_build, m_selection)});
    m_current = 0;
    m_saved = 0;
    Q_EMIT changed();
}

bool BuildHistory::record(const QString &label)
{
    BuildState state = captureBuildState(m_build, m_selection);
    if (state == m_steps.at(m_current).state)
        return false;
    m_steps.erase(m_steps.begin() + m_current + 1, m_steps.end());
    // The saved step was among those just dropped, so no undo or redo can reach it again.
    if (m_saved > m_current)
        m_saved = -1;
    m_steps.push_back({label, std::move(state)});
    ++m_current;
    forgetOldestBeyond(m_maximumSteps);
    Q_EMIT stepRecorded();
    Q_EMIT changed();
    return true;
}

void BuildHistory::setMaximumSteps(qsizetype steps)
{
    m_maximumSteps = std::max<qsizetype>(1, steps);
    forgetOldestBeyond(m_maximumSteps);
    Q_EMIT changed();
}

void BuildHistory::forgetOldestBeyond(qsizetype steps)
{
    // The oldest kept step is where undo ends; the redo steps count too.
    while (qsizetype(m_steps.size()) > steps + 1 && m_current > 0) {
        // With a limit of 200 up to 201 entries stay, as the oldest is only a place to return to.
        // Trimming stops once the current step is the oldest, even above the limit.
        m_steps.pop_front();
        --m_current;
        // A saved index of 3 becomes 2; at 0 the saved step itself was forgotten, which gives -1.
        m_saved = m_saved > 0 ? m_saved - 1 : -1;
    }
}

bool BuildHistory::undo()
{
    return canUndo() && moveTo(m_current - 1);
}

bool BuildHistory::redo()
{
    return canRedo() && moveTo(m_current + 1);
}

bool BuildHistory::moveTo(qsizetype index)
{
    {
        // The inner scope lowers the flag again before changed() goes out.
        const QScopedValueRollback restoring(m_restoring, true);
        if (!restoreBuildState(m_build, m_selection, m_steps.at(index).state))
            return false;
    }
    m_current = index;
    Q_EMIT changed();
    return true;
}

bool BuildHistory::adoptSteps(std::deque<Step> steps, qsizetype current, qsizetype saved)
{
    if (current < 0 || current >= qsizetype(steps.size()))
        return false;
    {
        const QScopedValueRollback restoring(m_restoring, true);
        if (!restoreBuildState(m_build, m_selection, steps.at(current).state))
            return false;
    }
    m_steps = std::move(steps);
    m_current = current;
    m_saved = saved >= 0 && saved < qsizetype(m_steps.size()) ? saved : -1;
    forgetOldestBeyond(m_maximumSteps);
    Q_EMIT changed();
    return true;
}

void BuildHistory::markSaved()
{
    m_saved = m_current;
    Q_EMIT changed();
}

void BuildHistory::markUnsaved()
{
    m_saved = -1;
    Q_EMIT changed();
}

} // namespace zarno
