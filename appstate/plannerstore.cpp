#include "appstate/plannerstore.h"

#include "appstate/loadsequence.h"
#include "appstate/notificationservice.h"
#include "buildfile/casing.h"
#include "buildtext/buildtextform.h"
#include "catalogue/catalogueloader.h"
#include "catalogue/datasource.h"
#include "catalogue/detachedtask.h"
#include "character/buildskeleton.h"
#include "character/enhancementslotrules.h"
#include "character/logging.h"
#include "character/powerassignment.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

PlannerStore::PlannerStore(DataSource &source, QObject *parent)
    : QObject(parent)
    , m_dataSource(source)
    , m_notifications(new NotificationService(this))
    , m_selection(new Selection(this))
    , m_setBonuses(new SetBonusModel(m_build, this))
{
    QList<SelectOption *> fileTypes{new SelectOption(u"MBD 3.5.5.7"_s, u"MBD"_s, {}, this), new SelectOption(u"MXD (Legacy)"_s, u"MXD"_s, {}, this)};
    for (const BuildTextForm form : {BuildTextForm::Forum, BuildTextForm::Markdown, BuildTextForm::Plain})
        fileTypes.append(new SelectOption(buildTextFormLabel(form), buildTextFormKey(form), {}, this));
    m_fileTypeOptions.assign(fileTypes);
    // The chosen file type is a record of its own, equal to the first option.
    const SelectOption *firstFileType = m_fileTypeOptions.first();
    m_exportFileTypeModel = new SelectOption(firstFileType->label(), firstFileType->value(), firstFileType->icon(), this);

    connect(m_selection, &Selection::archetypeModelChanged, this, &PlannerStore::archetypeModelChanged);
    connect(m_selection, &Selection::primaryModelChanged, this, &PlannerStore::primaryModelChanged);
    connect(m_selection, &Selection::secondaryModelChanged, this, &PlannerStore::secondaryModelChanged);
    connect(m_selection, &Selection::epicModelChanged, this, &PlannerStore::epicModelChanged);
    connect(m_selection, &Selection::pool1ModelChanged, this, &PlannerStore::pool1ModelChanged);
    connect(m_selection, &Selection::pool2ModelChanged, this, &PlannerStore::pool2ModelChanged);
    connect(m_selection, &Selection::pool3ModelChanged, this, &PlannerStore::pool3ModelChanged);
    connect(m_selection, &Selection::pool4ModelChanged, this, &PlannerStore::pool4ModelChanged);
    connect(m_selection, &Selection::originModelChanged, this, &PlannerStore::originModelChanged);
    connect(m_selection, &Selection::alignmentModelChanged, this, &PlannerStore::alignmentModelChanged);
    connect(&m_build, &Build::uiSelectedBuildSlotChanged, this, &PlannerStore::uiSelectedBuildSlotChanged);
    connect(&m_build, &Build::incarnatesChanged, this, &PlannerStore::incarnatesChanged);
    connect(this, &PlannerStore::mbdObjectChanged, this, &PlannerStore::exportTextChanged);
    connect(this, &PlannerStore::exportFileTypeModelChanged, this, &PlannerStore::exportTextChanged);

    m_catalogueLoader = std::make_unique<CatalogueLoader>(m_catalogue, m_dataSource, [this] {
        return m_fetchLoadType;
    });
    m_loadSequence = std::make_unique<LoadSequence>(m_catalogue, m_build, *m_catalogueLoader, *m_notifications, [this](bool fetching) {
        setIsFetching(fetching);
    });
    const auto notifyFunction = [this](const QString &type, const QString &message) {
        notify(type, message);
    };
    m_mbdImporter = std::make_unique<MbdImporter>(m_catalogue, m_build, *m_selection, *m_catalogueLoader, notifyFunction, [this] {
        return m_loadSequence->startUpLoadEnded();
    });
}

PlannerStore::~PlannerStore() = default;

QString PlannerStore::id() const
{
    return u"zarno"_s;
}

