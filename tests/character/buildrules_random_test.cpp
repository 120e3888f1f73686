/*
 * Drives a store through pseudo-random sequences of actions and checks the whole build after every
 * step. runSequences makes a fresh RandomSession for each seed; the constructor prepares powers
 * and enhancements, and run() alternates act(), which performs one action and returns its log
 * line, with check(). The first fault is reported with its seed and the steps so far. All chance
 * comes from one generator, so adding, removing or reordering a draw changes what the existing
 * seeds produce.
 */
#include "buildrulesfixture.h"

#include <QSet>

#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::test;

namespace {

// Sequence i uses firstSeed + i, and both tests run the same seeds. Each test makes up to 1500 *
// 100 = 150000 actions, with a full check after each, so raising either count lengthens the run in
// proportion.
constexpr unsigned firstSeed = 20230501;
constexpr int sequenceCount = 1500;
constexpr int stepsPerSequence = 100;

/**
 * One random sequence of actions on a fresh empty build. The user's actions alone keep every
 * position within 6 slots; the import's lower-level actions may go past it.
 */
class RandomSession
{
public:
    // Lays out the build first, because mapping the inherent positions walks the list that
    // buildEmptyBuild fills. The powers mapped there go to the front of m_powers, and the choice
    // of records to duplicate below depends on that order.
    RandomSession(unsigned seed, bool withImportActions)
        : m_rng(seed)
        , m_withImportActions(withImportActions)
    {
        const LevelingTable &table = carriedLevelingTable();
        m_store.buildEmptyBuild(table.levels, table.inherents);
        mapInherentPositions(m_store, &m_records);
        for (const BuildSlotEntry *position : *m_store.inherentSlots())
            m_powers.append(position->power());

        // Repeated levels give several different powers competing for the same positions. Levels
        // here count from 0, while positions count from 1: the fixture places an inherent power of
        // level 0 at position level 1.
        const struct {
            PowersetType type;
            QList<int> levels;
        } kinds[] = {
            {PowersetType::PRIMARY, {0, 0, 1, 5, 11, 17, 21, 25, 31}},
            {PowersetType::SECONDARY, {0, 0, 1, 3, 9, 15, 19, 27, 37}},
            {PowersetType::POOL, {-1, 0, 0, 3, 5, 13, 13, 19, 21, 48}},
            {PowersetType::EPIC, {34, 34, 37, 40, 43}},
        };
        for (const auto &kind : kinds) {
            // The current list size ends the value, which keeps it unique when kind and level
            // repeat: after seven inherent powers, the first two primary ones end in "L0N7" and
            // "L0N8". That last part also becomes the label, which must not be empty because
            // check() skips unlabelled powers.
            for (int level : kind.levels)
                m_powers.append(makePower(&m_records, u"Test.Kind%1.L%2N%3"_s.arg(int(kind.type)).arg(level).arg(m_powers.size()), level, kind.type));
        }
        // Distinct records sharing a value, as a reloaded catalogue could hold.
        const qsizetype distinct = m_powers.size();
        for (int i = 0; i < 4; ++i) {
            // Skips the seven inherent powers at the front. With 7 + 33 = 40 distinct records,
            // pick(33) gives 0 to 32 and the index runs from 7 to 39. The count was taken before
            // the loop, so a duplicate is never duplicated again.
            const Power *original = m_powers.at(pick(distinct - 7) + 7);
            m_powers.append(makePower(&m_records, original->value(), original->level(), original->powersetType()));
        }
        for (const QString &label : {u"Accuracy"_s, u"Damage"_s, u"Recharge"_s})
            m_boosts.append(makeBoost(&m_records, label));
    }

    /// Runs the sequence; the first fault found, with the steps leading to it, or empty text.
    QString run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            // Logging and checking at every step ties a fault to the action that caused it rather
            // than to a later one.
            m_log.append(u"%1: "_s.arg(step) + act());
            const QStringList faults = check();
            if (!faults.isEmpty())
                return u"after step %1\n  %2\nsteps:\n  %3"_s.arg(step).arg(faults.join(u"\n  "_s), m_log.join(u"\n  "_s));
        }
        return {};
    }

