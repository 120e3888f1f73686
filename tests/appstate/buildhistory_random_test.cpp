/*
 * Drives a PlannerStore through a seeded random series of edits, undos and redos and checks after
 * each action that the history leads where it should. edit() stores the export behind each
 * recorded step in m_exports, and m_step is the entry the store has to match at the moment.
 * check() compares that export, the step count, the assigned flags and the build's invariants.
 * When run() finds no fault, unwindAndReplay() walks the whole history to both ends.
 */
#include "document/buildhistory.h"
#include "tests/character/buildrulesfixture.h"

#include <QLoggingCategory>
#include <QSet>

#include <deque>
#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::test;

namespace {

// Fixed so that a failing run can be repeated; the test prints it on failure.
constexpr unsigned seed = 20261216;
// Counts edits only, no-ops included. As 7 of 10 rolls are edits, a run takes about 2000 / 0.7 =
// 2857 actions.
constexpr int editCount = 2000;

/**
 * Random store actions (every kind of edit: selections, powers, slots, enhancements, "Include In
 * Totals", incarnates, accolades, New Build) interleaved with undos and redos, on the carried empty
 * build. Beside the history it keeps the export of each step, to compare with the export undo and
 * redo lead to.
 */
class RandomHistorySession
{
public:
    RandomHistorySession()
    {
        // Every export writes itself to the debug console otherwise.
        QLoggingCategory::setFilterRules(u"zarno.build.debug=false"_s);
        const LevelingTable &table = carriedLevelingTable();
        m_store.buildEmptyBuild(table.levels, table.inherents);
        mapInherentPositions(m_store, &m_records);
        // The history starts with the empty build, as once the start-up load has placed the inherents.
        m_store.history()->reset();
        // 10 * 2000 = 20000 steps are more than the edits can record at one step each, so no old
        // step is dropped and undo can reach the empty build.
        m_store.history()->setMaximumSteps(qsizetype(10) * editCount);
        QObject::connect(m_store.history(), &BuildHistory::stepRecorded, &m_records, [this] {
            ++m_recorded;
        });

        // Makes 8 + 7 + 6 + 3 = 24 powers. The running size in the name keeps two powers of the
        // same kind and level apart: the two primaries of level 0 end in L0N0 and L0N1.
        const struct {
            PowersetType type;
            QList<int> levels;
        } kinds[] = {
            {PowersetType::PRIMARY, {0, 0, 1, 5, 11, 17, 21, 25}},
            {PowersetType::SECONDARY, {0, 1, 3, 9, 15, 19, 27}},
            {PowersetType::POOL, {0, 3, 5, 13, 19, 21}},
            {PowersetType::EPIC, {34, 37, 40}},
        };
        for (const auto &kind : kinds) {
            for (int level : kind.levels)
                m_powers.append(makePower(&m_records, u"Test.Kind%1.L%2N%3"_s.arg(int(kind.type)).arg(level).arg(m_powers.size()), level, kind.type));
        }
        for (const QString &name : {u"Incarnate.Alpha.Musculature_Core"_s, u"Incarnate.Alpha.Spiritual_Radial"_s, u"Incarnate.Lore.Polar_Lights"_s})
            m_incarnates.append(makePower(&m_records, name, -1, PowersetType::ANY));
        for (const QString &name : {u"Temporary_Powers.Accolades.Atlas_Medallion"_s, u"Temporary_Powers.Accolades.Portal_Jockey"_s})
            m_accolades.append(makePower(&m_records, name, -1, PowersetType::ANY));
        for (const QString &label : {u"Accuracy"_s, u"Damage"_s, u"Recharge"_s})
            m_boosts.append(makeBoost(&m_records, label));
        for (const QString &label : {u"Blaster"_s, u"Scrapper"_s})
            m_archetypes.append(new Archetype(label, {}, &m_records));
        for (const QString &label : {u"Fire Blast"_s, u"Dark Armor"_s, u"Leaping"_s})
            m_powersets.append(new Powerset(label, {}, &m_records));
        for (Archetype *archetype : std::as_const(m_archetypes))
            archetype->setValue(u"Class_"_s + archetype->label());
        for (Powerset *powerset : std::as_const(m_powersets))
            powerset->setValue(u"Test."_s + powerset->label());

        m_exports.push_back(exportText());
    }

    /// Runs the session; the first fault found, with the actions leading to it, or empty text.
    QString run()
    {
        for (int edits = 0; edits < editCount;) {
            const qsizetype roll = pick(10);
            // With 0 and 1 for undo, 2 for redo and 3 to 9 for an edit, undone steps are often cut
            // off by a new edit instead of redone.
            if (roll < 2) {
                m_log.append(undo());
            } else if (roll < 3) {
                m_log.append(redo());
            } else {
                m_log.append(edit());
                ++edits;
            }
            const QStringList faults = check();
            // Later faults could merely follow from the first, so the run ends here with up to 30
            // of the latest actions.
            if (!faults.isEmpty())
                return u"%1\nactions:\n  %2"_s.arg(faults.join(u"\n"_s), m_log.mid(std::max<qsizetype>(0, m_log.size() - 30)).join(u"\n  "_s));
        }
        return {};
    }