void PlannerStore::notify(const QString &type, const QString &message)
{
    NotificationOptions options;
    options.type = type;
    options.message = message;
    m_notifications->raise(options);
    if (!m_showDebugConsoleErrors)
        return;
    const QString line = type + u": "_s + message;
    if (type == u"negative")
        qCCritical(buildLog).noquote() << line;
    else if (type == u"warning")
        qCWarning(buildLog).noquote() << line;
    else if (type == u"info")
        qCInfo(buildLog).noquote() << line;
    else
        qCDebug(buildLog).noquote() << line;
}

QString PlannerStore::toWordUpperCase(const QString &text, const QString &separator, const QString &joiner) const
{
    return zarno::toWordUpperCase(text, separator, joiner);
}

QString PlannerStore::toValueUpperCase(const QString &value) const
{
    return zarno::toValueUpperCase(value);
}

SelectOption *PlannerStore::getOrigin(const QString &label) const
{
    return m_selection->getOrigin(label);
}

SelectOption *PlannerStore::getAlignment(const QString &label) const
{
    return m_selection->getAlignment(label);
}

Archetype *PlannerStore::getArchetype(const QString &name) const
{
    return m_catalogue.getArchetype(name);
}

Power *PlannerStore::getPowerFromSelectedModels(const QString &name) const
{
    return m_selection->powerNamed(name, m_catalogue.inherents);
}

void PlannerStore::fetchBuildLevels()
{
    startDetached(zarno::fetchBuildLevels(m_build, m_dataSource), u"fetchBuildLevels"_s);
}

void PlannerStore::buildEmptyBuild(const QList<LevelStep> &levels, const QStringList &inherents)
{
    zarno::buildEmptyBuild(m_build, levels, inherents);
}

BuildSlotEntry *PlannerStore::addPowerToBuild(Power *power)
{
    ++m_build.userEdits;
    return zarno::addPowerToBuild(m_build, power ? power : m_uiSelectedPower);
}

bool PlannerStore::canPowerBeAssignedToBuildSlot(Power *power, BuildSlotEntry *position) const
{
    return zarno::canPowerBeAssignedToBuildSlot(power, position);
}

void PlannerStore::assignPowerToBuildSlot(Power *power, BuildSlotEntry *position)
{
    ++m_build.userEdits;
    zarno::assignPowerToBuildSlot(power, position);
}

void PlannerStore::removePowerFromBuild(Power *power)
{
    ++m_build.userEdits;
    zarno::removePowerFromBuild(m_build, power);
}

void PlannerStore::assignUIBuildSlot(BuildSlotEntry *position)
{
    zarno::assignUIBuildSlot(m_build, position);
}

BuildSlotEntry *PlannerStore::getBuildSlotByLevel(int level, bool onlyEmpty)
{
    return zarno::getBuildSlotByLevel(m_build, level, onlyEmpty);
}

void PlannerStore::addNextAvailableEnhancementSlotTo(BuildSlotEntry *position)
{
    ++m_build.userEdits;
    zarno::addNextAvailableEnhancementSlotTo(m_build, position);
}

void PlannerStore::addEnhancementSlotTo(EnhancementSlot *slot, BuildSlotEntry *position)
{
    ++m_build.userEdits;
    zarno::addEnhancementSlotTo(m_build, slot, position);
}

void PlannerStore::addEnhancementToSlot(EnhancementSlot *slot, Boost *boost)
{
    ++m_build.userEdits;
    zarno::addEnhancementToSlot(slot, boost);
}

void PlannerStore::clearEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot)
{
    ++m_build.userEdits;
    zarno::clearEnhancementSlotFrom(position, slot);
}

void PlannerStore::removeEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot)
{
    ++m_build.userEdits;
    zarno::removeEnhancementSlotFrom(position, slot);
}

void PlannerStore::emptyBuildSlot(BuildSlotEntry *position, bool dropPower)
{
    ++m_build.userEdits;
    zarno::emptyBuildSlot(position, dropPower);
}

void PlannerStore::clearAllBuildSlotEnhancements(BuildSlotEntry *position)
{
    ++m_build.userEdits;
    zarno::clearAllBuildSlotEnhancements(position);
}

EnhancementSlot *PlannerStore::getEnhancementSlotByLevel(int level, bool onlyFree)
{
    return zarno::getEnhancementSlotByLevel(m_build, level, onlyFree);
}

void PlannerStore::emptyBuild()
{
    ++m_build.userEdits;
    zarno::emptyBuild(m_build);
}

} // namespace zarno
