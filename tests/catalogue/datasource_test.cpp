/*
 * Checks how a DataSource answers reads of JSON documents from the pack named by ZARNO_PACK_FILE.
 * One Bundle, opened on first use, stands behind the tests, while the sources are made afresh, so
 * read counts start at zero. The coroutines are run to their end with QCoro::waitFor. Covered are
 * failing paths, the moment and thread of completion, the choice of members, the typed form of
 * power files and reads announced ahead through a Prefetch. Expected names and numbers are those
 * of the carried data, so new data can fail a test without any change in the code.
 */
#include "catalogue/bundle.h"
#include "catalogue/datasource.h"
#include "catalogue/pathrules.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

const Bundle &carriedPack()
{
    // Opened by the first call and kept until the program ends, so the reference outlives the
    // sources made from it.
    static const std::unique_ptr<Bundle> bundle = Bundle::openFile(QStringLiteral(ZARNO_PACK_FILE));
    return *bundle;
}

// Runs one read to completion; an empty optional when the read failed.
std::optional<QJsonDocument> readOnce(const QString &path)
{
    DataSource source(carriedPack());
    // The closure is a temporary of this whole return statement, so it lives until waitFor is done
    // and its captured references stay valid across the co_await.
    return QCoro::waitFor([&]() -> QCoro::Task<std::optional<QJsonDocument>> {
        try {
            const QJsonDocument document = co_await source.get(path);
            co_return document;
        } catch (const DataSourceError &) {
            // Only a DataSourceError counts as a failed read; another exception would pass through
            // waitFor into the test.
            co_return std::nullopt;
        }
    }());
}

} // namespace

TEST(DataSource, ReadsADocumentOfTheDataSet)
{
    // Asserted first, so that a pack that did not open shows as such and not as a failed read.
    ASSERT_TRUE(carriedPack().isValid());
    const std::optional<QJsonDocument> archetypes = readOnce(paths::archetypeList.toString());
    ASSERT_TRUE(archetypes);
    EXPECT_EQ(archetypes->object().value(u"player_archetypes").toArray().size(), 15);
}

TEST(DataSource, FailsWhereNoJsonDocumentAnswers)
{
    struct Case {
        const char *name;
        QString path;
    };
    // A path that finds no file and one that finds an HTML page must end alike: readOnce gives an
    // empty optional for both.
    const Case cases[] = {
        {"no such file", u"/json/homecoming/nope.json"_s},
        {"empty category name", paths::categoryIndex({})},
        {"letter case counts", u"/json/homecoming/Index.json"_s},
        {"the start page is no JSON", u"/index.html"_s},
        {"the root answers the start page", u"/"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readOnce(c.path));
    }
}

TEST(DataSource, CompletesLaterOnTheAwaitingThread)
{
    DataSource source(carriedPack());
    bool completed = false;
    QThread *resumedOn = nullptr;
    // A coroutine lambda's captures live in the lambda object, which must outlive the task.
    const auto readLevelingTable = [&]() -> QCoro::Task<> {
        const QString path = paths::levelingTable.toString();
        const QJsonDocument document = co_await source.get(path);
        resumedOn = QThread::currentThread();
        completed = !document.isNull();
    };
    // A QCoro::Task starts at the call and runs up to its first suspension. The lambda is
    // therefore already waiting at its co_await when the call returns, and completed must still be
    // false.
    QCoro::Task<> task = readLevelingTable();
    EXPECT_FALSE(completed) << "a read never completes before its caller goes on";
    QCoro::waitFor(task);
    EXPECT_TRUE(completed);
    // waitFor runs the event loop of this thread, so the code after the co_await has to have run
    // here and not on a thread that does the reading.
    EXPECT_EQ(resumedOn, QThread::currentThread());
    EXPECT_EQ(source.readCount(), 1);
}

TEST(DataSource, KeepsOnlyTheMembersAskedFor)
{
    DataSource source(carriedPack());
    const QString powerFile = paths::powerFile(u"Pool.Utility_Belt.Flying_Kick"_s);
    const QJsonDocument whole = QCoro::waitFor(source.get(powerFile));
    // A second read of the same path on the same source: the member list must shape this answer
    // only, and the whole document read before it serves as the measure.
    const QJsonDocument some = QCoro::waitFor(source.get(powerFile, {u"icon"_s, u"requires"_s, u"no_such_member"_s}));
    // The carried power files hold the members of data/powerfilemembers.json, far more than asked for.
    EXPECT_GT(whole.object().size(), 10);
    // QJsonObject::keys() is sorted, so the expected list is alphabetical whatever the order asked
    // for. The unknown member is left out without failing the read.
    EXPECT_EQ(some.object().keys(), QStringList({u"icon"_s, u"requires"_s}));
    // An absent member would be Undefined, for which isNull() is false, so this also tells a kept
    // null from a dropped one.
    EXPECT_TRUE(some.object().value(u"icon").isNull()) << "a null member stays null";
    EXPECT_EQ(some.object().value(u"requires"), whole.object().value(u"requires"));
}

