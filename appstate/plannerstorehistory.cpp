// PlannerStore: the undo history and the build's file, as the build document keeps them.

#include "appstate/plannerstore.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString PlannerStore::buildName() const
{
    return buildFilePath().isEmpty() ? u"New Build"_s : QFileInfo(buildFilePath()).fileName();
}

void PlannerStore::undo()
{
    m_document->undo();
}

void PlannerStore::redo()
{
    m_document->redo();
}

void PlannerStore::buildSaved(const QString &path)
{
    m_document->markSaved(path);
    Q_EMIT buildFileUsed(path);
}

void PlannerStore::adoptBuild(const QString &path, bool modified)
{
    m_document->adopt(path, modified);
}

} // namespace zarno
