/*
 * Checks a PlannerStore built over an empty bundle: its starting selections, text conversion,
 * lookups, notifications and build edits. Since no data is loaded, tests that need records create
 * them and put them into the store's catalogue themselves. The fixture gives each test a new
 * source and store, so selections and edit counts do not carry over. Console output is checked by
 * routing Qt's messages into a list for the length of one test.
 */
#include "appstate/notificationservice.h"
#include "appstate/plannerstore.h"
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

// The store reads nothing in these tests; an empty bundle will do.
const Bundle emptyBundle{QByteArrayView()};

// Collects Qt log messages for as long as it lives, in place of the handler that was active
// before. The list is shared by all instances, so use one at a time.
class CapturedConsole
{
public:
    CapturedConsole()
    {
        // The static list outlives each instance; without clearing, lines from an earlier capture
        // would be counted again.
        s_lines.clear();
        // Qt takes a plain function pointer here, so the lambda cannot capture anything and has to
        // write to a static list.
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            s_lines.append({type, message});
        });
    }
    ~CapturedConsole()
    {
        // Puts the earlier handler back, even when a failed assertion leaves the test early.
        qInstallMessageHandler(m_previous);
    }
    static inline QList<std::pair<QtMsgType, QString>> s_lines;

private:
    QtMessageHandler m_previous;
};

} // namespace

class PlannerStoreTest : public ::testing::Test
{
protected:
    // Declared before store, which is constructed from it, and so destroyed after it.
    DataSource source{emptyBundle};
    PlannerStore store{source};
};

TEST_F(PlannerStoreTest, StartsEmptyWithPlaceholdersSelected)
{
    EXPECT_EQ(store.id(), u"zarno"_s);
    EXPECT_EQ(store.counter(), 0);
    EXPECT_EQ(store.fetchLoadType(), -1);
    EXPECT_EQ(store.loadState(), LoadState::Idle);
    EXPECT_TRUE(store.showDebugConsoleErrors());
    EXPECT_EQ(store.uiSelectedPower(), blankPower());
    EXPECT_EQ(store.uiSelectedBuildSlot(), blankBuildSlotEntry());
    // The lists have different model types; casting each to the common base lets one loop go over
    // them all.
    for (const ObjectListModel *list : {static_cast<ObjectListModel *>(store.buildSlots()), static_cast<ObjectListModel *>(store.enhancementSlots()),
             static_cast<ObjectListModel *>(store.inherentSlots()), static_cast<ObjectListModel *>(store.genericBoosts()),
             static_cast<ObjectListModel *>(store.boostGroups()), static_cast<ObjectListModel *>(store.archetypes()),
             static_cast<ObjectListModel *>(store.pools()), static_cast<ObjectListModel *>(store.inherents())})
        EXPECT_EQ(list->count(), 0);

    const QString placeholder = PlannerStore::placeholderIcon.toString();
    EXPECT_EQ(store.archetypeModel()->label(), u"Select Archetype"_s);
    EXPECT_EQ(store.archetypeModel()->icon(), placeholder);
    EXPECT_TRUE(store.archetypeModel()->value().isEmpty());
    EXPECT_EQ(store.primaryModel()->label(), u"Select Primary Set"_s);
    EXPECT_EQ(store.secondaryModel()->label(), u"Select Secondary Set"_s);
    EXPECT_EQ(store.epicModel()->label(), u"Select Epic Set"_s);
    const QList<Powerset *> pools{store.pool1Model(), store.pool2Model(), store.pool3Model(), store.pool4Model()};
    for (const Powerset *pool : pools) {
        EXPECT_EQ(pool->label(), u"Select Pool Set"_s);
        EXPECT_EQ(pool->icon(), placeholder);
        EXPECT_FALSE(const_cast<Powerset *>(pool)->loaded());
        // Counts equal pointers, so four cards sharing one placeholder object would give 4 here
        // instead of 1.
        EXPECT_EQ(pools.count(pool), 1) << "each pool card has a placeholder of its own";
    }
    EXPECT_EQ(store.originModel()->label(), u"Select Origin"_s);
    EXPECT_TRUE(store.originModel()->value().isEmpty());
    EXPECT_EQ(store.alignmentModel()->label(), u"Select Alignment"_s);

    // Joins each option as label=value, so one comparison covers labels, values and their order.
    QStringList fileTypes;
    for (const SelectOption *option : *store.fileTypeOptions())
        fileTypes.append(option->label() + u'=' + option->value());
    EXPECT_EQ(fileTypes,
        (QStringList{
            u"MBD 3.5.5.7=MBD"_s, u"MXD (Legacy)=MXD"_s, u"Forum (BBCode)=bbcode"_s, u"Markdown=markdown"_s, u"Plain Text=text"_s, u"Data Chunk=chunk"_s}));
    EXPECT_NE(store.exportFileTypeModel(), store.fileTypeOptions()->first()) << "a record of its own";
    EXPECT_EQ(store.exportFileTypeModel()->label(), u"MBD 3.5.5.7"_s);
    EXPECT_EQ(store.exportFileTypeModel()->value(), u"MBD"_s);
    EXPECT_EQ(store.originOptions()->size(), 5);
    EXPECT_EQ(store.alignmentOptions()->size(), 6);
    EXPECT_EQ(store.alignmentOptions()->last()->icon(), u"img:/icon/other/Align_Status_Loyalist.png"_s);
}

