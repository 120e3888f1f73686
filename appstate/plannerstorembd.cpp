// PlannerStore: the build file actions: the export and the shared build texts, and the import started through MbdImporter.

#include "appstate/plannerstore.h"
#include "buildfile/gamebuildtext.h"
#include "buildfile/mbdexport.h"
#include "buildfile/mbdwriter.h"
#include "buildtext/buildsheet.h"
#include "buildtext/buildtextform.h"
#include "catalogue/detachedtask.h"
#include "character/logging.h"

#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString PlannerStore::mbdText() const
{
    return QString::fromUtf8(writeMbdText(m_mbdObject));
}

QString PlannerStore::exportText() const
{
    const std::optional<BuildTextForm> form = exportFileTypeModel() ? buildTextFormNamed(exportFileTypeModel()->value()) : std::nullopt;
    if (!form)
        return mbdText();
    return writeBuildText(*form, makeBuildSheet(*m_selection, m_build, m_catalogue));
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

void PlannerStore::importBuildText(const QString &text, const QString &noBuildMessage)
{
    startDetached(importBuildTextOrSayWhy(text, noBuildMessage), u"importBuildText"_s);
}

QCoro::Task<> PlannerStore::importBuildTextOrSayWhy(QString text, QString noBuildMessage)
{
    // The game's build text that cannot be read is notified by the import, with the reason.
    const bool gameText = isGameBuildText(text);
    const QCoro::Task<std::optional<MbdImportReport>> import = m_mbdImporter->importText(text);
    const std::optional<MbdImportReport> report = co_await import;
    if (!report && !gameText)
        notify(u"negative"_s, noBuildMessage);
}

} // namespace zarno