TEST(DataSource, ReadsPowerFileValuesAsTheDocumentHoldsThem)
{
    DataSource source(carriedPack());
    const auto texts = [](const QJsonValue &value) {
        QStringList list;
        for (const QJsonValue item : value.toArray())
            list.append(item.toString());
        return list;
    };
    // A null icon, a power with allowed enhancements and categories, a name with ":" and "-".
    QStringList files;
    for (const QString &power : {u"Pool.Utility_Belt.Flying_Kick"_s, u"Blaster_Ranged.Fire_Blast.Flares"_s, u"Inherent.Inherent.Target:LKT-1700_Rocket_Pack"_s})
        files.append(paths::powerFile(power));
    // Kept in a variable to the end of the test, because the announcements are dropped with the
    // Prefetch and the loop would then meet fresh reads only.
    const Prefetch ahead = source.prefetchPowerFiles(files);
    for (const QString &file : std::as_const(files)) {
        SCOPED_TRACE(file.toStdString());
        const PowerFileValues values = QCoro::waitFor(source.getPowerFile(file));
        // The same path in the other form is no announced read of this one: read afresh.
        const QJsonObject document = QCoro::waitFor(source.get(file)).object();
        const QJsonValue icon = document.value(u"icon");
        // The typed form gives a JSON null as the text "null", while toString() on a null value
        // gives an empty string; hence the two branches.
        EXPECT_EQ(values.icon, icon.isNull() ? u"null"_s : icon.toString());
        EXPECT_EQ(values.description, document.value(u"display_help").toString());
        EXPECT_EQ(values.requirements, document.value(u"requires").toString());
        EXPECT_EQ(values.type, document.value(u"type").toString());
        EXPECT_EQ(values.boostsAllowed, texts(document.value(u"boosts_allowed")));
        EXPECT_EQ(values.allowedBoostsetCats, texts(document.value(u"allowed_boostset_cats")));
    }
    // Fixed values, so that the loop above cannot pass by comparing answers that are equally
    // empty.
    EXPECT_EQ(QCoro::waitFor(source.getPowerFile(files.at(0))).icon, u"null"_s);
    EXPECT_EQ(QCoro::waitFor(source.getPowerFile(files.at(1))).type, u"Click"_s);
    EXPECT_FALSE(QCoro::waitFor(source.getPowerFile(files.at(1))).allowedBoostsetCats.isEmpty());
    // The failure has to surface at the co_await inside the try block; waitFor then hands back a
    // plain bool that says whether it did.
    const bool missingFails = QCoro::waitFor([&source]() -> QCoro::Task<bool> {
        try {
            const QCoro::Task<PowerFileValues> read = source.getPowerFile(u"/json/homecoming/powers/no/such_power.json"_s);
            co_await read;
            co_return false;
        } catch (const DataSourceError &) {
            co_return true;
        }
    }());
    EXPECT_TRUE(missingFails);
}

TEST(DataSource, AnnouncedReadsAnswerAsFreshReadsAndCountOnlyWhenTaken)
{
    DataSource source(carriedPack());
    const QStringList files{paths::archetypeFile(u"blaster"_s), paths::archetypeFile(u"brute"_s), paths::archetypeFile(u"tanker"_s)};
    const QStringList members{u"primary_category"_s};
    {
        // The inner block bounds the life of the Prefetch: when it ends, tanker is announced but
        // not yet asked for.
        const Prefetch ahead = source.prefetch(files, members);
        EXPECT_EQ(source.readCount(), 0) << "announcing is no read";
        // Path and members both match the announcement, so this read can take the announced one.
        const QJsonDocument blaster = QCoro::waitFor(source.get(files.at(0), members));
        EXPECT_EQ(blaster.object().value(u"primary_category").toString(), u"Blaster_RANGED"_s);
        // Other members than announced: read afresh, same answer as a plain read.
        const QJsonDocument brute = QCoro::waitFor(source.get(files.at(1)));
        EXPECT_EQ(brute.object().value(u"primary_category").toString(), u"Brute_Melee"_s);
        EXPECT_GT(brute.object().size(), 1);
    }
    // The announcement of tanker was dropped with the Prefetch: the read happens anew.
    const QJsonDocument tanker = QCoro::waitFor(source.get(files.at(2), members));
    EXPECT_EQ(tanker.object().value(u"primary_category").toString(), u"Tanker_DEFENSE"_s);
    // One for blaster, one for brute read afresh and one for tanker read after the drop make 3;
    // the announcements themselves add nothing.
    EXPECT_EQ(source.readCount(), 3);
}

