// Runs `zarno totals` on the shared samples as a player would, and checks that what it prints holds
// together: figures within the game's bounds, the JSON form complete.

#include "tests/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zarno::testing::runZarno;
using zarno::testing::sampleFiles;
using zarno::testing::ToolRun;

TEST(ZarnoTotals, EverySampleGivesPlausibleTotals)
{
    const QStringList files = sampleFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString &path : files) {
        SCOPED_TRACE(qPrintable(path));
        const ToolRun run = runZarno({u"totals"_s, u"--json"_s, path});
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errText());
        QJsonParseError error;
        const QJsonObject totals = QJsonDocument::fromJson(run.out, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << qPrintable(error.errorString());

        EXPECT_EQ(totals.value(u"level").toInt(), 50);
        const QJsonObject defense = totals.value(u"defense").toObject();
        EXPECT_EQ(defense.keys(),
            (QStringList{
                u"aoe"_s, u"cold"_s, u"energy"_s, u"fire"_s, u"lethal"_s, u"melee"_s, u"negative"_s, u"psionic"_s, u"ranged"_s, u"smashing"_s, u"toxic"_s}));
        for (const QJsonValue value : defense)
            EXPECT_TRUE(value.toDouble() >= 0.0 && value.toDouble() < 1.0) << value.toDouble();
        const QJsonObject resistance = totals.value(u"resistance").toObject();
        EXPECT_EQ(resistance.size(), 8);
        for (const QJsonValue value : resistance)
            EXPECT_TRUE(value.toDouble() >= 0.0 && value.toDouble() <= 0.9) << value.toDouble();
        const double hitPoints = totals.value(u"maxHitPoints").toDouble();
        EXPECT_GT(hitPoints, 900.0);
        EXPECT_LE(hitPoints, totals.value(u"maxHitPointsCap").toDouble());
        EXPECT_GE(totals.value(u"recharge").toDouble(), 0.0);
        EXPECT_GT(totals.value(u"recoveryPerSecond").toDouble(), 1.6) << "at least the base rate";
        EXPECT_GE(totals.value(u"maxEndurance").toDouble(), 100.0);
        EXPECT_NEAR(totals.value(u"netEndurance").toDouble(), totals.value(u"recoveryPerSecond").toDouble() - totals.value(u"enduranceUse").toDouble(), 1e-9);

        const QJsonArray powers = totals.value(u"powers").toArray();
        EXPECT_GE(powers.size(), 24);
        for (const QJsonValue entry : powers) {
            const QJsonObject power = entry.toObject();
            EXPECT_FALSE(power.value(u"name").toString().isEmpty());
            EXPECT_LE(power.value(u"recharge").toDouble(), power.value(u"baseRecharge").toDouble() + 1e-9) << "enhancement only shortens";
            EXPECT_LE(power.value(u"enduranceCost").toDouble(), power.value(u"baseEnduranceCost").toDouble() + 1e-9);
            const double damage = power.value(u"damageTotal").toDouble(-1.0);
            EXPECT_GE(damage, 0.0);
            EXPECT_GE(damage + 1e-9, power.value(u"procDamage").toDouble(-1.0)) << "the procs are part of the damage";
            const double castTime = power.value(u"castTime").toDouble(-1.0);
            EXPECT_GE(castTime, 0.0);
            EXPECT_NEAR(power.value(u"dpa").toDouble(-1.0), castTime > 0.0 ? damage / castTime : 0.0, 1e-9);
            EXPECT_TRUE(power.value(u"pets").isArray());
        }
    }
}

TEST(ZarnoTotals, TextShowsTheFiguresOfTheJsonForm)
{
    const QString sample = QStringLiteral(ZARNO_SAMPLES_DIR "/Scrapper - Dark-Shield.mbd");
    const ToolRun text = runZarno({u"totals"_s, sample});
    const ToolRun json = runZarno({u"totals"_s, u"--json"_s, sample});
    ASSERT_EQ(text.exitCode, 0) << qPrintable(text.errText());
    const QJsonObject totals = QJsonDocument::fromJson(json.out).object();
    const QStringList lines = text.outText().split(u'\n');
    EXPECT_EQ(lines.value(0), u"archetype: SCRAPPER, level 50"_s);
    const auto percent = [](double fraction) {
        return QString::number(fraction * 100.0, 'f', 2) + u'%';
    };
    const double melee = totals.value(u"defense"_s).toObject().value(u"melee"_s).toDouble();
    EXPECT_GT(melee, 0.2) << "Shield Defense, Weave, Maneuvers, Combat Jumping and the set bonuses";
    EXPECT_TRUE(lines.contains(u"defense melee: "_s + percent(melee))) << qPrintable(text.outText());
    const double smashing = totals.value(u"resistance"_s).toObject().value(u"smashing"_s).toDouble();
    EXPECT_GT(smashing, 0.2) << "Tough and Shield Defense";
    EXPECT_TRUE(lines.contains(u"resistance smashing: "_s + percent(smashing))) << qPrintable(text.outText());
}

TEST(ZarnoTotals, RefusesWhatIsNoBuild)
{
    EXPECT_EQ(runZarno({u"totals"_s}).exitCode, 2);
    EXPECT_EQ(runZarno({u"totals"_s, u"--json"_s, QStringLiteral(ZARNO_FIXTURES_DIR "/no/such/file.mbd")}).exitCode, 2);
}
