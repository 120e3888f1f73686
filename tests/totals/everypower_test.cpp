// Every carried player power through the damage figures: sound numbers, every redirect and created
// entity found, every expression the powers use either decided or left undecided for a reason.

#include "catalogue/catalogue.h"
#include "tests/loadtesting.h"
#include "totals/powerdamage.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace zarno;
using namespace zarno::testing;

namespace {

/** @brief The whole carried catalogue's player powers, each with the archetype that takes it. */
struct EveryPower : ::testing::Test {
    // Loaded once, on first use, and never deleted, so the pointers in Placed stay valid for the
    // whole run. The fetches are checked with EXPECT because ASSERT can't return from a lambda
    // that yields a value; a failed fetch is reported, and the tests then run on what was read.
    static LoadingCatalogue &data()
    {
        static LoadingCatalogue *loading = [] {
            auto *catalogue = new LoadingCatalogue(carriedPack());
            CatalogueLoader &loader = catalogue->loader;
            EXPECT_FALSE(runToEnd(loader.fetchBoosts()).failed);
            EXPECT_FALSE(runToEnd(loader.fetchArchetypes()).failed);
            EXPECT_FALSE(runToEnd(loader.fetchPowersets(1)).failed);
            EXPECT_FALSE(runToEnd(loader.fetchEpics()).failed);
            EXPECT_FALSE(runToEnd(loader.fetchPools()).failed);
            EXPECT_FALSE(runToEnd(loader.fetchInherents()).failed);
            return catalogue;
        }();
        return *loading;
    }

    struct Placed {
        const Archetype *archetype;
        const Power *power;
    };

    static QList<Placed> everyPower()
    {
        QList<Placed> placed;
        const Catalogue &catalogue = data().catalogue;
        for (Archetype *archetype : catalogue.archetypes) {
            for (const RecordList<Powerset> *sets : {archetype->primaryPowersets(), archetype->secondaryPowersets(), archetype->epicPowersets()}) {
                for (const Powerset *powerset : *sets) {
                    for (const Power *power : *powerset->powers())
                        placed.append({archetype, power});
                }
            }
            // Pools and inherents belong to no archetype, so they are listed again for each one:
            // the damage depends on the archetype's tables, and the same power can be sound on one
            // and not on another.
            for (const RecordList<Powerset> *sets : {&catalogue.pools, &catalogue.inherents}) {
                for (const Powerset *powerset : *sets) {
                    for (const Power *power : *powerset->powers())
                        placed.append({archetype, power});
                }
            }
        }
        return placed;
    }
};

// Children are walked too, as an expression may sit at any depth. The set keeps one copy of an
// expression that many powers share, and effects without one are skipped.
void collectExpressions(const QList<EffectGroup> &groups, QSet<QString> &expressions)
{
    for (const EffectGroup &group : groups) {
        for (const EffectTemplate &effect : group.templates) {
            if (!effect.magnitudeExpression.isEmpty())
                expressions.insert(effect.magnitudeExpression);
        }
        collectExpressions(group.children, expressions);
    }
}

// Names are kept as written and may repeat; the lookup lowers their case later.
void collectEntities(const QList<EffectGroup> &groups, QStringList &entities)
{
    for (const EffectGroup &group : groups) {
        for (const EffectTemplate &effect : group.templates) {
            if (!effect.entity.isEmpty())
                entities.append(effect.entity);
        }
        collectEntities(group.children, entities);
    }
}

} // namespace

TEST_F(EveryPower, DamageFiguresAreSoundForEveryPower)
{
    const QList<Placed> placed = everyPower();
    // An empty or half-loaded catalogue would pass the loop below without a single check, hence
    // the minimum.
    ASSERT_GT(placed.size(), 4000);
    int damaging = 0;
    for (const Placed &each : placed) {
        const DamageContext context{each.archetype->tables(), 50, ExpressionContext{each.archetype->value(), {}}, data().catalogue};
        const PowerDamage damage = powerDamageOf(each.power->effects(), context);
        for (int type = 0; type < damageTypeCount; ++type) {
            // The part that enhancements raise and the part they don't are checked as one sum.
            // Zero is allowed, as many powers deal no damage.
            const double dealt = damage.enhanceable[type] + damage.fixed[type];
            ASSERT_TRUE(std::isfinite(dealt) && dealt >= 0.0) << qPrintable(each.power->value()) << " " << type << " " << dealt;
        }
        // A pet is listed only when it deals damage, so zero fails here, unlike above.
        for (const PetDamage &pet : damage.pets)
            ASSERT_TRUE(std::isfinite(pet.damage) && pet.damage > 0.0) << qPrintable(each.power->value());
        ASSERT_GE(damage.ticks, 0);
        // Powers without damage pass the checks above trivially; the count makes sure that the
        // figures aren't simply all zero.
        if (damage.total() > 0.0)
            ++damaging;
    }
    EXPECT_GT(damaging, 1000);
}

