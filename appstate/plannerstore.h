#pragma once

#include "appstate/importreportmodel.h"
#include "appstate/loadsequence.h"
#include "appstate/loadstate.h"
#include "appstate/recentbuilds.h"
#include "appstate/setbonusmodel.h"
#include "appstate/totalsmodel.h"
#include "buildfile/mbdbuild.h"
#include "buildfile/mbdimport.h"
#include "catalogue/archetype.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogueloader.h"
#include "catalogue/property.h"
#include "character/build.h"
#include "character/buildskeleton.h"
#include "character/levelstep.h"
#include "character/selection.h"
#include "character/selectoption.h"
#include "document/builddocument.h"
#include "document/buildhistory.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace zarno {

class DataSource;
class NotificationService;

/**
 * @brief The one application state store ("zarno"): catalogue lists, the character's selections, the
 * build, load flags and the notification channel.
 *
 * A facade: views see its fields and actions by their own names; the rules live in the components of
 * catalogue/ and build/ it forwards to.
 */
class PlannerStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT FINAL)
    Q_PROPERTY(zarno::NotificationService *notifications READ notifications CONSTANT FINAL)
    /// Shown by the details card; no action changes it.
    Q_PROPERTY(int counter READ counter CONSTANT FINAL)
    /// The set bonuses of the build, kept up to date with it.
    Q_PROPERTY(zarno::SetBonusModel *setBonuses READ setBonuses CONSTANT FINAL)
    /// The build's totals and each placed power's figures, kept up to date with it.
    Q_PROPERTY(zarno::TotalsModel *totals READ totals CONSTANT FINAL)
    /// What the last import reported, for the window's import report.
    Q_PROPERTY(zarno::ImportReportModel *importReport READ importReport CONSTANT FINAL)
    /// When true, notify() also writes each notification to the debug console.
    ZARNO_PROPERTY(bool, showDebugConsoleErrors, setShowDebugConsoleErrors, true);
    /// The power under the pointer in a powerset card.
    ZARNO_PROPERTY(zarno::Power *, uiSelectedPower, setUiSelectedPower, blankPower());
    /// Load mode: 1 waits for every read, 0 starts reads without waiting, anything else leaves them for later.
    ZARNO_PROPERTY(int, fetchLoadType, setFetchLoadType, -1);
    /// Where the catalogue's load stands: the setup view and the drawer's download button follow it.
    ZARNO_PROPERTY(zarno::loadstates::LoadState, loadState, setLoadState, LoadState::Idle);
    ZARNO_PROPERTY(zarno::SelectOption *, exportFileTypeModel, setExportFileTypeModel, nullptr);
    /// The builds last opened or saved, which the host keeps; null where no host keeps them.
    ZARNO_PROPERTY(zarno::RecentBuilds *, recentBuilds, setRecentBuilds, nullptr);
    // The selections live in Selection; QML sees them here under their own names.
    ZARNO_FORWARDED_PROPERTY(zarno::Archetype *, archetypeModel, setArchetypeModel, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::Powerset *, primaryModel, setPrimaryModel, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::Powerset *, secondaryModel, setSecondaryModel, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::Powerset *, epicModel, setEpicModel, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::Powerset *, pool1Model, setPool1Model, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::Powerset *, pool2Model, setPool2Model, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::Powerset *, pool3Model, setPool3Model, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::Powerset *, pool4Model, setPool4Model, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::SelectOption *, originModel, setOriginModel, m_selection)
    ZARNO_FORWARDED_PROPERTY(zarno::SelectOption *, alignmentModel, setAlignmentModel, m_selection)
    Q_PROPERTY(zarno::BuildSlotEntry *uiSelectedBuildSlot READ uiSelectedBuildSlot NOTIFY uiSelectedBuildSlotChanged FINAL)
    Q_PROPERTY(zarno::ObjectListModel *fileTypeOptions READ fileTypeOptions CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *originOptions READ originOptions CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *alignmentOptions READ alignmentOptions CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *buildSlots READ buildSlots CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *enhancementSlots READ enhancementSlots CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *inherentSlots READ inherentSlots CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *genericBoosts READ genericBoosts CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *boostGroups READ boostGroups CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *archetypes READ archetypes CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *pools READ pools CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *inherents READ inherents CONSTANT FINAL)
    /// The catalogue's incarnate slots, in slot order, and its accolades (plannerstoreincarnates.cpp).
    Q_PROPERTY(zarno::ObjectListModel *incarnateSlots READ incarnateSlots CONSTANT FINAL)
    Q_PROPERTY(zarno::Powerset *accoladePowerset READ accoladePowerset CONSTANT FINAL)
    /// The build's power per incarnate slot, in slot order (the blank power for an empty slot), and its accolades.
    // QML reads a list of Power pointers as no array: the views get the powers as variants.
    Q_PROPERTY(QVariantList incarnates READ incarnateChoices NOTIFY incarnatesChanged FINAL)
    Q_PROPERTY(zarno::ObjectListModel *accolades READ accolades CONSTANT FINAL)
    /// The text form of mbdObject, as the export writes it; follows each createMBDObject().
    Q_PROPERTY(QString mbdText READ mbdText NOTIFY mbdObjectChanged FINAL)
    /// The undo history of the build (plannerstorehistory.cpp).
    Q_PROPERTY(zarno::BuildHistory *history READ history CONSTANT FINAL)
    /// The file the build was last opened from or saved to; empty for a new or pasted build.
    Q_PROPERTY(QString buildFilePath READ buildFilePath NOTIFY buildFilePathChanged FINAL)
    /// The build's file name, or "New Build".
    Q_PROPERTY(QString buildName READ buildName NOTIFY buildFilePathChanged FINAL)
    /// What the build text dialog shows for the chosen file type: mbdText, or the build as forum,
    /// Markdown or plain text; follows each createMBDObject() and each change of the file type.
    Q_PROPERTY(QString exportText READ exportText NOTIFY exportTextChanged FINAL)

