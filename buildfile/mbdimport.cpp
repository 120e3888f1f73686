#include "buildfile/mbdimport.h"

#include "buildfile/enhancementnames.h"
#include "buildfile/mbdfile.h"
#include "buildfile/mbdreader.h"
#include "buildfile/mbdtext.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogueloader.h"
#include "character/build.h"
#include "character/enhancementslotrules.h"
#include "character/logging.h"
#include "character/powerassignment.h"
#include "character/selection.h"

#include <QJsonDocument>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

bool holdsValue(const RecordList<Powerset> &powersets, const QString &value, Powerset **found)
{
    for (Powerset *powerset : powersets) {
        if (powerset->value() == value) {
            *found = powerset;
            return true;
        }
    }
    return false;
}

// Takes the file's powerset texts over into the selections. The first list that holds a text decides
// which selection it fills; pools fill the four pool selections in turn. Unknown texts are passed over.
void selectPowersets(Selection &selection, const RecordList<Powerset> &pools, Archetype &archetype, const QStringList &powerSets)
{
    constexpr qsizetype poolSelections = 4;
    qsizetype poolsTaken = 0;
    for (const QString &text : powerSets) {
        const QString value = text.toLower();
        if (value.isEmpty())
            continue;
        Powerset *found = nullptr;
        if (holdsValue(*archetype.primaryPowersets(), value, &found)) {
            selection.setPrimaryModel(found);
        } else if (holdsValue(*archetype.secondaryPowersets(), value, &found)) {
            selection.setSecondaryModel(found);
        } else if (holdsValue(*archetype.epicPowersets(), value, &found)) {
            selection.setEpicModel(found);
        } else if (holdsValue(pools, value, &found)) {
            if (poolsTaken < poolSelections)
                selection.setPool(poolsTaken++, found);
        }
    }
}

BuildSlotEntry *inherentPositionHolding(const Build &build, const Power *power)
{
    for (BuildSlotEntry *position : build.inherentSlots) {
        if (position->power() == power)
            return position;
    }
    return nullptr;
}

} // namespace

MbdImporter::MbdImporter(const Catalogue &catalogue, Build &build, Selection &selection, CatalogueLoader &loader, NotifyFunction notify)
    : m_catalogue(catalogue)
    , m_build(build)
    , m_selection(selection)
    , m_loader(loader)
    , m_notify(std::move(notify))
{
}

MbdImportReport MbdImporter::finished(MbdImportReport report)
{
    const qsizetype untold = report.notices.size() - maximumNotifications;
    if (untold > 0) {
        const QString message = u"%1 more problems with this build file are not shown"_s.arg(untold);
        m_notify(u"negative"_s, message);
    }
    return report;
}