TEST_F(EveryPower, EveryRedirectAndEntityResolves)
{
    const Catalogue &catalogue = data().catalogue;
    QStringList unread = catalogue.unreadCarried;
    // Sorted and freed of duplicates, so that the joined text doesn't depend on the order of
    // loading. The comparison is exact: a newly unread name fails it, and so does a listed name
    // that can be read again.
    unread.sort(Qt::CaseInsensitive);
    unread.removeDuplicates();
    const QString expected = u"GenericVillains.Flight.Fly, GenericVillains.Flight.Fly_FX, Pets_Creeper_FX, Pets_Creeper_Vine"_s;
    EXPECT_TRUE(unread.join(u", "_s) == expected) << qPrintable(unread.join(u", "_s)) << "\n"
                                                  << "what the data set lacks: two powers of an entity, two entities of Carrion Creepers' patch";

    QStringList entities;
    for (const Placed &each : everyPower()) {
        for (const PowerRedirect &redirect : each.power->effects().redirects)
            EXPECT_TRUE(catalogue.carriedEffects(redirect.power)) << qPrintable(redirect.power);
        collectEntities(each.power->effects().groups, entities);
    }
    // Powers reached through others create entities of their own, so the carried ones are searched
    // as well.
    for (const PowerEffects &carried : catalogue.carriedPowers)
        collectEntities(carried.groups, entities);
    ASSERT_FALSE(entities.isEmpty());
    for (const QString &entity : std::as_const(entities)) {
        // Names already accounted for in the list above would fail the lookup and are passed over.
        if (unread.contains(entity))
            continue;
        // The entities are keyed in lower case, while effects name them in mixed case.
        const auto found = catalogue.carriedEntities.constFind(entity.toLower());
        // Fatal, because the next line reads through the iterator.
        ASSERT_NE(found, catalogue.carriedEntities.cend()) << qPrintable(entity);
        EXPECT_TRUE(catalogue.classTables.contains(found->className)) << qPrintable(entity) << " " << qPrintable(found->className);
    }
}

// Each distinct expression once: an expression made only of what the planner knows is decided.
TEST_F(EveryPower, EveryExpressionIsDecidedOrRestsOnTheUnknown)
{
    QSet<QString> expressions;
    for (const Placed &each : everyPower())
        collectExpressions(each.power->effects().groups, expressions);
    for (const PowerEffects &carried : data().catalogue.carriedPowers)
        collectExpressions(carried.groups, expressions);
    ASSERT_GT(expressions.size(), 50);

    // What the context below can answer, with the function names. These are cut out of an
    // expression, and a letter, @ or underscore left over means that it rests on something else:
    // "@StdResult * minmax(power.base>activatetime, 0, 3)" leaves only signs and numbers and must
    // be decided, while "0.01 * source>kRage" keeps its letters and may stay open.
    static const QRegularExpression known(
        uR"(@StdResult|@Scale|source\.ownPower(Num)?\?\([^)]*\)|power\.base>(activatetime|rechargetime|activateperiod|areafactor)|source>cur\.kToHit|minmax|pow)"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression letters(u"[A-Za-z@_]"_s);
    ExpressionContext context{u"blaster"_s, {}};
    // None of these is zero, since a division by zero counts as undecided and would fail an
    // expression made of known parts.
    context.standardResult = -50.0;
    context.scale = 1.0;
    context.activationTime = 1.5;
    context.rechargeTime = 10.0;
    context.activatePeriod = 0.5;
    int decided = 0;
    for (const QString &expression : std::as_const(expressions)) {
        const std::optional<double> value = evaluateExpression(expression, context);
        if (value) {
            EXPECT_TRUE(std::isfinite(*value)) << qPrintable(expression);
            ++decided;
        }
        // Works on a copy, as remove() changes the string in place. The check runs one way only:
        // an expression with unknown parts may still be decided, as "0 * distance" is.
        const bool onlyKnown = !QString(expression).remove(known).contains(letters);
        EXPECT_TRUE(value.has_value() || !onlyKnown) << qPrintable(expression);
    }
    EXPECT_GT(decided, 0);
}
