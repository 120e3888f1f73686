/*
 * Builds the application store and forwards the calls views make to it. The constructor creates
 * the document, the models and the loaders, and wires the signals of the selection, the build and
 * the document to the store's own, so that views need to watch only this object. Lookups and tests
 * go straight to the catalogue, the selection or the free functions of the same name. Changes to
 * powers and enhancements run inside the document's edit(), under a label that names the step.
 * Choosing a powerset starts reading its powers through a connection, so no caller has to ask for
 * it.
 */
#include "appstate/plannerstore.h"

#include "appstate/loadsequence.h"
#include "appstate/notificationservice.h"
#include "appstate/steplabels.h"
#include "buildfile/casing.h"
#include "buildfile/datachunk.h"
#include "buildtext/buildtextform.h"
#include "catalogue/catalogueloader.h"
#include "catalogue/datasource.h"
#include "catalogue/detachedtask.h"
#include "character/buildskeleton.h"
#include "character/enhancementslotrules.h"
#include "character/logging.h"
#include "character/powerassignment.h"
#include "document/buildhistory.h"

#include <QMetaEnum>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

// Members are initialised in the order the header declares them, and this list depends on it: the
// build and the selection belong to the document, so the document must exist before they are taken
// from it, and the totals need the catalogue, the build and the selection. Moving a declaration in
// the header can leave one of these reading a member that is not set up yet.
PlannerStore::PlannerStore(DataSource &source, QObject *parent)
    : QObject(parent)
    , m_dataSource(source)
    , m_notifications(new NotificationService(this))
    , m_document(new BuildDocument(this))
    , m_build(m_document->build())
    , m_selection(&m_document->selection())
    , m_setBonuses(new SetBonusModel(m_build, this))
    , m_totals(new TotalsModel(m_build, m_catalogue, *m_selection, this))
    , m_importReport(new ImportReportModel(this))
{
    // Each option pairs the label shown with the value that identifies the format. The text forms
    // take both from the same enum value, so label and key cannot drift apart here.
    QList<SelectOption *> fileTypes{new SelectOption(u"MBD 3.5.5.7"_s, u"MBD"_s, {}, this), new SelectOption(u"MXD (Legacy)"_s, u"MXD"_s, {}, this)};
    for (const BuildTextForm form : {BuildTextForm::Forum, BuildTextForm::Markdown, BuildTextForm::Plain})
        fileTypes.append(new SelectOption(buildTextFormLabel(form), buildTextFormKey(form), {}, this));
    fileTypes.append(new SelectOption(u"Data Chunk"_s, dataChunkFormatKey.toString(), {}, this));
    m_fileTypeOptions.assign(fileTypes);
    // The chosen file type is a record of its own, equal to the first option.
    const SelectOption *firstFileType = m_fileTypeOptions.first();
    m_exportFileTypeModel = new SelectOption(firstFileType->label(), firstFileType->value(), firstFileType->icon(), this);

    // Signal to signal connections: the store's forwarded properties keep no value of their own,
    // so their change signals must come from the object that holds the value.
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
    // The export text depends on both the export object and the chosen file type, so a change of
    // either announces it.
    connect(this, &PlannerStore::mbdObjectChanged, this, &PlannerStore::exportTextChanged);
    connect(this, &PlannerStore::exportFileTypeModelChanged, this, &PlannerStore::exportTextChanged);

    connect(m_document, &BuildDocument::filePathChanged, this, &PlannerStore::buildFilePathChanged);
    // The history starts over once the start-up load has placed the inherent powers: no step may lead
    // back to a build without them.
    auto startUpLoad = std::make_shared<QMetaObject::Connection>();
    *startUpLoad = connect(this, &PlannerStore::loadStateChanged, this, [this, startUpLoad] {
        // The load passes through other states first; only Ready counts. The connection is dropped
        // at that point, so that a later load reaching Ready does not wipe the user's undo steps.
        // It sits in a shared pointer because the lambda must hold it before connect() has
        // returned it.
        if (m_loadState != LoadState::Ready)
            return;
        disconnect(*startUpLoad);
        history()->reset();
    });

    // The mode is handed over as a function, not a number, so the loader sees the value
    // fetchLoadType has when it asks, not the one at construction.
    m_catalogueLoader = std::make_unique<CatalogueLoader>(m_catalogue, m_dataSource, [this] {
        return m_fetchLoadType;
    });
    // The sequence holds on to the loader, and the importer below uses both, so the three must be
    // created in this order.
    m_loadSequence = std::make_unique<LoadSequence>(m_catalogue, m_build, *m_catalogueLoader, *m_notifications, [this](LoadState state) {
        setLoadState(state);
    });
    const auto notifyFunction = [this](NotificationKind kind, const QString &message) {
        notify(kind, message);
    };
    m_mbdImporter = std::make_unique<MbdImporter>(m_catalogue, m_build, *m_selection, *m_catalogueLoader, notifyFunction, [this] {
        return m_loadSequence->startUpLoadEnded();
    });

    // A chosen powerset shows its powers, whichever view or build file chose it.
    const auto loadWhenChosen = [this](void (Selection::*changed)(), Powerset *(Selection::*chosen)() const) {
        // The getter is called when the signal arrives, so the powerset read is the one chosen at
        // that moment. This covers choices made by a view and by an import alike.
        connect(m_selection, changed, this, [this, chosen] {
            loadChosenPowerset((m_selection->*chosen)());
        });
    };
    loadWhenChosen(&Selection::primaryModelChanged, &Selection::primaryModel);
    loadWhenChosen(&Selection::secondaryModelChanged, &Selection::secondaryModel);
    loadWhenChosen(&Selection::epicModelChanged, &Selection::epicModel);
    loadWhenChosen(&Selection::pool1ModelChanged, &Selection::pool1Model);
    loadWhenChosen(&Selection::pool2ModelChanged, &Selection::pool2Model);
    loadWhenChosen(&Selection::pool3ModelChanged, &Selection::pool3Model);
    loadWhenChosen(&Selection::pool4ModelChanged, &Selection::pool4Model);
}

