// Real build files that players exchange, imported into the whole carried catalogue.

#include "tests/testsupport.h"
#include "buildfile/enhancementnames.h"
#include "character/buildinvariants.h"
#include "buildfile/mbdtext.h"
#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using zarno::testing::sampleFiles;

namespace {

QJsonObject readSample(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    const MbdJsonStep step = mbdJsonStep(file.readAll());
    EXPECT_TRUE(step.build) << qPrintable(step.error);
    return step.build.value_or(QJsonObject());
}

// Every enhancement object of a file, as [name, uid].
QList<std::pair<QString, QString>> enhancementsOf(const QJsonObject &file)
{
    QList<std::pair<QString, QString>> enhancements;
    for (const QJsonValue &entry : file.value(u"PowerEntries").toArray()) {
        for (const QJsonValue &slot : entry.toObject().value(u"SlotEntries").toArray()) {
            const QJsonObject enhancement = slot.toObject().value(u"Enhancement").toObject();
            if (!enhancement.isEmpty())
                enhancements.append({enhancement.value(u"Enhancement").toString(), enhancement.value(u"Uid").toString()});
        }
    }
    return enhancements;
}

} // namespace

class MbdSamplesTest : public ::testing::Test
{
protected:
    // The whole catalogue is loaded once, as the desktop program loads it at start-up.
    static void SetUpTestSuite()
    {
        s_bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
        s_source = std::make_unique<DataSource>(*s_bundle);
        s_store = std::make_unique<PlannerStore>(*s_source);
        s_store->setFetchLoadType(1);
        QCoro::waitFor(fetchBuildLevels(s_store->build(), s_store->dataSource()));
        QCoro::waitFor(s_store->loadSequence().fetchDatabase());
    }
    static void TearDownTestSuite()
    {
        s_store.reset();
        s_source.reset();
        s_bundle.reset();
    }

    static PlannerStore &store()
    {
        return *s_store;
    }

    static bool catalogueKnows(const QString &value)
    {
        QList<const RecordList<Powerset> *> lists{store().pools(), store().inherents()};
        for (Archetype *archetype : *store().archetypes())
            lists << archetype->primaryPowersets() << archetype->secondaryPowersets() << archetype->epicPowersets();
        for (const RecordList<Powerset> *list : lists) {
            for (const Powerset *powerset : *list) {
                for (const Power *power : *powerset->powers()) {
                    if (power->value() == value)
                        return true;
                }
            }
        }
        return false;
    }

    static MbdImportReport import(const QJsonObject &file)
    {
        return QCoro::waitFor(store().mbdImporter().importObject(file));
    }

    static inline std::unique_ptr<Bundle> s_bundle;
    static inline std::unique_ptr<DataSource> s_source;
    static inline std::unique_ptr<PlannerStore> s_store;
};

TEST_F(MbdSamplesTest, EveryPickThatTheCatalogueKnowsIsPlaced)
{
    const QStringList files = sampleFiles();
    ASSERT_FALSE(files.isEmpty()) << "no samples in " ZARNO_SAMPLES_DIR;
    for (const QString &path : files) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        const QJsonObject file = readSample(path);
        const MbdImportReport report = import(file);
        EXPECT_FALSE(report.superseded);
        EXPECT_EQ(buildInvariantViolations(store().build(), SlotLimit::Unchecked), QStringList());

        QSet<QString> placed;
        for (const BuildSlotEntry *position : *store().buildSlots())
            placed.insert(position->power()->value());
        const QJsonArray entries = file.value(u"PowerEntries").toArray();
        int known = 0;
        for (qsizetype index = 0; index < store().buildSlots()->size() && index < entries.size(); ++index) {
            const QString name = entries.at(index).toObject().value(u"PowerName").toString();
            if (name.isEmpty() || !catalogueKnows(name))
                continue;
            ++known;
            EXPECT_TRUE(placed.contains(name)) << qPrintable(name);
        }
        // Only the older file names two powers that the game has renamed since.
        EXPECT_GE(known, 22);
    }
}