TEST(DataSource, AnAwaitedReadGoesBeforeTheReadsAnnouncedAhead)
{
    DataSource source(carriedPack());
    // With a single worker the reads go one after another, so the count at the end shows which
    // went first.
    source.setActiveWorkers(1);
    QStringList powerFiles;
    for (const QString &key : carriedPack().paths()) {
        // Keys of the pack have no leading slash but request paths do, so one is added below.
        // Index files are passed over, as they are not power files.
        if (key.startsWith(u"json/homecoming/powers/") && !key.endsWith(u"/index.json"))
            powerFiles.append(u'/' + key);
        if (powerFiles.size() == 300)
            break;
    }
    const Prefetch ahead = source.prefetchPowerFiles(powerFiles);
    const QJsonDocument list = QCoro::waitFor(source.get(paths::archetypeList.toString()));
    EXPECT_TRUE(list.object().value(u"player_archetypes").isArray());
    // Had the awaited read joined the end of the queue, the worker would have done all announced
    // reads by now and the count would have reached the size of the list.
    EXPECT_LT(source.workerReadCount(), powerFiles.size()) << "the awaited read waited for every announced one";
}

// What each power's damage figures need from the power files and their effects, as the data holds it.
TEST(DataSource, ReadsTheEffectMembersOfDamage)
{
    DataSource source(carriedPack());
    // Returns the effects by value, so each result below owns its groups, and references and
    // pointers into them hold until the test ends.
    const auto read = [&source](const QString &power) {
        return QCoro::waitFor(source.getPowerFile(paths::powerFile(power))).effects;
    };
    const PowerEffects burst = read(u"Dominator_Assault.Arsenal_Assault.Burst"_s);
    EXPECT_EQ(burst.activationTime, 1.0);
    const EffectTemplate &overTime = burst.groups.at(0).templates.at(0);
    EXPECT_EQ(overTime.duration, 0.91);
    EXPECT_EQ(overTime.applicationPeriod, 0.3);
    EXPECT_EQ(overTime.applicationType, u"OnTick"_s);
    EXPECT_EQ(overTime.tickChance, 1.0);
    EXPECT_EQ(overTime.stack, u"Stack"_s);
    EXPECT_TRUE(overTime.stackKey.isEmpty()) << "a null stack key";
    EXPECT_TRUE(burst.groups.at(2).pvpOnly) << "marked only by is_pvp";

    const PowerEffects snipe = read(u"Blaster_Ranged.Energy_Blast.Sniper_Blast"_s);
    ASSERT_EQ(snipe.redirects.size(), 2);
    EXPECT_EQ(snipe.redirects.at(0).power, u"Pets.Blaster_Energy_Snipe.Sniper_Blast_Quick"_s);
    EXPECT_EQ(snipe.redirects.at(1).condition, u"Always"_s);

    const PowerEffects ignite = read(u"Dominator_Assault.Arsenal_Assault.Ignite"_s);
    // The entity is made in a child group.
    const EffectTemplate *flames = nullptr;
    // Looks exactly one level below the top groups and does not stop at a match, so the last one
    // found counts.
    for (const EffectGroup &group : ignite.groups) {
        for (const EffectGroup &child : group.children) {
            for (const EffectTemplate &effect : child.templates) {
                if (effect.attribs.contains(u"Create_Entity"_s))
                    flames = &effect;
            }
        }
    }
    ASSERT_TRUE(flames);
    EXPECT_TRUE(flames->entity.isEmpty()) << "no definition of its own";
    EXPECT_TRUE(flames->entityPowers.contains(u"Redirects.Assault_Rifle.Ignite"_s));
    EXPECT_TRUE(flames->pseudoPet);
    EXPECT_EQ(flames->duration, 5.5);

    const PowerEffects shield = read(u"Scrapper_Defense.Shield_Defense.One_With_The_Shield"_s);
    EXPECT_EQ(shield.strengthsDisallowed, QStringList{u"RechargeTime"_s});
    const PowerEffects maul = read(u"Scrapper_Melee.Dark_Melee.Shadow_Maul"_s);
    EXPECT_EQ(maul.effectArea, u"Cone"_s);
    EXPECT_EQ(maul.radius, 7.0);
    // The expected arc is rounded to four decimals, hence the tolerance where the other figures
    // are compared exactly.
    EXPECT_NEAR(maul.arc, 2.0944, 1e-4);
    EXPECT_GT(maul.maxTargetsHit, 0);

    const PowerEffects apocalypse = read(u"Boosts.Crafted_Apocalypse_F.Crafted_Apocalypse_F"_s);
    // Where the group stands in the list does not matter. 4.5 has an exact binary form, so
    // comparing with == is sound.
    EXPECT_TRUE(std::ranges::any_of(apocalypse.groups, [](const EffectGroup &group) {
        return group.ppm == 4.5;
    }));

    const PowerEffects sentinel = read(u"Blaster_Ranged.Electrical_Blast.Voltaic_Sentinel"_s);
    EXPECT_TRUE(std::ranges::any_of(sentinel.groups, [](const EffectGroup &group) {
        return std::ranges::any_of(group.templates, [](const EffectTemplate &effect) {
            return effect.untilKilled;
        });
    }));
}