// toWordUpperCase splits at its second argument, writes each piece with a capital and the rest in
// lower case, and joins with the third. toValueUpperCase keeps the separators and treats both dot
// and underscore as word breaks.
TEST_F(PlannerStoreTest, ConvertsCase)
{
    struct Case {
        const char *name;
        QString result;
        QString expected;
    };
    // The conversions run while the table is being built; the loop below only compares the
    // results.
    const Case cases[] = {
        {"archetype label", store.toWordUpperCase(u"ARACHNOS SOLDIER"_s, u" "_s, u"_"_s), u"Arachnos_Soldier"_s},
        {"placeholder label", store.toWordUpperCase(u"Select Archetype"_s, u" "_s, u"_"_s), u"Select_Archetype"_s},
        {"empty piece stays empty", store.toWordUpperCase(u"a__b"_s, u"_"_s, u"_"_s), u"A__B"_s},
        {"empty text", store.toWordUpperCase({}, u" "_s, u"_"_s), QString()},
        {"powerset value", store.toValueUpperCase(u"blaster_ranged.fire_blast"_s), u"Blaster_Ranged.Fire_Blast"_s},
        {"every word capitalised", store.toValueUpperCase(u"pool.force_of_will"_s), u"Pool.Force_Of_Will"_s},
        {"empty value", store.toValueUpperCase({}), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

// Origins and alignments must match in case as well. An archetype is found when the text asked for
// contains its value, whatever the case.
TEST_F(PlannerStoreTest, LooksUpChoicesExactlyAndArchetypesByContainment)
{
    EXPECT_EQ(store.getOrigin(u"magic"_s), nullptr);
    ASSERT_NE(store.getOrigin(u"Magic"_s), nullptr);
    EXPECT_EQ(store.getOrigin(u"Magic"_s), store.originOptions()->first());
    EXPECT_EQ(store.getAlignment(u"Rogue"_s), store.alignmentOptions()->at(3));
    EXPECT_EQ(store.getAlignment(u"rogue"_s), nullptr);

    auto *soldier = new Archetype(u"ARACHNOS SOLDIER"_s, {}, &store.catalogue());
    soldier->setValue(u"arachnos_soldier"_s);
    auto *widow = new Archetype(u"ARACHNOS WIDOW"_s, {}, &store.catalogue());
    widow->setValue(u"arachnos_widow"_s);
    // Both values start with arachnos, so a match on part of a value could return the soldier,
    // which comes first. Class_Arachnos_Widow contains the whole of arachnos_widow, and
    // Class_Blaster contains neither value.
    store.catalogue().archetypes.assign({soldier, widow});

    EXPECT_EQ(store.getArchetype(u"Class_Arachnos_Widow"_s), widow);
    EXPECT_EQ(store.getArchetype(u"Class_Blaster"_s), nullptr);
}

TEST_F(PlannerStoreTest, FindsPowersOfSelectedAndInherentPowersetsOnly)
{
    // Builds a powerset holding one power. It belongs to no catalogue list and no selection until
    // the test puts it there.
    const auto makePowerset = [&](const QString &label, const QString &powerValue) {
        auto *powerset = new Powerset(label, {}, &store.catalogue());
        auto *power = new Power(powerset);
        power->setValue(powerValue);
        powerset->powers()->append(power);
        return powerset;
    };
    Powerset *fitness = makePowerset(u"Inherent Fitness"_s, u"Inherent.Fitness.Stamina"_s);
    store.catalogue().inherents.append(fitness);
    Powerset *leaping = makePowerset(u"Leaping"_s, u"Pool.Leaping.Combat_Jumping"_s);
    store.catalogue().pools.append(leaping);

    // Being listed among the catalogue's pools is not enough, while the inherent power below is
    // found without any selection.
    EXPECT_EQ(store.getPowerFromSelectedModels(u"Pool.Leaping.Combat_Jumping"_s), nullptr) << "the pool is not selected";
    EXPECT_EQ(store.getPowerFromSelectedModels(u"Inherent.Fitness.Stamina"_s), fitness->powers()->first());
    EXPECT_EQ(store.getPowerFromSelectedModels({}), nullptr);

    // Filling the third card alone makes the same power findable, so the search does not depend on
    // the earlier cards being filled.
    store.setPool3Model(leaping);
    EXPECT_EQ(store.getPowerFromSelectedModels(u"Pool.Leaping.Combat_Jumping"_s), leaping->powers()->first());
    EXPECT_EQ(store.getPowerFromSelectedModels(u"pool.leaping.combat_jumping"_s), nullptr) << "names compare exactly";
}

TEST_F(PlannerStoreTest, NotifyShowsAlwaysAndMirrorsToTheConsoleWhileEnabled)
{
    // Must exist before the first notify, or that line would go to the normal handler.
    CapturedConsole console;
    store.notify(NotificationKind::Negative, u"Unknown Power X"_s);
    store.notify(NotificationKind::Info, u"hello"_s);
    ASSERT_EQ(CapturedConsole::s_lines.size(), 2);
    EXPECT_EQ(CapturedConsole::s_lines.at(0).first, QtCriticalMsg);
    // The console line puts the kind in words before the message, and the kind also sets the
    // severity: Negative logs as critical, Info as info.
    EXPECT_EQ(CapturedConsole::s_lines.at(0).second, u"negative: Unknown Power X"_s);
    EXPECT_EQ(CapturedConsole::s_lines.at(1).first, QtInfoMsg);

    store.setShowDebugConsoleErrors(false);
    store.notify(NotificationKind::Negative, u"quiet"_s);
    EXPECT_EQ(CapturedConsole::s_lines.size(), 2) << "the console switch stops the console line";
    // The three messages differ, so none of them merge and each has its own row.
    EXPECT_EQ(store.notifications()->rowCount(), 3) << "but not the toast";
}

TEST_F(PlannerStoreTest, ForwardsTheIncarnateAndAccoladeRulesAsUserEdits)
{
    const auto make = [this](const QString &value) {
        auto *power = new Power(&store);
        power->setValue(value);
        return power;
    };
    Power *paragon = make(u"Incarnate.Alpha.Musculature_Radial_Paragon"_s);
    Power *atlas = make(u"Temporary_Powers.Accolades.The_Atlas_Medallion"_s);
    QSignalSpy incarnates(&store, &PlannerStore::incarnatesChanged);
    // Remembers the starting count, so the final check measures only the calls made below.
    const quint64 edits = store.build().userEdits;

    // The power's value names Alpha, which belongs in slot 0. Slot 1 refuses it and stays blank.
    store.chooseIncarnate(1, paragon);
    EXPECT_EQ(store.incarnates().at(1), blankPower()) << "Judgement takes no Alpha power";
    store.chooseIncarnate(0, paragon);
    store.addAccolade(atlas);
    store.addAccolade(atlas);
    EXPECT_EQ(store.incarnates().size(), Build::incarnateSlotCount);
    EXPECT_EQ(store.incarnates().first(), paragon);
    EXPECT_EQ(store.accolades()->count(), 1);
    // One signal for two choices: the refused one changed nothing. Clearing slot 0 later brings
    // the second.
    EXPECT_EQ(incarnates.size(), 1);

    store.clearIncarnate(0);
    store.removeAccolade(atlas);
    EXPECT_EQ(store.incarnates().first(), blankPower());
    EXPECT_EQ(store.accolades()->count(), 0);
    EXPECT_EQ(incarnates.size(), 2);
    // Six calls were made: two choices, two additions, a clearing and a removal. The count rises
    // by six although the refused choice and the repeated accolade changed nothing, so it follows
    // requests, not results.
    EXPECT_EQ(store.build().userEdits, edits + 6) << "an import waiting meanwhile stops";
}
