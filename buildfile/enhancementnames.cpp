#include "buildfile/enhancementnames.h"

#include "catalogue/boost.h"
#include "catalogue/boostgroup.h"
#include "catalogue/boostset.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogueloader.h"
#include "character/logging.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The makers' prefixes of set pieces, longest first so that "Superior_Attuned_" is not read as "Attuned_".
constexpr QStringView craftedPrefix = u"Crafted_";
constexpr QStringView attunedPrefixes[] = {u"Superior_Attuned_", u"Attuned_"};

// Prefixes of the generic enhancements' internal names: inventions, training and the five origins.
constexpr QStringView genericPrefixes[] = {u"Crafted", u"Generic", u"Magic", u"Mutation", u"Natural", u"Science", u"Technology"};

struct GenericAspect {
    QStringView aspect;
    QStringView type;
};

// The aspect part of a generic's internal name, with the spellings seen for it, and the type of our
// generic record. Compared without regard to case.
constexpr GenericAspect genericAspects[] = {
    {u"Accuracy", u"Enhance Accuracy"},
    {u"Confuse", u"Enhance Confuse"},
    {u"Confuse_Duration", u"Enhance Confuse"},
    {u"Damage", u"Enhance Damage"},
    {u"Defense", u"Enhance Defense"},
    {u"Buff_Defense", u"Enhance Defense"},
    {u"Defense_Buff", u"Enhance Defense"},
    {u"DeBuff_Defense", u"Enhance Defense DeBuff"},
    {u"Defense_DeBuff", u"Enhance Defense DeBuff"},
    {u"Endurance_Discount", u"Reduce Endurance Cost"},
    {u"Fear", u"Enhance Fear"},
    {u"Fear_Duration", u"Enhance Fear"},
    {u"Fly", u"Enhance Flying Speed"},
    {u"Fly_Speed", u"Enhance Flying Speed"},
    {u"Heal", u"Enhance Heal"},
    {u"Hold", u"Enhance Hold"},
    {u"Hold_Duration", u"Enhance Hold"},
    {u"Immobilize", u"Enhance Immobilization"},
    {u"Immobilize_Duration", u"Enhance Immobilization"},
    {u"Intangible", u"Enhance Intangibility Duration"},
    {u"Intangible_Duration", u"Enhance Intangibility Duration"},
    {u"Interrupt", u"Reduce Interrupt Time"},
    {u"Interrupt_Time", u"Reduce Interrupt Time"},
    {u"Jump", u"Enhance Jump"},
    {u"Jump_Speed", u"Enhance Jump"},
    {u"KnockBack", u"Enhance KnockBack"},
    {u"Range", u"Enhance Range"},
    {u"Recharge", u"Enhance Recharge Speed"},
    {u"Recharge_Time", u"Enhance Recharge Speed"},
    {u"EndMod", u"Enhance Endurance Modification"},
    {u"Endurance_Modification", u"Enhance Endurance Modification"},
    {u"Recovery", u"Enhance Endurance Modification"},
    {u"Res_Damage", u"Enhance Damage Resistance"},
    {u"Resist_Damage", u"Enhance Damage Resistance"},
    {u"Run", u"Enhance Running Speed"},
    {u"Run_Speed", u"Enhance Running Speed"},
    {u"Sleep", u"Enhance Sleep"},
    {u"Sleep_Duration", u"Enhance Sleep"},
    {u"Slow", u"Enhance Slow Movement"},
    {u"Stun", u"Enhance Disorient"},
    {u"Disorient", u"Enhance Disorient"},
    {u"Disorient_Duration", u"Enhance Disorient"},
    {u"Taunt", u"Enhance Threat Duration"},
    {u"Threat_Duration", u"Enhance Threat Duration"},
    {u"ToHit", u"Enhance ToHit Buffs"},
    {u"Buff_ToHit", u"Enhance ToHit Buffs"},
    {u"DeBuff_ToHit", u"Enhance ToHit DeBuffs"},
    {u"ToHit_DeBuff", u"Enhance ToHit DeBuffs"},
};

// Letters and digits only, lower-cased: set names and internal names spell word breaks differently
// ("gaussians_synchronized_fire-control" against "Gaussians_Synchronized_FireControl_A").
QString compact(QStringView text)
{
    QString result;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            result += c.toLower();
    }
    return result;
}

QStringView withoutMakerPrefix(QStringView uid)
{
    if (uid.startsWith(craftedPrefix))
        return uid.sliced(craftedPrefix.size());
    for (const QStringView prefix : attunedPrefixes) {
        if (uid.startsWith(prefix))
            return uid.sliced(prefix.size());
    }
    return uid;
}

Boost *pieceNamed(const BoostSet &set, const QString &name)
{
    for (Boost *piece : *set.boosts()) {
        if (piece->label() == name || piece->catalyzesTo() == name)
            return piece;
    }
    return nullptr;
}

Boost *pieceWithValue(const BoostSet &set, const QStringList &values)
{
    for (const QString &value : values) {
        for (Boost *piece : *set.boosts()) {
            if (piece->value() == value)
                return piece;
        }
    }
    return nullptr;
}

// A search for a piece: which sets may hold it, judged by their names, and how to find it in a set.
struct PieceSearch {
    std::function<bool(const BoostSet &)> mayHold;
    std::function<Boost *(const BoostSet &)> pieceIn;
};