// The importer, the load sequence and the loader are destroyed in that order, the reverse of their
// declaration, so none outlives one it uses. The document and the models are child objects and go
// later, in the QObject destructor.
PlannerStore::~PlannerStore() = default;

QString PlannerStore::id() const
{
    return u"zarno"_s;
}

void PlannerStore::notify(NotificationKind kind, const QString &message)
{
    // Only kind and message are set, so the other options keep their defaults. Repeating a message
    // that is still on screen restarts that toast and raises its count, unless it is Ongoing. The
    // console line below is written for every call, merged or not.
    m_notifications->raise({.kind = kind, .message = message});
    if (!m_showDebugConsoleErrors)
        return;
    // The console names the kind as the notifications' own wording did: "negative: ...".
    const QString line = QString::fromLatin1(QMetaEnum::fromType<NotificationKind>().valueToKey(int(kind))).toLower() + u": "_s + message;
    // There is no default branch, so a compiler that checks enum switches can point out a kind
    // added later. Positive and Ongoing share the debug level, as neither reports a problem.
    switch (kind) {
    case NotificationKind::Negative:
        qCCritical(buildLog).noquote() << line;
        break;
    case NotificationKind::Warning:
        qCWarning(buildLog).noquote() << line;
        break;
    case NotificationKind::Info:
        qCInfo(buildLog).noquote() << line;
        break;
    case NotificationKind::Positive:
    case NotificationKind::Ongoing:
        qCDebug(buildLog).noquote() << line;
        break;
    }
}

QString PlannerStore::toWordUpperCase(const QString &text, const QString &separator, const QString &joiner) const
{
    // The namespace is needed here and in the other forwarding methods: without it the name would
    // find the member itself, which hides the free function.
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
    // The selection knows just the chosen powersets; the inherent ones belong to the catalogue and
    // are passed in to be searched too.
    return m_selection->powerNamed(name, m_catalogue.inherents);
}

void PlannerStore::fetchBuildLevels()
{
    // Returns at once while the task runs on; the name identifies the task if it fails.
    startDetached(zarno::fetchBuildLevels(m_build, m_dataSource), u"fetchBuildLevels"_s);
}

void PlannerStore::buildEmptyBuild(const QList<LevelStep> &levels, const QStringList &inherents)
{
    // Laid out without edit(), so this is not a labelled step of its own.
    zarno::buildEmptyBuild(m_build, levels, inherents);
}

BuildSlotEntry *PlannerStore::addPowerToBuild(Power *power)
{
    // Settled before the edit, because the label needs the power's name as well as the placement
    // does. Without an argument, the power under the pointer is used.
    Power *placed = power ? power : m_uiSelectedPower;
    // Filled in by the lambda, which edit() runs before it returns; it stays null if nothing could
    // be placed.
    BuildSlotEntry *position = nullptr;
    m_document->edit(u"Place "_s + labelOf(placed), [&] {
        position = zarno::addPowerToBuild(m_build, placed);
    });
    return position;
}

