// A power's tooltip lines for what it deals.

#include "appstate/powerfigurestext.h"
#include "totals/buildtotals.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;

TEST(PowerFiguresText, DamageLinesOfAnAttack)
{
    PowerFigures figures;
    figures.included = true;
    figures.damageTotal = 90.84;
    figures.critChance = 0.1;
    figures.damageTicks = 5;
    figures.damageOverTime = 3.1;
    figures.procDamage = 34.21;
    figures.castTime = 1.188;
    // 90.84 / 1.188 is about 76.46, which the tooltip rounds to 76.5. The other figures are
    // rounded too: 34.21 to 34.2 and 1.188 to 1.19.
    figures.dpa = figures.damageTotal / figures.castTime;
    figures.pets = {{u"Liquid Nitrogen"_s, 40.0}};
    const QStringList lines = powerFiguresText(figures).split(u'\n');
    // Checks for whole lines but not for their order, so further lines may appear between them.
    for (const QString &expected : {u"Damage 90.8 (crit 10%)"_s, u"Damage over 3.1 s: 5 ticks"_s, u"Procs 34.2"_s,
             u"Cast 1.19 s: 76.5 damage per cast second"_s, u"Pet: Liquid Nitrogen, damage 40.0"_s})
        EXPECT_TRUE(lines.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(lines.join(u'\n'));
}

TEST(PowerFiguresText, NoDamageLinesForAPowerThatDealsNone)
{
    PowerFigures figures;
    figures.included = true;
    figures.baseRecharge = 450.0;
    figures.recharge = 450.0;
    // The same cast time as in the attack above. Its line states damage per cast second, so
    // without damage it is left out as well.
    figures.castTime = 1.188;
    EXPECT_FALSE(powerFiguresText(figures).contains(u"Damage"_s));
    EXPECT_FALSE(powerFiguresText(figures).contains(u"Cast"_s));
}
