// PlannerStore: the build file actions: the export, and the import started through MbdImporter.

#include "appstate/plannerstore.h"
#include "buildfile/mbdexport.h"
#include "buildfile/mbdwriter.h"
#include "catalogue/detachedtask.h"
#include "character/logging.h"

#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString PlannerStore::mbdText() const
{
    return QString::fromUtf8(writeMbdText(m_mbdObject));
}

void PlannerStore::createMBDObject()
{
    fillMbdBuild(m_mbdObject, *m_selection, m_build);
    qCDebug(buildLog).noquote() << "createMBDObject:" << QJsonDocument::fromJson(writeMbdText(m_mbdObject)).toJson(QJsonDocument::Compact);
    Q_EMIT mbdObjectChanged();
}

MbdPowerEntry PlannerStore::createMBDPowerEntry(const BuildSlotEntry *position) const
{
    return position ? createMbdPowerEntry(*position) : MbdPowerEntry();
}

void PlannerStore::loadMBDObject(const QJsonObject &build)
{
    startDetached(m_mbdImporter->importObject(build), u"loadMBDObject"_s);
}

void PlannerStore::loadMBDText(const QString &text)
{
    startDetached(m_mbdImporter->importText(text), u"loadMBDText"_s);
}

void PlannerStore::importBuildFile(const QUrl &file)
{
    startDetached(m_mbdImporter->importFile(file), u"importBuildFile"_s);
}

} // namespace zarno
