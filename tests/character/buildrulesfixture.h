#pragma once

#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "catalogue/pathrules.h"
#include "character/buildinvariants.h"
#include "character/buildskeleton.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <memory>

/*
 * The empty build laid out from the leveling table the program carries, with its inherent positions
 * mapped as the start-up load maps them, and small hand-made powers and enhancements to place in it.
 */
namespace zarno::test {

/// The carried leveling table, read once from the pack.
inline const LevelingTable &carriedLevelingTable()
{
    static const LevelingTable table = [] {
        const std::unique_ptr<Bundle> bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
        DataSource source(*bundle);
        return parseLevelingTable(QCoro::waitFor(source.get(QStringView(paths::levelingTable).toString())));
    }();
    return table;
}

/// The store reads nothing itself here: the build is laid out from the table read once above.
inline const Bundle &emptyBundle()
{
    static const Bundle bundle{QByteArrayView()};
    return bundle;
}

/// Makes a power whose label is the last part of @p value with blanks for "_".
inline Power *makePower(QObject *owner, const QString &value, int level, PowersetType type)
{
    auto *power = new Power(owner);
    power->setValue(value);
    power->setLabel(value.section(u'.', -1).replace(u'_', u' '));
    power->setLevel(level);
    power->setPowersetType(type);
    return power;
}

inline Boost *makeBoost(QObject *owner, const QString &label)
{
    auto *boost = new Boost(owner);
    boost->setLabel(label);
    boost->setValue(label);
    return boost;
}

/// Places each inherent position's power, as the last step of the start-up load does.
inline void mapInherentPositions(PlannerStore &store, QObject *owner)
{
    for (BuildSlotEntry *position : *store.inherentSlots()) {
        const QString name = position->power()->value();
        Power *power = makePower(owner, name, name.endsWith(u".Rest") ? 1 : 0, PowersetType::INHERIT);
        position->setDisabled(false);
        position->setLevel(power->level() + 1);
        store.assignPowerToBuildSlot(power, position);
    }
}

inline QList<int> slotLevels(const BuildSlotEntry *position)
{
    QList<int> levels;
    for (const EnhancementSlot *slot : *position->enhancementSlots())
        levels.append(slot->level());
    return levels;
}

/// The whole state of the build as text, to show that an action changed nothing.
inline QStringList snapshotOf(PlannerStore &store)
{
    const auto slotText = [](const EnhancementSlot *slot) {
        return QStringLiteral("%1/%2/%3").arg(slot->level()).arg(slot->assigned()).arg(slot->boost()->label());
    };
    const auto positionText = [&](const BuildSlotEntry *position) {
        QString text = QStringLiteral("%1 %2 assigned=%3 selected=%4 slots:")
                           .arg(position->level())
                           .arg(position->power()->value())
                           .arg(position->power()->assigned())
                           .arg(position->selected());
        for (const EnhancementSlot *slot : *position->enhancementSlots())
            text += u' ' + slotText(slot);
        return text;
    };
    QStringList lines;
    for (const BuildSlotEntry *position : *store.buildSlots())
        lines.append(positionText(position));
    for (const BuildSlotEntry *position : *store.inherentSlots())
        lines.append(positionText(position));
    for (const EnhancementSlot *slot : *store.enhancementSlots())
        lines.append(slotText(slot));
    lines.append(QStringLiteral("target %1").arg(store.buildSlots()->indexOf(store.uiSelectedBuildSlot())));
    return lines;
}

/** @brief A store holding the empty build with mapped inherent positions. */
class BuildRulesTest : public ::testing::Test
{
protected:
    BuildRulesTest()
    {
        const LevelingTable &table = carriedLevelingTable();
        store.buildEmptyBuild(table.levels, table.inherents);
        mapInherentPositions(store, &records);
    }

    Power *power(const QString &value, int level, PowersetType type)
    {
        return makePower(&records, value, level, type);
    }
    Boost *boost(const QString &label)
    {
        return makeBoost(&records, label);
    }
    BuildSlotEntry *position(qsizetype index)
    {
        return store.buildSlots()->at(index);
    }
    EnhancementSlot *poolSlot(qsizetype index)
    {
        return store.enhancementSlots()->at(index);
    }
    qsizetype freePoolSlots()
    {
        qsizetype free = 0;
        for (const EnhancementSlot *slot : *store.enhancementSlots())
            free += slot->assigned() ? 0 : 1;
        return free;
    }
    void expectSound(SlotLimit limit = SlotLimit::Checked)
    {
        EXPECT_EQ(buildInvariantViolations(store.build(), limit), QStringList());
    }

    DataSource source{emptyBundle()};
    PlannerStore store{source};
    QObject records;
};

} // namespace zarno::test
