#include "setbonuses/bonusfigure.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

namespace {

struct FigureCase {
    SetBonusKind kind;
    const char16_t *effect;
    double value;
    const char16_t *shown;
};

// The data's values against the figures of the game's own set tables.
const FigureCase figureCases[] = {
    {SetBonusKind::SlotCount, u"Regeneration", 0.016, u"+4%"}, // Serendipity, 2 pieces
    {SetBonusKind::SlotCount, u"Maximum HitPoints", 0.0030099999999999997, u"+0.75%"}, // Serendipity, 3
    {SetBonusKind::SlotCount, u"Accuracy", 0.012, u"+3%"}, // Serendipity, 4
    {SetBonusKind::SlotCount, u"Defense (Area)", 0.005, u"+1.25%"}, // Serendipity, 5
    {SetBonusKind::SlotCount, u"Damage Resistance (Toxic)", 0.015, u"+3.75%"}, // Serendipity, 6
    {SetBonusKind::SlotCount, u"Regeneration", 0.04, u"+10%"}, // Luck of the Gambler, 2
    {SetBonusKind::SlotCount, u"Recharge", 0.025, u"+2.5%"},
    {SetBonusKind::SlotCount, u"Recharge", 0.1, u"+10%"},
    {SetBonusKind::Piece, u"Recharge", 0.075, u"+7.5%"}, // Luck of the Gambler's global
    {SetBonusKind::Piece, u"Defense (All)", 0.03, u"+3%"}, // Steadfast Protection's global
    {SetBonusKind::SlotCount, u"Maximum Endurance", 0.9, u"+2.25%"},
    // The export's third digit of 1 is a rounding artefact of the two-digit value.
    {SetBonusKind::SlotCount, u"Defense (Ranged)", 0.0101, u"+2.5%"},
    {SetBonusKind::SlotCount, u"Damage Resistance (Energy)", 0.0181, u"+4.5%"},
    {SetBonusKind::SlotCount, u"Recharge", 0.0301, u"+3%"},
    {SetBonusKind::SlotCount, u"Damage (All)", 0.0141, u"+3.5%"},
    {SetBonusKind::SlotCount, u"Maximum HitPoints", 0.0045, u"+1.13%"},
    {SetBonusKind::SlotCount, u"Damage Resistance (Lethal)", 0.0061, u"+1.5%"},
    {SetBonusKind::SlotCount, u"Terror Duration", 0.011, u"+2.75%"}, // points of a base of 100
    {SetBonusKind::Piece, u"Knockback Protection", 4.0, u"Mag 4"},
    {SetBonusKind::SlotCount, u"Knockback Protection", 1.2, u"Mag 3"},
};

} // namespace

TEST(BonusFigure, ShowsTheGamesOwnFigures)
{
    for (const FigureCase &testCase : figureCases) {
        const QString effect = QString::fromUtf16(testCase.effect);
        const BonusFigure figure = inGameFigure(testCase.kind, {effect, testCase.value});
        EXPECT_EQ(formatFigure(figure), QString::fromUtf16(testCase.shown)) << effect.toStdString() << " " << testCase.value;
        EXPECT_EQ(figure.effect, effect);
    }
}

TEST(BonusFigure, KeepsTheSignOfNegativeFigures)
{
    EXPECT_EQ(formatFigure({u"Recharge"_s, -2.5, FigureUnit::Percent}), u"-2.5%"_s);
}
