// Runs `zarno totals` on the shared samples as a player would, and checks that what it prints holds
// together: figures within the game's bounds, the JSON form complete.

#include "tests/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zarno::testing::runZarno;
using zarno::testing::sampleFiles;
using zarno::testing::ToolRun;

namespace {

/// Every number below @p value, by its dotted path.
void collectNumbers(const QJsonValue &value, const QString &path, QList<std::pair<QString, double>> &numbers)
{
    // Objects are walked recursively and their keys joined with dots, so runSpeed inside movement
    // becomes "movement.runSpeed"; an empty starting path adds no leading dot. Arrays, strings and
    // booleans are passed over, which is why the list of powers has its own loop in the test.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectNumbers(it.value(), path.isEmpty() ? it.key() : path + u'.' + it.key(), numbers);
    } else if (value.isDouble()) {
        numbers.append({path, value.toDouble()});
    }
}

} // namespace

TEST(ZarnoTotals, EverySampleGivesPlausibleTotals)
{
    const QStringList files = sampleFiles();
    // An empty list would let the test pass without a single build checked.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &path : files) {
        SCOPED_TRACE(qPrintable(path));
        const ToolRun run = runZarno({u"totals"_s, u"--json"_s, path});
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errText());
        QJsonParseError error;
        const QJsonObject totals = QJsonDocument::fromJson(run.out, &error).object();
        // A failed parse leaves an empty object, and stopping here avoids a long run of misleading
        // failures below.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << qPrintable(error.errorString());

        EXPECT_EQ(totals.value(u"level").toInt(), 50);
        const QJsonObject defense = totals.value(u"defense").toObject();
        // keys() returns the names sorted, so the expected lists here and below must be in
        // alphabetical order. A missing key fails as much as an additional one.
        EXPECT_EQ(defense.keys(),
            (QStringList{
                u"aoe"_s, u"cold"_s, u"energy"_s, u"fire"_s, u"lethal"_s, u"melee"_s, u"negative"_s, u"psionic"_s, u"ranged"_s, u"smashing"_s, u"toxic"_s}));
        // Defense and resistance are fractions: 0.3125 stands for 31.25%. Defense must stay below
        // 1, while resistance may reach 0.9 exactly.
        for (const QJsonValue value : defense)
            EXPECT_TRUE(value.toDouble() >= 0.0 && value.toDouble() < 1.0) << value.toDouble();
        const QJsonObject resistance = totals.value(u"resistance").toObject();
        EXPECT_EQ(resistance.size(), 8);
        for (const QJsonValue value : resistance)
            EXPECT_TRUE(value.toDouble() >= 0.0 && value.toDouble() <= 0.9) << value.toDouble();
        const double hitPoints = totals.value(u"maxHitPoints").toDouble();
        EXPECT_GT(hitPoints, 900.0);
        // A missing cap reads as 0 and fails here, because the hit points are already above 900.
        EXPECT_LE(hitPoints, totals.value(u"maxHitPointsCap").toDouble());
        EXPECT_GE(totals.value(u"recharge").toDouble(), 0.0);
        EXPECT_GT(totals.value(u"recoveryPerSecond").toDouble(), 1.6) << "at least the base rate";
        EXPECT_GE(totals.value(u"maxEndurance").toDouble(), 100.0);
        // The net figure is recovery minus use, both per second. The small tolerance absorbs the
        // rounding of the subtraction.
        EXPECT_NEAR(totals.value(u"netEndurance").toDouble(), totals.value(u"recoveryPerSecond").toDouble() - totals.value(u"enduranceUse").toDouble(), 1e-9);

        const QStringList statuses{
            u"confused"_s, u"held"_s, u"immobilized"_s, u"knockback"_s, u"knockup"_s, u"repel"_s, u"sleep"_s, u"stunned"_s, u"terrorized"_s};
        for (const QString &group : {u"mezProtection"_s, u"mezResistance"_s}) {
            const QJsonObject figures = totals.value(group).toObject();
            EXPECT_EQ(figures.keys(), statuses) << qPrintable(group);
            for (const QJsonValue value : figures)
                EXPECT_GE(value.toDouble(), 0.0) << qPrintable(group) << ": protection and resistance are never negative";
        }
        EXPECT_EQ(totals.value(u"debuffResistance").toObject().keys(),
            (QStringList{u"accuracy"_s, u"defense"_s, u"endurance"_s, u"flySpeed"_s, u"jumpHeight"_s, u"jumpSpeed"_s, u"perception"_s, u"range"_s,
                u"recharge"_s, u"recovery"_s, u"regeneration"_s, u"runSpeed"_s, u"toHit"_s}));
        const QJsonObject movement = totals.value(u"movement").toObject();
        EXPECT_EQ(movement.keys(), (QStringList{u"caps"_s, u"flySpeed"_s, u"jumpHeight"_s, u"jumpSpeed"_s, u"runSpeed"_s}));
        // Fly speed is left out because it is 0 for a build without flight, so it cannot be
        // required to be positive.
        for (const QString &speed : {u"runSpeed"_s, u"jumpSpeed"_s, u"jumpHeight"_s}) {
            EXPECT_GT(movement.value(speed).toDouble(), 0.0) << qPrintable(speed);
            // These caps sit in an object inside movement, next to the speeds, and are apart from
            // the top-level caps checked further down.
            EXPECT_LE(movement.value(speed).toDouble(), movement.value(u"caps").toObject().value(speed).toDouble()) << qPrintable(speed);
        }
        EXPECT_GE(totals.value(u"perception").toDouble(), 500.0);
        EXPECT_EQ(totals.value(u"stealth").toObject().keys(), (QStringList{u"pve"_s, u"pvp"_s}));
        EXPECT_GT(totals.value(u"threatLevel").toDouble(), 0.0);
        // Only the presence of these keys is required, since 0 is a valid figure for a build
        // without such bonuses and a missing key would also read as 0.
        for (const QString &key : {u"absorb"_s, u"enduranceDiscount"_s, u"range"_s, u"healing"_s})
            EXPECT_TRUE(totals.contains(key)) << qPrintable(key);
        QList<std::pair<QString, double>> numbers;
        collectNumbers(totals, QString(), numbers);
        // as_const keeps the loop from detaching the shared Qt list.
        for (const auto &[key, number] : std::as_const(numbers))
            EXPECT_TRUE(std::isfinite(number)) << qPrintable(key);
        // Every figure stands at or below its cap; the raw figure beside it is above.
        QList<std::pair<QString, double>> caps;
        // Collecting from the caps object with an empty path gives paths relative to it, and the
        // same path leads to the capped figure from the root of the totals.
        collectNumbers(totals.value(u"caps"), QString(), caps);
        for (const auto &[key, cap] : std::as_const(caps)) {
            // Goes one level deeper for each part: for "debuffResistance.defense" first into
            // debuffResistance, then to defense.
            QJsonValue figure = totals;
            for (const QString &part : key.split(u'.'))
                figure = figure.toObject().value(part);
            EXPECT_LE(figure.toDouble(), cap + 1e-9) << qPrintable(key);
        }

        const QJsonArray powers = totals.value(u"powers").toArray();
        EXPECT_GE(powers.size(), 24);
        for (const QJsonValue entry : powers) {
            const QJsonObject power = entry.toObject();
            EXPECT_FALSE(power.value(u"name").toString().isEmpty());
            // An unenhanced power has equal values, and the slack keeps rounding from failing it.
            EXPECT_LE(power.value(u"recharge").toDouble(), power.value(u"baseRecharge").toDouble() + 1e-9) << "enhancement only shortens";
            EXPECT_LE(power.value(u"enduranceCost").toDouble(), power.value(u"baseEnduranceCost").toDouble() + 1e-9);
            // The default of -1 makes a missing or non-numeric value fail the next check, where
            // the usual default of 0 would pass.
            const double damage = power.value(u"damageTotal").toDouble(-1.0);
            EXPECT_GE(damage, 0.0);
            EXPECT_GE(damage + 1e-9, power.value(u"procDamage").toDouble(-1.0)) << "the procs are part of the damage";
            const double castTime = power.value(u"castTime").toDouble(-1.0);
            EXPECT_GE(castTime, 0.0);
            // Damage per activation is the damage divided by the cast time: 120 over 1.5 seconds
            // gives 80. A power without a cast time must show 0 instead of a division by zero.
            EXPECT_NEAR(power.value(u"dpa").toDouble(-1.0), castTime > 0.0 ? damage / castTime : 0.0, 1e-9);
            // A power without pets still needs an array here, if an empty one.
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
    // value() returns an empty string when there is no such line, where at() would abort the test
    // program.
    EXPECT_EQ(lines.value(0), u"archetype: SCRAPPER, level 50"_s);
    // "Melee Defense: 31.25%", "Run Speed: 28.35 ft/s": the figure as the totals card writes it.
    const auto figureOf = [&lines](const QString &label) {
        // Takes the first line that starts with the label and a colon, skips the label and two
        // more characters, and reads the first word without its percent sign: "Run Speed: 28.35
        // ft/s" gives 28.35.
        for (const QString &line : lines) {
            if (line.startsWith(label + u": "_s))
                return line.sliced(label.size() + 2).split(u' ').first().remove(u'%').toDouble();
        }
        // No figure compared below can be negative, so a missing label fails its comparison.
        return -1.0;
    };
    const double melee = totals.value(u"defense"_s).toObject().value(u"melee"_s).toDouble();
    // The lower bound keeps the comparison from passing on two zeros, as a missing JSON key reads
    // as 0.
    EXPECT_GT(melee, 0.2) << "Shield Defense, Weave, Maneuvers, Combat Jumping and the set bonuses";
    // The JSON holds a fraction and the text a percentage with two decimals, so rounding may move
    // it by half of the last digit: 31.254 is printed as 31.25, which is 0.004 off.
    EXPECT_NEAR(figureOf(u"Melee Defense"_s), melee * 100.0, 0.005) << qPrintable(text.outText());
    const double smashing = totals.value(u"resistance"_s).toObject().value(u"smashing"_s).toDouble();
    EXPECT_GT(smashing, 0.2) << "Tough and Shield Defense";
    EXPECT_NEAR(figureOf(u"Smashing Resistance"_s), smashing * 100.0, 0.005);
    const double runSpeed = totals.value(u"movement"_s).toObject().value(u"runSpeed"_s).toDouble();
    // Both forms give the speed in feet per second, so no factor of 100 applies.
    EXPECT_NEAR(figureOf(u"Run Speed"_s), runSpeed, 0.005);
    const double defenseDebuffResistance = totals.value(u"debuffResistance"_s).toObject().value(u"defense"_s).toDouble();
    EXPECT_GT(defenseDebuffResistance, 0.0) << "Shield Defense resists defense debuffs";
    EXPECT_NEAR(figureOf(u"Defense Debuff Resistance"_s), defenseDebuffResistance * 100.0, 0.005);
}

TEST(ZarnoTotals, RefusesWhatIsNoBuild)
{
    // A missing argument and a path without a file end with the same exit code.
    EXPECT_EQ(runZarno({u"totals"_s}).exitCode, 2);
    EXPECT_EQ(runZarno({u"totals"_s, u"--json"_s, QStringLiteral(ZARNO_FIXTURES_DIR "/no/such/file.mbd")}).exitCode, 2);
}