    /// Undoes every step, then redoes every step; the first fault found, or empty text.
    QString unwindAndReplay()
    {
        // run() may stop with undone steps ahead; the comparison needs the newest step.
        while (m_store.history()->canRedo())
            redo();
        const QString last = exportText();
        if (last != m_exports.back())
            return u"redoing every step leads elsewhere than the last step"_s;
        while (m_store.history()->canUndo())
            undo();
        if (exportText() != m_exports.front())
            return u"undoing every step does not give the empty build's export:\n"_s + exportText();
        if (!check().isEmpty())
            return u"the empty build is not sound: "_s + check().join(u"; "_s);
        while (m_store.history()->canRedo())
            redo();
        if (exportText() != last)
            return u"redoing every step does not give the last export byte for byte"_s;
        return {};
    }

    // Counts each step ever recorded, even those an edit after an undo has since cut off.
    [[nodiscard]] qsizetype recordedSteps() const
    {
        return m_recorded;
    }

private:
    qsizetype pick(qsizetype count)
    {
        // The range is 0 to count - 1, so count must be at least 1 and pickFrom() needs a
        // non-empty list.
        return std::uniform_int_distribution<qsizetype>(0, count - 1)(m_rng);
    }
    template<typename List>
    auto pickFrom(const List &list)
    {
        return list.at(pick(list.size()));
    }
    BuildSlotEntry *anyPosition()
    {
        const qsizetype picks = m_store.buildSlots()->size();
        // One index runs over both lists: with 24 build positions, 26 means inherent position 2.
        const qsizetype index = pick(picks + m_store.inherentSlots()->size());
        return index < picks ? m_store.buildSlots()->at(index) : m_store.inherentSlots()->at(index - picks);
    }
    EnhancementSlot *slotOf(BuildSlotEntry *position)
    {
        const RecordList<EnhancementSlot> &slots = *position->enhancementSlots();
        // A position without slots gives null, which act() passes on to the store as it is.
        return slots.isEmpty() ? nullptr : slots.at(pick(slots.size()));
    }

    QString exportText()
    {
        m_store.createMBDObject();
        return m_store.mbdText();
    }

    QString undo()
    {
        // Asked before the store moves. With nothing to undo the store is still called and m_step
        // stays, so check() shows whether the call changed anything.
        if (m_store.history()->canUndo())
            --m_step;
        m_store.undo();
        return u"undo"_s;
    }

    QString redo()
    {
        if (m_store.history()->canRedo())
            ++m_step;
        m_store.redo();
        return u"redo"_s;
    }

    QString edit()
    {
        const qsizetype recordedBefore = m_recorded;
        QString action = act();
        // An action without effect records no step and leaves the exports alone; check() then
        // expects the old export.
        if (m_recorded != recordedBefore) {
            // A new step cuts off the undone ones. With m_step 3 and entries 0 to 5, resizing to 4
            // keeps 0 to 3, the push adds entry 4 and m_step becomes 4.
            m_exports.resize(m_step + 1);
            m_exports.push_back(exportText());
            ++m_step;
        }
        return action;
    }

