// Random builds on the whole carried catalogue: what the planner exports, it imports as the same build.

#include "appstate/plannerstore.h"
#include "buildfile/mbdtext.h"
#include "buildfile/mbdwriter.h"
#include "character/buildinvariants.h"
#include "character/enhancementslotrules.h"
#include "character/powerassignment.h"
#include "tests/testsupport.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using zarno::testing::LoadedStoreTest;

namespace {

// The sanitizer run asks for fewer builds; the plain run checks the default.
int buildCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("ZARNO_ROUNDTRIP_BUILDS", &ok);
    return ok && count > 0 ? count : 500;
}

// What a build holds, position by position: the power and every slot's level and record.
struct SlotSnapshot {
    int level;
    const Boost *boost;
    bool operator==(const SlotSnapshot &) const = default;
};
struct PositionSnapshot {
    const Power *power;
    QList<SlotSnapshot> slots;
    bool operator==(const PositionSnapshot &) const = default;
};

QList<PositionSnapshot> stateOf(const Build &build)
{
    QList<PositionSnapshot> state;
    for (const RecordList<BuildSlotEntry> *positions : {&build.buildSlots, &build.inherentSlots}) {
        for (const BuildSlotEntry *position : *positions) {
            PositionSnapshot entry{position->power(), {}};
            for (const EnhancementSlot *slot : *position->enhancementSlots())
                entry.slots.append({slot->level(), slot->boost()});
            state.append(entry);
        }
    }
    return state;
}

// Where two builds differ, in words, so that a failure names the record that came back wrong.
QStringList differences(const QList<PositionSnapshot> &expected, const QList<PositionSnapshot> &actual)
{
    QStringList found;
    if (expected.size() != actual.size())
        return {u"%1 positions, %2 expected"_s.arg(actual.size()).arg(expected.size())};
    for (qsizetype index = 0; index < expected.size(); ++index) {
        const PositionSnapshot &want = expected.at(index);
        const PositionSnapshot &got = actual.at(index);
        if (want.power != got.power)
            found.append(u"position %1: %2 became %3"_s.arg(index).arg(want.power->value(), got.power->value()));
        for (qsizetype slot = 0; slot < std::min(want.slots.size(), got.slots.size()); ++slot) {
            if (want.slots.at(slot) != got.slots.at(slot))
                found.append(u"position %1 slot %2: %3 (%4) became %5 (%6)"_s.arg(index).arg(slot).arg(want.slots.at(slot).boost->label(),
                    want.slots.at(slot).boost->value(), got.slots.at(slot).boost->label(), got.slots.at(slot).boost->value()));
        }
        if (want.slots.size() != got.slots.size())
            found.append(u"position %1: %2 slots, %3 expected"_s.arg(index).arg(got.slots.size()).arg(want.slots.size()));
    }
    return found;
}

// The build as names: what a planner that reads only one of the two names can tell apart.
QStringList labelsOf(const QList<PositionSnapshot> &state)
{
    QStringList lines;
    for (const PositionSnapshot &position : state) {
        QString line = position.power->value();
        for (const SlotSnapshot &slot : position.slots)
            line += u" | %1:%2"_s.arg(slot.level).arg(slot.boost->label());
        lines.append(line);
    }
    return lines;
}

// Drops one of the two names from every enhancement object of an exported file.
QJsonObject withoutMember(QJsonObject file, const QString &member)
{
    QJsonArray entries = file.value(u"PowerEntries").toArray();
    for (QJsonValueRef entryRef : entries) {
        QJsonObject entry = entryRef.toObject();
        QJsonArray slots = entry.value(u"SlotEntries").toArray();
        for (QJsonValueRef slotRef : slots) {
            QJsonObject slot = slotRef.toObject();
            if (slot.value(u"Enhancement").isObject()) {
                QJsonObject enhancement = slot.value(u"Enhancement").toObject();
                enhancement.remove(member);
                slot.insert(u"Enhancement", enhancement);
            }
            slotRef = slot;
        }
        entry.insert(u"SlotEntries", slots);
        entryRef = entry;
    }
    file.insert(u"PowerEntries", entries);
    return file;
}

} // namespace