public:
    /// The placeholder picture of every selection model that holds no choice yet.
    static constexpr QStringView placeholderIcon = Selection::placeholderIcon;

    explicit PlannerStore(DataSource &source, QObject *parent = nullptr);
    ~PlannerStore() override;

    [[nodiscard]] QString id() const;
    [[nodiscard]] int counter() const
    {
        return 0;
    }
    [[nodiscard]] NotificationService *notifications() const
    {
        return m_notifications;
    }
    [[nodiscard]] DataSource &dataSource() const
    {
        return m_dataSource;
    }
    [[nodiscard]] SetBonusModel *setBonuses() const
    {
        return m_setBonuses;
    }
    [[nodiscard]] TotalsModel *totals() const
    {
        return m_totals;
    }
    [[nodiscard]] ImportReportModel *importReport() const
    {
        return m_importReport;
    }
    [[nodiscard]] Catalogue &catalogue()
    {
        return m_catalogue;
    }
    [[nodiscard]] Build &build()
    {
        return m_build;
    }
    /// The build being worked on, through which every change of it goes.
    [[nodiscard]] BuildDocument &document()
    {
        return *m_document;
    }
    [[nodiscard]] Selection &selection()
    {
        return *m_selection;
    }

    [[nodiscard]] BuildSlotEntry *uiSelectedBuildSlot() const
    {
        return m_build.uiSelectedBuildSlot();
    }
    [[nodiscard]] RecordList<SelectOption> *fileTypeOptions()
    {
        return &m_fileTypeOptions;
    }
    [[nodiscard]] RecordList<SelectOption> *originOptions()
    {
        return &m_selection->originOptions;
    }
    [[nodiscard]] RecordList<SelectOption> *alignmentOptions()
    {
        return &m_selection->alignmentOptions;
    }
    [[nodiscard]] RecordList<BuildSlotEntry> *buildSlots()
    {
        return &m_build.buildSlots;
    }
    [[nodiscard]] RecordList<EnhancementSlot> *enhancementSlots()
    {
        return &m_build.enhancementSlots;
    }
    [[nodiscard]] RecordList<BuildSlotEntry> *inherentSlots()
    {
        return &m_build.inherentSlots;
    }
    [[nodiscard]] RecordList<Boost> *genericBoosts()
    {
        return &m_catalogue.genericBoosts;
    }
    [[nodiscard]] RecordList<BoostGroup> *boostGroups()
    {
        return &m_catalogue.boostGroups;
    }
    [[nodiscard]] RecordList<Archetype> *archetypes()
    {
        return &m_catalogue.archetypes;
    }
    [[nodiscard]] RecordList<Powerset> *pools()
    {
        return &m_catalogue.pools;
    }
    [[nodiscard]] RecordList<Powerset> *inherents()
    {
        return &m_catalogue.inherents;
    }

    [[nodiscard]] RecordList<Powerset> *incarnateSlots()
    {
        return &m_catalogue.incarnateSlots;
    }
    [[nodiscard]] Powerset *accoladePowerset()
    {
        return &m_catalogue.accolades;
    }
    [[nodiscard]] QList<Power *> incarnates() const;
    [[nodiscard]] QVariantList incarnateChoices() const;
    [[nodiscard]] RecordList<Power> *accolades()
    {
        return &m_build.accolades;
    }

    [[nodiscard]] BuildHistory *history() const
    {
        return m_document->history();
    }
    [[nodiscard]] QString buildFilePath() const
    {
        return m_document->filePath();
    }
    [[nodiscard]] QString buildName() const;

    /// Raises a notification at the bottom right and mirrors it to the debug console when enabled.
    Q_INVOKABLE void notify(zarno::notificationkinds::NotificationKind kind, const QString &message);

    Q_INVOKABLE [[nodiscard]] QString toWordUpperCase(const QString &text, const QString &separator, const QString &joiner) const;
    Q_INVOKABLE [[nodiscard]] QString toValueUpperCase(const QString &value) const;
    /// The origin option labelled exactly @p label, or nullptr.
    Q_INVOKABLE [[nodiscard]] zarno::SelectOption *getOrigin(const QString &label) const;
    /// The alignment option labelled exactly @p label, or nullptr.
    Q_INVOKABLE [[nodiscard]] zarno::SelectOption *getAlignment(const QString &label) const;
    /// The first archetype whose value occurs in the lower-cased @p name ("Class_Blaster"), or nullptr.
    Q_INVOKABLE [[nodiscard]] zarno::Archetype *getArchetype(const QString &name) const;
    /// The power named @p name among the selected powersets and the inherent powersets, or nullptr.
    Q_INVOKABLE [[nodiscard]] zarno::Power *getPowerFromSelectedModels(const QString &name) const;

    // Actions: each Q_INVOKABLE void action starts its component's task detached and writes a
    // failure to the debug console. C++ callers that wait use the components' tasks, which pass
    // failures on (DataSourceError from the catalogue).
    [[nodiscard]] CatalogueLoader &catalogueLoader()
    {
        return *m_catalogueLoader;
    }
    [[nodiscard]] LoadSequence &loadSequence()
    {
        return *m_loadSequence;
    }
    [[nodiscard]] MbdImporter &mbdImporter()
    {
        return *m_mbdImporter;
    }

    /// Reads the leveling table and lays out the empty build (started by the build card); see fetchBuildLevels() of buildskeleton.h.
    Q_INVOKABLE void fetchBuildLevels();
    void buildEmptyBuild(const QList<LevelStep> &levels, const QStringList &inherents);

    // Catalogue loads (plannerstoreloading.cpp): CatalogueLoader and LoadSequence.
    Q_INVOKABLE void fetchBoosts();
    Q_INVOKABLE void fetchBoostsets(int mode = 1);
    Q_INVOKABLE void fetchBoostset(zarno::BoostSet *set, const QString &group);
    Q_INVOKABLE void fetchPowerset(zarno::Powerset *powerset, int mode = 1);
    Q_INVOKABLE void fetchPower(zarno::Power *power);
    Q_INVOKABLE void setPowersetIcon(zarno::Powerset *powerset);
    Q_INVOKABLE void fetchArchetypes();
    Q_INVOKABLE void fetchPowersets(int mode = 1);
    Q_INVOKABLE void fetchEpics();
    Q_INVOKABLE void fetchPools();
    Q_INVOKABLE void fetchInherents();
    /// The start-up load with the load mode in fetchLoadType.
    Q_INVOKABLE void fetchDatabase();
    /// The full download of everything not loaded yet.
    Q_INVOKABLE void fetchDatabaseAgain();
    Q_INVOKABLE void mapBuildInherents();

    /// Places @p power, or uiSelectedPower when none is given, in the target or the first position it fits.
    Q_INVOKABLE zarno::BuildSlotEntry *addPowerToBuild(zarno::Power *power = nullptr);
    Q_INVOKABLE [[nodiscard]] bool canPowerBeAssignedToBuildSlot(zarno::Power *power, zarno::BuildSlotEntry *position) const;
    /// Places @p power without testing the rules (the inherent mapping and the import).
    Q_INVOKABLE void assignPowerToBuildSlot(zarno::Power *power, zarno::BuildSlotEntry *position);
    Q_INVOKABLE void removePowerFromBuild(zarno::Power *power);
    /// Toggles @p position as the target for the next power.
    Q_INVOKABLE void assignUIBuildSlot(zarno::BuildSlotEntry *position);
    Q_INVOKABLE [[nodiscard]] zarno::BuildSlotEntry *getBuildSlotByLevel(int level, bool onlyEmpty = false);

    /// Hands @p position the lowest free pool slot at or above its level, up to 6 slots.
    Q_INVOKABLE void addNextAvailableEnhancementSlotTo(zarno::BuildSlotEntry *position);
    /// Hands the free pool slot @p slot to @p position, whatever its level and slot count (the import).
    Q_INVOKABLE void addEnhancementSlotTo(zarno::EnhancementSlot *slot, zarno::BuildSlotEntry *position);
    Q_INVOKABLE void addEnhancementToSlot(zarno::EnhancementSlot *slot, zarno::Boost *boost);
    Q_INVOKABLE void clearEnhancementSlotFrom(zarno::BuildSlotEntry *position, zarno::EnhancementSlot *slot);
    Q_INVOKABLE void removeEnhancementSlotFrom(zarno::BuildSlotEntry *position, zarno::EnhancementSlot *slot);
    Q_INVOKABLE void emptyBuildSlot(zarno::BuildSlotEntry *position, bool dropPower = true);
    Q_INVOKABLE void clearAllBuildSlotEnhancements(zarno::BuildSlotEntry *position);
    /// "Include In Totals" of @p position: whether its toggle or click counts in the totals.
    Q_INVOKABLE void setIncludedInTotals(zarno::BuildSlotEntry *position, bool included);
    Q_INVOKABLE [[nodiscard]] zarno::EnhancementSlot *getEnhancementSlotByLevel(int level, bool onlyFree = false);
    /// "New Build": empties the build, keeping the inherent powers, the selections and the chosen target.
    Q_INVOKABLE void emptyBuild();
    // Incarnates and accolades (plannerstoreincarnates.cpp), by the rules of character/incarnates.h.
    Q_INVOKABLE void chooseIncarnate(int slot, zarno::Power *power);
    Q_INVOKABLE void clearIncarnate(int slot);
    Q_INVOKABLE void addAccolade(zarno::Power *power);
    Q_INVOKABLE void removeAccolade(zarno::Power *power);

    // The build file (plannerstorembd.cpp).
    /// The export object, refilled by every createMBDObject().
    [[nodiscard]] const MbdBuild &mbdObject() const
    {
        return m_mbdObject;
    }
    [[nodiscard]] QString mbdText() const;
    [[nodiscard]] QString exportText() const;
    /// mbdObject as the data chunk players post ("Copy Data Chunk").
    Q_INVOKABLE QString dataChunk() const;
    /// Refills mbdObject from the build and the selections.
    Q_INVOKABLE void createMBDObject();
    [[nodiscard]] MbdPowerEntry createMBDPowerEntry(const BuildSlotEntry *position) const;
    // The import (MbdImporter).
    /// Imports a parsed MBD root object.
    Q_INVOKABLE void loadMBDObject(const QJsonObject &build);
    /// "Update" of the build text dialog: the text step, then the JSON step.
    Q_INVOKABLE void loadMBDText(const QString &text);
    /// Imports the build file @p file names (the URL the host's open dialog returns). A file that
    /// cannot be imported is notified and leaves the build as it was.
    Q_INVOKABLE void importBuildFile(const QUrl &file);
    /// importBuildFile() for C++ callers that wait: the import as one undo step "Open <file name>",
    /// after which the build is that file's, unmodified.
    [[nodiscard]] QCoro::Task<BuildFileImport> openBuildFile(QUrl file);
    /// Imports @p text (a build file's content) as one undo step named @p label; the build then has no file.
    [[nodiscard]] QCoro::Task<std::optional<MbdImportReport>> importBuildText(QString text, QString label);

    // The history (plannerstorehistory.cpp); each action above changes the build through document().edit().
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    /// The build was written to @p path: it is now that file's, unmodified.
    Q_INVOKABLE void buildSaved(const QString &path);
    /// The build as it stands starts a new history, as the build of the file at @p path (none: a
    /// new build), with unsaved changes or not (a build brought back from the last run).
    void adoptBuild(const QString &path, bool modified);
    /// Imports a build text pasted or dropped on the window (MBD or the game's build text) as one
    /// undo step; text that holds no build is notified with @p noBuildMessage and leaves the build as it was.
    Q_INVOKABLE void pasteBuildText(const QString &text, const QString &noBuildMessage);

Q_SIGNALS:
    void mbdObjectChanged();
    void exportTextChanged();
    void uiSelectedBuildSlotChanged();
    void incarnatesChanged();
    void buildFilePathChanged();
    /// The build was opened from or saved to the file at @p path.
    void buildFileUsed(const QString &path);

private:
    /// Reads the powers of a powerset just chosen, unless it is a placeholder or read already.
    void loadChosenPowerset(Powerset *powerset);
    [[nodiscard]] QCoro::Task<> pasteBuildTextOrSayWhy(QString text, QString noBuildMessage);

    DataSource &m_dataSource;
    NotificationService *m_notifications;
    Catalogue m_catalogue;
    BuildDocument *m_document;
    Build &m_build;
    Selection *m_selection;
    SetBonusModel *m_setBonuses;
    TotalsModel *m_totals;
    ImportReportModel *m_importReport;
    RecordList<SelectOption> m_fileTypeOptions{this};
    std::unique_ptr<CatalogueLoader> m_catalogueLoader;
    std::unique_ptr<LoadSequence> m_loadSequence;
    std::unique_ptr<MbdImporter> m_mbdImporter;
    MbdBuild m_mbdObject;
};

} // namespace zarno