    // Arguments are drawn without regard to whether the action is allowed, so refusals are tested
    // too. The returned text names the attempt, not its effect. Placing a power, adding a slot and
    // slotting an enhancement have two of the 15 cases each, which helps the build to fill up.
    QString act()
    {
        switch (pick(15)) {
        case 0:
        case 1: {
            Power *power = pickFrom(m_powers);
            m_store.addPowerToBuild(power);
            return u"place "_s + power->value();
        }
        case 2: {
            Power *power = pickFrom(m_powers);
            m_store.removePowerFromBuild(power);
            return u"remove "_s + power->value();
        }
        case 3:
        case 4: {
            m_store.addNextAvailableEnhancementSlotTo(anyPosition());
            return u"add slot"_s;
        }
        case 5:
        case 6: {
            BuildSlotEntry *position = anyPosition();
            m_store.addEnhancementToSlot(slotOf(position), pickFrom(m_boosts));
            return u"slot enhancement"_s;
        }
        case 7: {
            BuildSlotEntry *position = anyPosition();
            if (pick(2)) {
                m_store.clearEnhancementSlotFrom(position, slotOf(position));
                return u"clear enhancement"_s;
            }
            m_store.removeEnhancementSlotFrom(position, slotOf(position));
            return u"remove slot"_s;
        }
        case 8: {
            m_store.emptyBuildSlot(anyPosition(), pick(2));
            return u"empty position"_s;
        }
        case 9: {
            Archetype *archetype = pickFrom(m_archetypes);
            m_store.setArchetypeModel(archetype);
            return u"choose "_s + archetype->label();
        }
        case 10: {
            if (pick(4) == 0) {
                m_store.setOriginModel(pickFrom(*m_store.originOptions()));
                return u"choose origin"_s;
            }
            Powerset *powerset = pickFrom(m_powersets);
            switch (pick(3)) {
            case 0:
                m_store.setPrimaryModel(powerset);
                break;
            case 1:
                m_store.setSecondaryModel(powerset);
                break;
            default:
                // The drawn powerset goes into primary, secondary or one of the pools 0 to 3,
                // whatever its kind.
                m_store.selection().setPool(pick(4), powerset);
                break;
            }
            return u"choose "_s + powerset->label();
        }
        case 11: {
            Power *power = pickFrom(m_incarnates);
            // Alpha powers belong to slot 0; the only other one in m_incarnates, the Lore power,
            // goes to slot 3.
            const int slot = power->value().contains(u".Alpha."_s) ? 0 : 3;
            if (pick(3)) {
                m_store.chooseIncarnate(slot, power);
                return u"choose "_s + power->value();
            }
            m_store.clearIncarnate(slot);
            return u"clear incarnate"_s;
        }
        case 12: {
            Power *power = pickFrom(m_accolades);
            if (pick(2)) {
                m_store.addAccolade(power);
                return u"add "_s + power->value();
            }
            m_store.removeAccolade(power);
            return u"remove "_s + power->value();
        }
        case 13: {
            BuildSlotEntry *position = anyPosition();
            const bool included = !position->statInclude();
            m_store.setIncludedInTotals(position, included);
            return (included ? u"include "_s : u"exclude "_s) + position->power()->value();
        }
        default:
            // New Build comes up in 1 of 15 * 5 = 75 edits, about 27 times a run, so the build has
            // time to grow in between.
            if (pick(5) == 0) {
                m_store.emptyBuild();
                return u"new build"_s;
            }
            m_store.clearAllBuildSlotEnhancements(anyPosition());
            return u"clear position"_s;
        }
    }

    QStringList check()
    {
        QStringList faults = buildInvariantViolations(m_store.build());
        QSet<const Power *> placed;
        for (const RecordList<BuildSlotEntry> *positions : {m_store.buildSlots(), m_store.inherentSlots()}) {
            for (const BuildSlotEntry *position : *positions) {
                if (!position->power()->label().isEmpty())
                    placed.insert(position->power());
            }
        }
        for (const Power *power : std::as_const(m_powers)) {
            // Compares both ways: a flag left set after an undo and one not restored by it are
            // both faults.
            if (power->assigned() != placed.contains(power))
                faults.append(power->value() + (power->assigned() ? u" is assigned but placed nowhere"_s : u" is placed but not assigned"_s));
        }
        // The exports are compared only when the step counts agree; otherwise the texts of two
        // different steps would be compared.
        if (m_store.history()->undoCount() != m_step)
            faults.append(u"the history stands at step %1, the session at %2"_s.arg(m_store.history()->undoCount()).arg(m_step));
        else if (exportText() != m_exports.at(m_step))
            faults.append(u"the export differs from the one of step %1"_s.arg(m_step));
        return faults;
    }

    std::mt19937 m_rng{seed};
    DataSource m_source{emptyBundle()};
    // Declared before the store so that the build's references to them never dangle.
    QObject m_records;
    PlannerStore m_store{m_source};
    QList<Power *> m_powers;
    QList<Power *> m_incarnates;
    QList<Power *> m_accolades;
    QList<Boost *> m_boosts;
    QList<Archetype *> m_archetypes;
    QList<Powerset *> m_powersets;
    std::deque<QString> m_exports;
    // Index into m_exports of the current step, and the undo count the history must show.
    qsizetype m_step = 0;
    qsizetype m_recorded = 0;
    QStringList m_log;
};

} // namespace

TEST(BuildHistoryRandom, UndoAndRedoLeadBackToEachStepsExport)
{
    RandomHistorySession session;
    const QString fault = session.run();
    // ASSERT ends the test here, since unwinding a history already at fault would tell nothing
    // more.
    ASSERT_TRUE(fault.isEmpty()) << "seed " << seed << ": " << fault.toStdString();
    // Most edits change the build; a session of no-ops would prove nothing.
    EXPECT_GT(session.recordedSteps(), editCount / 2);
    const QString unwound = session.unwindAndReplay();
    EXPECT_TRUE(unwound.isEmpty()) << unwound.toStdString();
}