class MbdRoundTripTest : public LoadedStoreTest
{
protected:
    static void SetUpTestSuite()
    {
        // The store writes every exported and imported build to the debug console.
        QLoggingCategory::setFilterRules(u"zarno.*.debug=false"_s);
        LoadedStoreTest::SetUpTestSuite();
        const Selection &selection = store().selection();
        s_placeholders = {selection.pool1Model(), selection.pool2Model(), selection.pool3Model(), selection.pool4Model(), selection.epicModel()};
    }
    template<typename List>
    auto pick(const List &list) -> decltype(list.at(0))
    {
        return list.at(std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random));
    }
    bool chance(double probability)
    {
        return std::bernoulli_distribution(probability)(random);
    }
    /// Any level, booster level and grade a file may give an enhancement.
    SlotEnhancementLevel randomLevel()
    {
        const auto upTo = [this](int last) {
            return std::uniform_int_distribution<int>(0, last)(random);
        };
        return {upTo(highestIoLevel), RelativeLevel(upTo(int(RelativeLevel::PlusFive))), EnhancementGrade(upTo(int(EnhancementGrade::SingleO)))};
    }

    Powerset *pickLoaded(const RecordList<Powerset> &list)
    {
        Powerset *powerset = pick(list);
        if (!powerset->loaded())
            QCoro::waitFor(store().catalogueLoader().fetchPowerset(powerset, 1));
        return powerset;
    }

    // The records a player may put into a slot of @p power: its generic enhancements and every piece
    // of every set of its categories.
    QList<Boost *> choicesFor(const Power *power)
    {
        QList<Boost *> choices;
        for (Boost *boost : *power->boosts()) {
            if (boost->group() == u"generic") {
                choices.append(boost);
                continue;
            }
            for (BoostGroup *group : *store().boostGroups()) {
                if (group->boost() != boost)
                    continue;
                for (BoostSet *set : *group->boostSets()) {
                    if (!set->loaded())
                        QCoro::waitFor(store().catalogueLoader().fetchBoostset(set, group->value()));
                    choices.append(set->boosts()->toList());
                }
            }
        }
        return choices;
    }

    void makeRandomBuild()
    {
        store().emptyBuild();
        Archetype *archetype = pick(*store().archetypes());
        store().setArchetypeModel(archetype);
        store().setOriginModel(pick(*store().originOptions()));
        store().setAlignmentModel(pick(*store().alignmentOptions()));
        store().setPrimaryModel(pickLoaded(*archetype->primaryPowersets()));
        store().setSecondaryModel(pickLoaded(*archetype->secondaryPowersets()));
        QList<Powerset *> pools = store().pools()->toList();
        std::shuffle(pools.begin(), pools.end(), random);
        // The file lists pools in turn and the import fills the pool selections in that order, so the
        // chosen pools come first, as the setup view offers them.
        const int poolCount = std::uniform_int_distribution<int>(0, 4)(random);
        for (int pool = 0; pool < 4; ++pool) {
            Powerset *chosen = pool < poolCount ? pools.at(pool) : s_placeholders.at(pool);
            if (pool < poolCount && !chosen->loaded())
                QCoro::waitFor(store().catalogueLoader().fetchPowerset(chosen, 1));
            store().selection().setPool(pool, chosen);
        }
        const bool epic = !archetype->epicPowersets()->isEmpty() && chance(0.7);
        store().setEpicModel(epic ? pickLoaded(*archetype->epicPowersets()) : s_placeholders.at(4));

        const QList<Powerset *> chosen = store().selection().powersets();
        for (BuildSlotEntry *position : *store().buildSlots()) {
            if (!chance(0.9))
                continue;
            QList<Power *> fitting;
            for (const Powerset *powerset : chosen) {
                for (Power *power : *powerset->powers()) {
                    // Powers of level -1 come with another power; the player never places them.
                    if (power->level() >= 0 && !power->assigned() && store().canPowerBeAssignedToBuildSlot(power, position))
                        fitting.append(power);
                }
            }
            if (!fitting.isEmpty())
                store().assignPowerToBuildSlot(pick(fitting), position);
        }

        QList<BuildSlotEntry *> positions;
        for (BuildSlotEntry *position : store().buildSlots()->toList() + store().inherentSlots()->toList()) {
            if (!isEmptyPosition(position))
                positions.append(position);
        }
        for (int added = 0; added < 67; ++added)
            store().addNextAvailableEnhancementSlotTo(pick(positions));
        for (BuildSlotEntry *position : positions) {
            const QList<Boost *> choices = choicesFor(position->power());
            for (EnhancementSlot *slot : *position->enhancementSlots()) {
                if (!choices.isEmpty() && chance(0.9))
                    addEnhancementToSlot(slot, pick(choices), chance(0.5) ? randomLevel() : SlotEnhancementLevel());
            }
            // The player may count any power for totals, or none.
            if (chance(0.3))
                position->setStatInclude(!position->statInclude());
        }
    }

    QByteArray exported()
    {
        store().createMBDObject();
        return writeMbdText(store().mbdObject());
    }

    MbdImportReport import(const QJsonObject &file)
    {
        return QCoro::waitFor(store().mbdImporter().importObject(file));
    }

    std::mt19937 random{20260512};
    // The selections' own "Select ..." records: pools 1 to 4, then the epic.
    static inline QList<Powerset *> s_placeholders;
};

TEST_F(MbdRoundTripTest, RandomBuildsReadBackAsTheSameBuildAndTheSameText)
{
    const int builds = buildCount();
    int slotsFilled = 0;
    for (int build = 0; build < builds; ++build) {
        makeRandomBuild();
        const QList<PositionSnapshot> before = stateOf(store().build());
        for (const PositionSnapshot &position : before) {
            for (const SlotSnapshot &slot : position.slots)
                slotsFilled += slot.boost->label().isEmpty() ? 0 : 1;
        }
        const QByteArray text = exported();
        const MbdJsonStep file = mbdJsonStep(text);
        ASSERT_TRUE(file.build) << qPrintable(file.error);

        const MbdImportReport report = import(*file.build);
        ASSERT_EQ(report.notices, QStringList()) << "build " << build;
        ASSERT_EQ(differences(before, stateOf(store().build())), QStringList()) << "build " << build;
        ASSERT_EQ(buildInvariantViolations(store().build(), SlotLimit::Unchecked), QStringList()) << "build " << build;
        ASSERT_EQ(QString::fromUtf8(exported()).split(u'\n'), QString::fromUtf8(text).split(u'\n')) << "build " << build;

        // Planners that read only the internal names find the same build; those that read only the
        // display names find the same names (a few records share theirs with another record).
        import(withoutMember(*file.build, u"Enhancement"_s));
        ASSERT_EQ(differences(before, stateOf(store().build())), QStringList()) << "build " << build << " by Uid only";
        import(withoutMember(*file.build, u"Uid"_s));
        ASSERT_EQ(labelsOf(stateOf(store().build())), labelsOf(before)) << "build " << build << " by name only";
    }
    RecordProperty("builds", builds);
    RecordProperty("slotsFilled", slotsFilled);
    std::printf("%d random builds, %d filled slots\n", builds, slotsFilled);
}