TEST_F(MbdSamplesTest, EveryUidResolvesToTheRecordMeantExceptHamidonOrigins)
{
    int uids = 0;
    for (const QString &path : sampleFiles()) {
        SCOPED_TRACE(qPrintable(QFileInfo(path).fileName()));
        const QJsonObject file = readSample(path);
        QStringList unresolvedUids;
        bool namesByUid = true;
        for (const auto &[name, uid] : enhancementsOf(file)) {
            namesByUid = namesByUid && !uid.isEmpty() && name.isEmpty();
            if (uid.isEmpty())
                continue;
            ++uids;
            const Boost *boost = QCoro::waitFor(resolveBoostUid(store().catalogue(), store().catalogueLoader(), uid));
            if (uid.startsWith(u"Hamidon_")) {
                EXPECT_EQ(boost, nullptr) << qPrintable(uid);
                unresolvedUids.append(u"Unknown Enhancement "_s + uid);
                continue;
            }
            ASSERT_NE(boost, nullptr) << qPrintable(uid);
            const QString genericType = genericTypeForUid(uid);
            if (!genericType.isEmpty()) {
                EXPECT_EQ(boost->group(), u"generic"_s) << qPrintable(uid);
                EXPECT_EQ(boost->value(), genericType) << qPrintable(uid);
            } else {
                EXPECT_TRUE(pieceValuesForUid(uid).contains(boost->value())) << qPrintable(uid) << " gave " << qPrintable(boost->value());
            }
        }

        QStringList enhancementNotices;
        for (const QString &notice : import(file).notices) {
            if (notice.startsWith(u"Unknown Enhancement "))
                enhancementNotices.append(notice);
        }
        if (namesByUid) {
            EXPECT_EQ(enhancementNotices, unresolvedUids);
        }
    }
    EXPECT_GT(uids, 400);
}

TEST_F(MbdSamplesTest, DisplayNamesOfAnOlderFileResolveAsTheLookupByNameSays)
{
    const QJsonObject file = readSample(QStringLiteral(ZARNO_SAMPLES_DIR "/arsen-arsen_-_Dominator_Arsenal_Control_-_Arsenal_Assault.mbd"));
    QStringList unresolved;
    for (const QString &notice : import(file).notices) {
        if (notice.startsWith(u"Unknown Enhancement "))
            unresolved.append(notice.sliced(QStringView(u"Unknown Enhancement ").size()));
    }
    // A Hamidon origin enhancement, which the catalogue does not hold, and two piece names that neither
    // the piece's name nor its catalyst's name contains, not even word by word. (The file's names on the
    // picks Smoke_Canister and Tri_Cannon, powers renamed in the data set since, are never looked up.)
    const QStringList expected{
        u"Membrane Exposure"_s,
        u"Shield Wall: +Res (Teleportation), +5% Res (All)"_s,
        u"Reactive Defenses: Scaling Resist Damage"_s,
    };
    EXPECT_EQ(unresolved, expected);
}

TEST_F(MbdSamplesTest, EveryPieceNameOfTheCatalogueReadsBack)
{
    // What the export writes for a set piece is its label; the import must find a piece for each.
    QStringList lost;
    int pieces = 0;
    for (const BoostGroup *group : *store().boostGroups()) {
        for (const BoostSet *set : *group->boostSets()) {
            for (const Boost *piece : *set->boosts()) {
                ++pieces;
                const Boost *found = QCoro::waitFor(store().catalogueLoader().getBoost(piece->label(), true));
                if (!found)
                    found = QCoro::waitFor(findPieceByName(store().catalogue(), store().catalogueLoader(), piece->label()));
                if (!found)
                    lost.append(piece->label());
            }
        }
    }
    EXPECT_GT(pieces, 1000);
    EXPECT_EQ(lost, QStringList());
}