private:
    // Gives an index from 0 to count - 1. The count must be at least 1, since the distribution
    // does not allow an upper bound below its lower one. Its algorithm is left to the standard
    // library, so a seed can give another sequence on another platform.
    qsizetype pick(qsizetype count)
    {
        return std::uniform_int_distribution<qsizetype>(0, count - 1)(m_rng);
    }
    // An empty list gives null without using up a draw. Slots picked this way can therefore reach
    // the store as null; m_powers is never empty, so its picks are used unchecked.
    template<typename T>
    T *pickFrom(const QList<T *> &list)
    {
        return list.isEmpty() ? nullptr : list.at(pick(list.size()));
    }
    template<typename T>
    T *pickFrom(const RecordList<T> &list)
    {
        return list.isEmpty() ? nullptr : list.at(pick(list.size()));
    }
    BuildSlotEntry *anyPosition()
    {
        const RecordList<BuildSlotEntry> &build = *m_store.buildSlots();
        const RecordList<BuildSlotEntry> &inherent = *m_store.inherentSlots();
        // One draw covers both lists laid end to end, so every position is equally likely. With 24
        // build positions, index 26 is inherent position 2.
        const qsizetype index = pick(build.size() + inherent.size());
        return index < build.size() ? build.at(index) : inherent.at(index - build.size());
    }
    /// Mostly a slot of the position itself, now and then one of any position or of the pool.
    EnhancementSlot *slotFor(BuildSlotEntry *position)
    {
        // In one case out of five the slot comes from the pool or from a random position, at even
        // odds, so the store is also asked to act on a slot that does not belong to the position
        // it is given.
        if (pick(5) == 0)
            return pickFrom(pick(2) ? *m_store.enhancementSlots() : *anyPosition()->enhancementSlots());
        return pickFrom(*position->enhancementSlots());
    }
    QString name(const BuildSlotEntry *position)
    {
        const qsizetype index = m_store.buildSlots()->indexOf(position);
        return index >= 0 ? u"build[%1]"_s.arg(index) : u"inherent[%1]"_s.arg(m_store.inherentSlots()->indexOf(position));
    }
    QString name(const EnhancementSlot *slot)
    {
        // An own slot is not in the pool list, so it shows as pool -1.
        return slot ? u"slot(level %1, pool %2)"_s.arg(slot->level()).arg(m_store.enhancementSlots()->indexOf(slot)) : u"no slot"_s;
    }

    QString act()
    {
        // The draw stops at 10 for the user's actions, which keeps case 11 and the default out of
        // reach; 13 lets both in. Actions with two case labels are twice as likely, so that builds
        // fill up faster than they are emptied.
        const int actionCount = m_withImportActions ? 13 : 11;
        switch (pick(actionCount)) {
        case 0:
        case 1: {
            Power *power = pickFrom(m_powers);
            m_store.addPowerToBuild(power);
            return u"addPowerToBuild(%1)"_s.arg(power->value());
        }
        case 2: {
            Power *power = pickFrom(m_powers);
            // The overload without arguments takes the power from the UI selection, so that has to
            // be set first.
            m_store.setUiSelectedPower(power);
            m_store.addPowerToBuild();
            return u"addPowerToBuild() hovering %1"_s.arg(power->value());
        }
        case 3: {
            Power *power = pickFrom(m_powers);
            m_store.removePowerFromBuild(power);
            return u"removePowerFromBuild(%1)"_s.arg(power->value());
        }
        case 4: {
            BuildSlotEntry *position = pickFrom(*m_store.buildSlots());
            m_store.assignUIBuildSlot(position);
            return u"assignUIBuildSlot(%1)"_s.arg(name(position));
        }
        case 5:
        case 6: {
            BuildSlotEntry *position = anyPosition();
            m_store.addNextAvailableEnhancementSlotTo(position);
            return u"addNextAvailableEnhancementSlotTo(%1)"_s.arg(name(position));
        }
        case 7: {
            BuildSlotEntry *position = anyPosition();
            EnhancementSlot *slot = slotFor(position);
            m_store.addEnhancementToSlot(slot, pickFrom(m_boosts));
            return u"addEnhancementToSlot(%1 of %2)"_s.arg(name(slot), name(position));
        }
        case 8: {
            BuildSlotEntry *position = anyPosition();
            EnhancementSlot *slot = slotFor(position);
            if (pick(2)) {
                m_store.clearEnhancementSlotFrom(position, slot);
                return u"clearEnhancementSlotFrom(%1, %2)"_s.arg(name(position), name(slot));
            }
            m_store.removeEnhancementSlotFrom(position, slot);
            return u"removeEnhancementSlotFrom(%1, %2)"_s.arg(name(position), name(slot));
        }
        case 9: {
            BuildSlotEntry *position = anyPosition();
            const bool dropPower = pick(2);
            m_store.emptyBuildSlot(position, dropPower);
            return u"emptyBuildSlot(%1, %2)"_s.arg(name(position)).arg(dropPower);
        }
        case 10: {
            // Emptying the whole build happens in one of four draws of this case, about 1 action
            // in 44 for the user's set. More often, and sequences would seldom reach a well-filled
            // build.
            if (pick(4)) {
                BuildSlotEntry *position = anyPosition();
                m_store.clearAllBuildSlotEnhancements(position);
                return u"clearAllBuildSlotEnhancements(%1)"_s.arg(name(position));
            }
            m_store.emptyBuild();
            return u"emptyBuild()"_s;
        }
        case 11: {
            Power *power = pickFrom(m_powers);
            // Levels run from 1 to 50, but not every level has a position; level 3 has none. The
            // lookup's result goes on to the store as it is.
            const int level = int(pick(50)) + 1;
            BuildSlotEntry *position = m_store.getBuildSlotByLevel(level, level == 1);
            m_store.assignPowerToBuildSlot(power, position);
            return u"assignPowerToBuildSlot(%1, level %2)"_s.arg(power->value()).arg(level);
        }
        default: {
            const int level = int(pick(50)) + 1;
            // One draw in four also accepts slots already assigned, so the import action can be
            // handed a slot that stands in another position.
            const bool onlyFree = pick(4);
            EnhancementSlot *slot = m_store.getEnhancementSlotByLevel(level, onlyFree);
            BuildSlotEntry *position = anyPosition();
            m_store.addEnhancementSlotTo(slot, position);
            return u"addEnhancementSlotTo(%1 found at level %2 onlyFree %3, %4)"_s.arg(name(slot)).arg(level).arg(onlyFree).arg(name(position));
        }
        }
    }

    // Collects all faults instead of stopping at the first. Structure and selection are checked
    // for both kinds of session, placement for the user's actions alone.
    QStringList check()
    {
        QStringList faults = buildInvariantViolations(m_store.build(), m_withImportActions ? SlotLimit::Unchecked : SlotLimit::Checked);

        qsizetype selected = 0;
        // The check runs one way: a selected position must be the store's target, but a target
        // without the flag, or no selection at all, passes.
        for (const BuildSlotEntry *position : *m_store.buildSlots()) {
            if (position->selected()) {
                ++selected;
                if (position != m_store.uiSelectedBuildSlot())
                    faults.append(name(position) + u" is selected but not the chosen target"_s);
            }
        }
        if (selected > 1)
            faults.append(u"%1 positions are selected"_s.arg(selected));

        // The import may place one power twice or over another; the user's actions never do.
        if (m_withImportActions)
            return faults;
        // Records are compared by address, so two that share a value count as different powers and
        // may both be placed.
        QSet<const Power *> placed;
        placed.reserve(m_store.buildSlots()->size() + m_store.inherentSlots()->size());
        for (const RecordList<BuildSlotEntry> *positions : {m_store.buildSlots(), m_store.inherentSlots()}) {
            for (const BuildSlotEntry *position : *positions) {
                // An empty label marks a position without a real power. Empty build positions
                // share one blank record, which would otherwise be reported as standing in several
                // places.
                if (position->power()->label().isEmpty())
                    continue;
                if (placed.contains(position->power()))
                    faults.append(position->power()->value() + u" stands in two positions"_s);
                placed.insert(position->power());
            }
        }
        // Compares flag and placement in both directions, so a stale flag after a removal and a
        // missing one after an assignment are both found.
        for (const Power *power : m_powers) {
            if (power->assigned() != placed.contains(power))
                faults.append(power->value() + (power->assigned() ? u" is assigned but placed nowhere"_s : u" is placed but not assigned"_s));
        }
        return faults;
    }

    std::mt19937 m_rng;
    const bool m_withImportActions;
    // Must stay above m_store, which takes a reference to it during construction.
    DataSource m_source{emptyBundle()};
    // Declared before the store so that the build's references to them never dangle.
    QObject m_records;
    PlannerStore m_store{m_source};
    QList<Power *> m_powers;
    QList<Boost *> m_boosts;
    QStringList m_log;
};

void runSequences(bool withImportActions)
{
    for (int i = 0; i < sequenceCount; ++i) {
        const unsigned seed = firstSeed + unsigned(i);
        RandomSession session(seed, withImportActions);
        const QString fault = session.run(stepsPerSequence);
        if (!fault.isEmpty()) {
            // FAIL leaves the function, so the first bad seed ends the test and later seeds are
            // not tried.
            FAIL() << "seed " << seed << ", " << fault.toStdString();
            return;
        }
    }
}

} // namespace

// Uses the eleven user actions with the six-slot limit and the placement checks switched on.
TEST(BuildRulesRandom, TheUsersActionsKeepTheBuildSound)
{
    runSequences(false);
}

// Adds the two import actions to the user's and drops the slot limit and the placement checks,
// which those actions may break.
TEST(BuildRulesRandom, TheImportsActionsKeepTheBuildSound)
{
    runSequences(true);
}
