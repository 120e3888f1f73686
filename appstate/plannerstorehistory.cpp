// PlannerStore: the undo history and the build's file.

#include "appstate/plannerstore.h"

#include "appstate/buildhistory.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString PlannerStore::buildName() const
{
    return m_buildFilePath.isEmpty() ? u"New Build"_s : QFileInfo(m_buildFilePath).fileName();
}

void PlannerStore::setBuildFilePath(const QString &path)
{
    if (m_buildFilePath == path)
        return;
    m_buildFilePath = path;
    Q_EMIT buildFilePathChanged();
}

void PlannerStore::recordStep(const QString &label)
{
    m_history->record(label);
}

void PlannerStore::recordSelection(const QString &what, const QString &label)
{
    if (m_importsRunning > 0 || m_history->isRestoring())
        return;
    recordStep(u"Choose %1 %2"_s.arg(what, label));
}

void PlannerStore::undo()
{
    // An import waiting meanwhile must not fill the build the user went back to.
    ++m_build.userEdits;
    m_history->undo();
}

void PlannerStore::redo()
{
    ++m_build.userEdits;
    m_history->redo();
}

void PlannerStore::buildSaved(const QString &path)
{
    setBuildFilePath(path);
    m_history->markSaved();
    Q_EMIT buildFileUsed(path);
}

void PlannerStore::adoptBuild(const QString &path, bool modified)
{
    m_history->reset();
    setBuildFilePath(path);
    if (modified)
        m_history->markUnsaved();
}

} // namespace zarno
