#include "appstate/plannerstore.h"

#include "character/buildskeleton.h"
#include "buildfile/casing.h"
#include "character/enhancementslotrules.h"
#include "appstate/loadsequence.h"
#include "character/logging.h"
#include "appstate/notificationservice.h"
#include "character/powerassignment.h"
#include "catalogue/catalogueloader.h"
#include "catalogue/datasource.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

struct OptionRow {
    QString label;
    QString value;
    QString icon;
};

void fillOptions(RecordList<SelectOption> &list, const QList<OptionRow> &rows, QObject *parent)
{
    QList<SelectOption *> options;
    for (const OptionRow &row : rows)
        options.append(new SelectOption(row.label, row.value, row.icon, parent));
    list.assign(options);
}

} // namespace

PlannerStore::PlannerStore(DataSource &source, QObject *parent)
    : QObject(parent)
    , m_dataSource(source)
    , m_notifications(new NotificationService(this))
{
    const QString placeholder = placeholderIcon.toString();
    fillOptions(m_fileTypeOptions, {{u"MBD 3.5.5.7"_s, u"MBD"_s, {}}, {u"MXD (Legacy)"_s, u"MXD"_s, {}}}, this);
    fillOptions(m_originOptions,
                {
                    {u"Magic"_s, u"Magic"_s, u"img:/icon/other/Originicon_magic.png"_s},
                    {u"Mutation"_s, u"Mutation"_s, u"img:/icon/other/Originicon_mutation.png"_s},
                    {u"Natural"_s, u"Natural"_s, u"img:/icon/other/Originicon_natural.png"_s},
                    {u"Science"_s, u"Science"_s, u"img:/icon/other/Originicon_science.png"_s},
                    {u"Technology"_s, u"Technology"_s, u"img:/icon/other/Originicon_technology.png"_s},
                },
                this);
    fillOptions(m_alignmentOptions,
                {
                    {u"Hero"_s, u"Hero"_s, u"img:/icon/other/Align_Status_Hero.png"_s},
                    {u"Villain"_s, u"Villain"_s, u"img:/icon/other/Align_Status_Villain.png"_s},
                    {u"Vigilante"_s, u"Vigilante"_s, u"img:/icon/other/Align_Status_Vigilante.png"_s},
                    {u"Rogue"_s, u"Rogue"_s, u"img:/icon/other/Align_Status_Rogue.png"_s},
                    {u"Resistance"_s, u"Resistance"_s, u"img:/icon/other/Align_Status_Resistance.png"_s},
                    {u"Loyalist"_s, u"Loyalist"_s, u"img:/icon/other/Align_Status_Loyalist.png"_s},
                },
                this);

    // The chosen file type is a record of its own, equal to the first option.
    const SelectOption *firstFileType = m_fileTypeOptions.first();
    m_exportFileTypeModel = new SelectOption(firstFileType->label(), firstFileType->value(), firstFileType->icon(), this);

    m_archetypeModel = new Archetype(u"Select Archetype"_s, placeholder, this);
    m_primaryModel = new Powerset(u"Select Primary Set"_s, placeholder, this);
    m_secondaryModel = new Powerset(u"Select Secondary Set"_s, placeholder, this);
    m_epicModel = new Powerset(u"Select Epic Set"_s, placeholder, this);
    m_pool1Model = new Powerset(u"Select Pool Set"_s, placeholder, this);
    m_pool2Model = new Powerset(u"Select Pool Set"_s, placeholder, this);
    m_pool3Model = new Powerset(u"Select Pool Set"_s, placeholder, this);
    m_pool4Model = new Powerset(u"Select Pool Set"_s, placeholder, this);
    m_originModel = new SelectOption(u"Select Origin"_s, {}, placeholder, this);
    m_alignmentModel = new SelectOption(u"Select Alignment"_s, {}, placeholder, this);

    connect(&m_build, &Build::uiSelectedBuildSlotChanged, this, &PlannerStore::uiSelectedBuildSlotChanged);

    m_catalogueLoader = std::make_unique<CatalogueLoader>(m_catalogue, m_dataSource, [this] {
        return m_fetchLoadType;
    });
    m_loadSequence = std::make_unique<LoadSequence>(*this, *m_catalogueLoader);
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

SelectOption *PlannerStore::findByLabel(const RecordList<SelectOption> &options, const QString &label)
{
    for (SelectOption *option : options) {
        if (option->label() == label)
            return option;
    }
    return nullptr;
}

SelectOption *PlannerStore::getOrigin(const QString &label) const
{
    return findByLabel(m_originOptions, label);
}

SelectOption *PlannerStore::getAlignment(const QString &label) const
{
    return findByLabel(m_alignmentOptions, label);
}

Archetype *PlannerStore::getArchetype(const QString &name) const
{
    return m_catalogue.getArchetype(name);
}

Power *PlannerStore::getPowerFromSelectedModels(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    QList<const Powerset *> powersets{m_primaryModel, m_secondaryModel, m_epicModel, m_pool1Model, m_pool2Model, m_pool3Model, m_pool4Model};
    for (const Powerset *inherent : m_catalogue.inherents)
        powersets.append(inherent);
    for (const Powerset *powerset : std::as_const(powersets)) {
        for (Power *power : *powerset->powers()) {
            if (power->value() == name)
                return power;
        }
    }
    return nullptr;
}

void PlannerStore::fetchBuildLevels()
{
    // Fire and forget: a dropped task runs on to its end and reports failures to the console.
    [[maybe_unused]] QCoro::Task<> task = fetchBuildLevelsTask();
}

QCoro::Task<> PlannerStore::fetchBuildLevelsTask()
{
    return zarno::fetchBuildLevels(m_build, m_dataSource);
}

void PlannerStore::buildEmptyBuild(const QList<LevelStep> &levels, const QStringList &inherents)
{
    zarno::buildEmptyBuild(m_build, levels, inherents);
}

BuildSlotEntry *PlannerStore::addPowerToBuild(Power *power)
{
    return zarno::addPowerToBuild(m_build, power ? power : m_uiSelectedPower);
}

bool PlannerStore::canPowerBeAssignedToBuildSlot(Power *power, BuildSlotEntry *position) const
{
    return zarno::canPowerBeAssignedToBuildSlot(power, position);
}

void PlannerStore::assignPowerToBuildSlot(Power *power, BuildSlotEntry *position)
{
    zarno::assignPowerToBuildSlot(power, position);
}

void PlannerStore::removePowerFromBuild(Power *power)
{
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
    zarno::addNextAvailableEnhancementSlotTo(m_build, position);
}

void PlannerStore::addEnhancementSlotTo(EnhancementSlot *slot, BuildSlotEntry *position)
{
    zarno::addEnhancementSlotTo(m_build, slot, position);
}

void PlannerStore::addEnhancementToSlot(EnhancementSlot *slot, Boost *boost)
{
    zarno::addEnhancementToSlot(slot, boost);
}

void PlannerStore::clearEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot)
{
    zarno::clearEnhancementSlotFrom(position, slot);
}

void PlannerStore::removeEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot)
{
    zarno::removeEnhancementSlotFrom(position, slot);
}

void PlannerStore::emptyBuildSlot(BuildSlotEntry *position, bool dropPower)
{
    zarno::emptyBuildSlot(position, dropPower);
}

void PlannerStore::clearAllBuildSlotEnhancements(BuildSlotEntry *position)
{
    zarno::clearAllBuildSlotEnhancements(position);
}

EnhancementSlot *PlannerStore::getEnhancementSlotByLevel(int level, bool onlyFree)
{
    return zarno::getEnhancementSlotByLevel(m_build, level, onlyFree);
}

void PlannerStore::emptyBuild()
{
    zarno::emptyBuild(m_build);
}

} // namespace zarno