QCoro::Task<MbdImportReport> MbdImporter::run(MbdBuild file)
{
    const quint64 generation = ++m_generation;
    MbdImportReport report;
    const auto notice = [this, &report](const QString &message) {
        report.notices.append(message);
        if (report.notices.size() <= maximumNotifications)
            m_notify(u"negative"_s, message);
    };
    // After every wait: a newer import owns the build now.
    const auto superseded = [this, generation, &report] {
        report.superseded = generation != m_generation;
        return report.superseded;
    };
    Build &build = m_build;

    emptyBuild(build);

    if (SelectOption *origin = m_selection.getOrigin(file.origin))
        m_selection.setOriginModel(origin);
    else
        notice(u"Unknown Origin "_s + file.origin);

    if (SelectOption *alignment = m_selection.getAlignment(file.alignment))
        m_selection.setAlignmentModel(alignment);
    else
        notice(u"Unknown Alignment "_s + file.alignment);

    Archetype *archetype = m_catalogue.getArchetype(file.characterClass);
    if (!archetype) {
        notice(u"Unknown Archetype "_s + file.characterClass);
        co_return finished(std::move(report));
    }
    m_selection.setArchetypeModel(archetype);
    selectPowersets(m_selection, m_catalogue.pools, *archetype, file.powerSets);

    const QList<Powerset *> toLoad{m_selection.primaryModel(), m_selection.secondaryModel(), m_selection.epicModel()};
    for (Powerset *powerset : toLoad) {
        // A placeholder has nothing to load.
        if (powerset->value().isEmpty() || powerset->loaded())
            continue;
        try {
            const QCoro::Task<> load = m_loader.fetchPowerset(powerset, 1);
            co_await load;
        } catch (const std::exception &error) {
            // What was listed before the failure can still be placed.
            qCWarning(buildLog) << "loadMBDObject: loading" << powerset->value() << "failed:" << error.what();
        }
        if (superseded())
            co_return finished(std::move(report));
    }

    for (qsizetype index = 0; index < file.powerEntries.size(); ++index) {
        const MbdPowerEntry &entry = file.powerEntries.at(index);
        if (entry.powerName.isEmpty() || entry.level < 0)
            continue;
        Power *power = m_selection.powerNamed(entry.powerName, m_catalogue.inherents);
        if (!power) {
            notice(u"Unknown Power "_s + entry.powerName);
            continue;
        }

        BuildSlotEntry *position = nullptr;
        if (power->powersetType() == PowersetType::INHERIT) {
            position = inherentPositionHolding(build, power);
        } else if (index < build.buildSlots.size()) {
            // Entries after the picks are powers that other planners list beside the build (granted,
            // class and incarnate powers, accolades); placed by level they would displace a pick.
            position = getBuildSlotByLevel(build, entry.level, entry.level == 1);
            if (position)
                assignPowerToBuildSlot(power, position);
        }
        if (!position) {
            notice(u"Unable to find Build Slot for "_s + entry.powerName);
            continue;
        }
        ++report.powersPlaced;

        for (qsizetype slotIndex = 0; slotIndex < entry.slotEntries.size(); ++slotIndex) {
            const MbdSlotEntry &slotEntry = entry.slotEntries.at(slotIndex);
            EnhancementSlot *slot = nullptr;
            if (slotIndex == 0) {
                if (!position->enhancementSlots()->isEmpty())
                    slot = position->enhancementSlots()->first();
            } else {
                slot = getEnhancementSlotByLevel(build, slotEntry.level, true);
                if (slot)
                    addEnhancementSlotTo(build, slot, position);
            }
            if (!slot) {
                notice(u"Unable to find Enhancement Slot for "_s + entry.powerName);
                continue;
            }
            ++report.slotsPlaced;

            if (!slotEntry.enhancement)
                continue;
            const QString name = slotEntry.enhancement->enhancement;
            const QString uid = slotEntry.enhancement->uid;
            if (name.isEmpty() && uid.isEmpty())
                continue;
            ++report.enhancementsNamed;

            Boost *boost = nullptr;
            try {
                // GCC 12: no temporary with a destructor inside a co_await expression.
                const QCoro::Task<Boost *> lookup = name.isEmpty() ? resolveBoostUid(m_catalogue, m_loader, uid) : m_loader.getBoost(name, true);
                boost = co_await lookup;
                if (!boost && !name.isEmpty()) {
                    const QCoro::Task<Boost *> exact = findPieceByName(m_catalogue, m_loader, name);
                    boost = co_await exact;
                }
            } catch (const std::exception &error) {
                qCWarning(buildLog) << "loadMBDObject: looking up" << (name.isEmpty() ? uid : name) << "failed:" << error.what();
            }
            if (superseded())
                co_return finished(std::move(report));
            if (!boost) {
                notice(u"Unknown Enhancement "_s + (name.isEmpty() ? uid : name));
                continue;
            }
            addEnhancementToSlot(slot, boost);
            ++report.enhancementsResolved;
        }
    }
    co_return finished(std::move(report));
}

QCoro::Task<MbdImportReport> MbdImporter::importObject(QJsonObject build)
{
    qCDebug(buildLog).noquote() << "loadMBDObject:" << QJsonDocument(build).toJson(QJsonDocument::Compact);
    // GCC 12: no temporary with a destructor inside a co_await expression.
    const QCoro::Task<MbdImportReport> import = run(readMbdBuild(build));
    co_return co_await import;
}

QCoro::Task<std::optional<MbdImportReport>> MbdImporter::importText(QString text)
{
    const MbdTextStep step = mbdTextStep(text);
    if (step.kind == MbdTextStep::Mxd)
        qCDebug(buildLog).noquote() << step.text;
    if (step.kind != MbdTextStep::Json)
        co_return std::nullopt;
    const MbdJsonStep json = mbdJsonStep(step.text.toUtf8());
    if (!json.build) {
        qCWarning(buildLog).noquote() << json.error;
        co_return std::nullopt;
    }
    const QCoro::Task<MbdImportReport> import = importObject(*json.build);
    co_return co_await import;
}

QCoro::Task<BuildFileImport> MbdImporter::importFile(QUrl file)
{
    const MbdJsonStep step = readMbdFile(file);
    if (!step.build) {
        m_notify(u"negative"_s, u"Build file not loaded: "_s + step.error);
        co_return BuildFileImport{std::nullopt, step.error};
    }
    const QCoro::Task<MbdImportReport> import = run(readMbdBuild(*step.build));
    MbdImportReport report = co_await import;
    co_return BuildFileImport{std::move(report), {}};
}

} // namespace zarno