// The sets that search.mayHold names come first, each loaded when it is not yet; then, for a set named
// unlike its pieces, every set as it is loaded. The first piece found is the answer.
QCoro::Task<Boost *> findPiece(const Catalogue &catalogue, CatalogueLoader &loader, PieceSearch search)
{
    // Lists are copied: loading a set may run other work that changes them.
    const QList<BoostGroup *> groups = catalogue.boostGroups.toList();
    for (BoostGroup *group : groups) {
        const QList<BoostSet *> sets = group->boostSets()->toList();
        for (BoostSet *set : sets) {
            if (!search.mayHold(*set))
                continue;
            if (!set->loaded()) {
                // GCC 12: no temporary with a destructor inside a co_await expression.
                const QCoro::Task<> load = loader.fetchBoostset(set, group->value());
                co_await load;
            }
            if (Boost *piece = search.pieceIn(*set))
                co_return piece;
        }
    }
    for (const BoostGroup *group : catalogue.boostGroups) {
        for (const BoostSet *set : *group->boostSets()) {
            if (Boost *piece = search.pieceIn(*set))
                co_return piece;
        }
    }
    co_return nullptr;
}

} // namespace

QStringList pieceValuesForUid(const QString &uid)
{
    QStringList values{uid};
    for (const QStringView prefix : attunedPrefixes) {
        if (uid.startsWith(prefix)) {
            values.append(craftedPrefix.toString() + uid.sliced(prefix.size()));
            break;
        }
    }
    return values;
}

bool uidMayNameSet(const QString &uid, const BoostSet &set)
{
    QStringView rest = withoutMakerPrefix(uid);
    // The piece's letter: "Hecatomb_A" names the set "hecatomb".
    const qsizetype letter = rest.lastIndexOf(u'_');
    if (letter > 0)
        rest.truncate(letter);
    const QString stem = compact(rest);
    const QString setName = compact(set.value());
    return !stem.isEmpty() && (setName == stem || setName == u"superior"_s + stem);
}

QString genericTypeForUid(const QString &uid)
{
    const qsizetype separator = uid.indexOf(u'_');
    if (separator <= 0)
        return {};
    const QStringView prefix = QStringView(uid).first(separator);
    if (std::ranges::find(genericPrefixes, prefix) == std::end(genericPrefixes))
        return {};
    const QStringView aspect = QStringView(uid).sliced(separator + 1);
    for (const GenericAspect &generic : genericAspects) {
        if (aspect.compare(generic.aspect, Qt::CaseInsensitive) == 0)
            return generic.type.toString();
    }
    return {};
}

QString uidOfBoost(const Boost &boost)
{
    if (boost.group() == u"category")
        return {};
    if (boost.group() != u"generic")
        return boost.value();
    // The first spelling of an aspect is the one files carry.
    for (const GenericAspect &generic : genericAspects) {
        if (generic.type == boost.value())
            return craftedPrefix.toString() + generic.aspect.toString();
    }
    // The origin types ("Science_Boost") are internal names themselves.
    const bool internalName = std::ranges::none_of(boost.value(), [](QChar c) {
        return c.isSpace();
    });
    return internalName ? boost.value() : QString();
}

Boost *specialBoostNamed(const Catalogue &catalogue, const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    for (Boost *special : catalogue.specialBoosts) {
        const QString &label = special->label();
        const qsizetype aspects = label.indexOf(u" (");
        if (label == name || (aspects > 0 && QStringView(label).first(aspects) == name))
            return special;
    }
    return nullptr;
}

QCoro::Task<Boost *> resolveBoostUid(const Catalogue &catalogue, CatalogueLoader &loader, QString uid)
{
    if (uid.isEmpty())
        co_return nullptr;
    // Compared without regard to case, as the generics' aspects are.
    for (Boost *special : catalogue.specialBoosts) {
        if (special->value().compare(uid, Qt::CaseInsensitive) == 0)
            co_return special;
    }

    const QString genericType = genericTypeForUid(uid);
    for (Boost *generic : catalogue.genericBoosts) {
        if (generic->value() == (genericType.isEmpty() ? uid : genericType))
            co_return generic;
    }

    const QStringList values = pieceValuesForUid(uid);
    const PieceSearch search{
        [&uid](const BoostSet &set) {
            return uidMayNameSet(uid, set);
        },
        [&values](const BoostSet &set) {
            return pieceWithValue(set, values);
        },
    };
    // GCC 12: no temporary with a destructor inside a co_await expression.
    const QCoro::Task<Boost *> find = findPiece(catalogue, loader, search);
    if (Boost *piece = co_await find)
        co_return piece;
    qCInfo(buildLog).noquote() << u"resolveBoostUid: Not found: "_s + uid;
    co_return nullptr;
}

QStringList setNamesOfPiece(const QString &name)
{
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0)
        return {};
    QString setName = name.first(colon).trimmed();
    QStringList names{setName};
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const QStringView prefix : {QStringView(u"Attuned "), QStringView(u"Superior ")}) {
            if (setName.startsWith(prefix) && setName.size() > prefix.size()) {
                setName = setName.sliced(prefix.size());
                names.append(setName);
                stripped = true;
            }
        }
    }
    return names;
}

QCoro::Task<Boost *> findPieceByName(const Catalogue &catalogue, CatalogueLoader &loader, QString name)
{
    const QStringList setNames = setNamesOfPiece(name);
    if (setNames.isEmpty())
        co_return nullptr;
    const PieceSearch search{
        [&setNames](const BoostSet &set) {
            return setNames.contains(set.label());
        },
        [&name](const BoostSet &set) {
            return pieceNamed(set, name);
        },
    };
    const QCoro::Task<Boost *> find = findPiece(catalogue, loader, search);
    co_return co_await find;
}

} // namespace zarno