bool PlannerStore::canPowerBeAssignedToBuildSlot(Power *power, BuildSlotEntry *position) const
{
    return zarno::canPowerBeAssignedToBuildSlot(power, position);
}

void PlannerStore::assignPowerToBuildSlot(Power *power, BuildSlotEntry *position)
{
    m_document->edit(u"Place "_s + labelOf(power), [&] {
        zarno::assignPowerToBuildSlot(power, position);
    });
}

void PlannerStore::removePowerFromBuild(Power *power)
{
    m_document->edit(u"Remove "_s + labelOf(power), [&] {
        zarno::removePowerFromBuild(m_build, power);
    });
}

void PlannerStore::assignUIBuildSlot(BuildSlotEntry *position)
{
    // Picking the target for the next power is not wrapped in edit(): it is a choice in the view,
    // not a step to undo.
    zarno::assignUIBuildSlot(m_build, position);
}

BuildSlotEntry *PlannerStore::getBuildSlotByLevel(int level, bool onlyEmpty)
{
    return zarno::getBuildSlotByLevel(m_build, level, onlyEmpty);
}

void PlannerStore::addNextAvailableEnhancementSlotTo(BuildSlotEntry *position)
{
    m_document->edit(u"Add Slot to "_s + labelOf(position), [&] {
        zarno::addNextAvailableEnhancementSlotTo(m_build, position);
    });
}

void PlannerStore::addEnhancementSlotTo(EnhancementSlot *slot, BuildSlotEntry *position)
{
    m_document->edit(u"Add Slot to "_s + labelOf(position), [&] {
        zarno::addEnhancementSlotTo(m_build, slot, position);
    });
}

void PlannerStore::addEnhancementToSlot(EnhancementSlot *slot, Boost *boost)
{
    // A null boost gives the label an empty name instead of being dereferenced; the null itself is
    // still passed on.
    m_document->edit(u"Slot "_s + (boost ? boost->label() : QString()), [&] {
        zarno::addEnhancementToSlot(slot, boost);
    });
}

void PlannerStore::clearEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot)
{
    m_document->edit(u"Clear Enhancement of "_s + labelOf(position), [&] {
        zarno::clearEnhancementSlotFrom(position, slot);
    });
}

void PlannerStore::removeEnhancementSlotFrom(BuildSlotEntry *position, EnhancementSlot *slot)
{
    m_document->edit(u"Remove Slot from "_s + labelOf(position), [&] {
        zarno::removeEnhancementSlotFrom(position, slot);
    });
}

void PlannerStore::emptyBuildSlot(BuildSlotEntry *position, bool dropPower)
{
    // The power icon takes the power out; the menu's "Remove All" keeps it.
    m_document->edit((dropPower ? u"Remove "_s : u"Remove All Enhancements from "_s) + labelOf(position), [&] {
        zarno::emptyBuildSlot(position, dropPower);
    });
}

void PlannerStore::clearAllBuildSlotEnhancements(BuildSlotEntry *position)
{
    m_document->edit(u"Clear Enhancements of "_s + labelOf(position), [&] {
        zarno::clearAllBuildSlotEnhancements(position);
    });
}

void PlannerStore::setIncludedInTotals(BuildSlotEntry *position, bool included)
{
    // This action calls the position directly, so null has to be turned away here, before a step
    // is begun.
    if (!position)
        return;
    // The flag picks the wording: a position labelled Hover gives "Include Hover In Totals" or
    // "Exclude Hover From Totals".
    m_document->edit((included ? u"Include %1 In Totals"_s : u"Exclude %1 From Totals"_s).arg(labelOf(position)), [&] {
        position->setStatInclude(included);
    });
}

EnhancementSlot *PlannerStore::getEnhancementSlotByLevel(int level, bool onlyFree)
{
    return zarno::getEnhancementSlotByLevel(m_build, level, onlyFree);
}

void PlannerStore::emptyBuild()
{
    // Emptying is an ordinary step, not a reset of the history.
    m_document->edit(u"New Build"_s, [this] {
        zarno::emptyBuild(m_build);
    });
    // Comes after the edit so that it is the emptied build that is marked as saved. The empty path
    // detaches it from the file it came from.
    m_document->markSaved({});
}

} // namespace zarno
