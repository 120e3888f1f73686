// CatalogueLoader, the lookup of an enhancement by name: a set piece, a category or a generic enhancement.

#include "catalogue/catalogueloader.h"

#include "catalogue/boostgroup.h"
#include "catalogue/catalogue.h"
#include "catalogue/importednames.h"
#include "catalogue/logging.h"

#include <QRegularExpression>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

QString withoutWhitespace(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            compact.append(c);
    }
    return compact;
}

void removeFirst(QString &text, QStringView part)
{
    const qsizetype at = text.indexOf(part);
    if (at >= 0)
        text.remove(at, part.size());
}

void replaceFirst(QString &text, QStringView part, const QString &replacement)
{
    const qsizetype at = text.indexOf(part);
    if (at >= 0)
        text.replace(at, part.size(), replacement);
}

/// One word of a piece name as other planners write it, reduced to what our labels contain.
QString reducedWord(QString word)
{
    if (word.contains(u"Chance"))
        return u"Chance"_s;
    static const QRegularExpression percentage(u"\\(?\\+?\\d+(\\.\\d+)? ?%\\)? *"_s);
    static const QRegularExpression parenthesised(u" *\\([^)]*\\) *"_s);
    removeFirst(word, u"Increased");
    replaceFirst(word, u"RechargeTime", u"Recharge"_s);
    removeFirst(word, u"PBAoE");
    word.remove(percentage);
    word.remove(parenthesised);
    return word;
}

/// The piece text of a full piece name: what follows the set name and its ":".
QString pieceTextOf(const QString &fullName)
{
    const qsizetype colon = fullName.indexOf(u':');
    return colon < 0 ? fullName : fullName.sliced(colon + 1);
}

/// The loose match of import mode: every "/"-separated word of @p pieceText, reduced, occurs in the
/// piece text of the piece's label or catalyst name with all whitespace taken out; the order of the
/// words does not matter. The set name is left out, or "Defense" would match every piece of "Reactive Defenses".
bool passesWordTest(const QString &pieceText, const Boost *piece)
{
    const QString compactLabel = withoutWhitespace(pieceTextOf(piece->label()));
    const QString compactCatalyst = withoutWhitespace(pieceTextOf(piece->catalyzesTo()));
    const QStringList words = withoutWhitespace(pieceText).split(u'/');
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        const QString reduced = reducedWord(word);
        return compactLabel.contains(reduced) || compactCatalyst.contains(reduced);
    });
}

/// Names from other planners that say the same thing in other words.
void correctImportedName(QString &name)
{
    for (const NameCorrection &correction : importedNameCorrections)
        replaceFirst(name, correction.written, correction.meant.toString());
}

struct CandidateSet {
    BoostSet *set;
    QString group;
};

/// The sets import mode examines for @p setName: in every category the set whose label equals it, then
/// in every category the first set whose label contains it, so that "Blaster's Wrath" is not read as
/// a set whose name merely contains it.
QList<CandidateSet> candidateSets(const Catalogue &catalogue, const QString &setName)
{
    QList<CandidateSet> exact;
    QList<CandidateSet> containing;
    for (BoostGroup *group : catalogue.boostGroups) {
        const QList<BoostSet *> sets = group->boostSets()->toList();
        const auto equal = std::find_if(sets.cbegin(), sets.cend(), [&](const BoostSet *set) {
            return set->label() == setName;
        });
        if (equal != sets.cend())
            exact.append({*equal, group->value()});
        const auto contains = std::find_if(sets.cbegin(), sets.cend(), [&](const BoostSet *set) {
            return set->label().contains(setName);
        });
        if (contains != sets.cend() && contains != equal)
            containing.append({*contains, group->value()});
    }
    return exact + containing;
}

using PieceTest = std::function<bool(const Boost *)>;

Boost *firstPiecePassing(const QList<CandidateSet> &candidates, const PieceTest &test)
{
    for (const CandidateSet &candidate : candidates) {
        for (Boost *piece : *candidate.set->boosts()) {
            if (test(piece))
                return piece;
        }
    }
    return nullptr;
}

/// Import mode's piece lookup: an exact label (or catalyst name) first, then containment, then the
/// word test, each over every candidate set, so that a piece is never read as another piece whose
/// label merely contains its name.
QCoro::Task<Boost *> findImportedPiece(CatalogueLoader &loader, const Catalogue &catalogue, QString name, QString setName, QString pieceText)
{
    const QList<CandidateSet> candidates = candidateSets(catalogue, setName);
    for (const CandidateSet &candidate : candidates) {
        if (!candidate.set->loaded()) {
            // GCC 12: no temporary with a destructor inside a co_await expression.
            const QCoro::Task<> load = loader.fetchBoostset(candidate.set, candidate.group);
            co_await load;
        }
    }
    const PieceTest tests[] = {
        [&](const Boost *piece) {
            return piece->label() == name || piece->catalyzesTo() == name;
        },
        [&](const Boost *piece) {
            return piece->label().contains(name) || piece->catalyzesTo().contains(name);
        },
        [&](const Boost *piece) {
            return passesWordTest(pieceText, piece);
        },
    };
    for (const PieceTest &test : tests) {
        if (Boost *piece = firstPiecePassing(candidates, test))
            co_return piece;
    }
    co_return nullptr;
}

/// The lookup of a set piece by a power's allowed name: the first set whose label contains the set's
/// name, read if need be, and its first piece whose label (or catalyst name) contains the whole name.
QCoro::Task<Boost *> findPiece(CatalogueLoader &loader, const Catalogue &catalogue, QString name, QString setName)
{
    const QList<BoostGroup *> groups = catalogue.boostGroups.toList();
    for (BoostGroup *group : groups) {
        const QList<BoostSet *> sets = group->boostSets()->toList();
        const auto set = std::find_if(sets.cbegin(), sets.cend(), [&](const BoostSet *candidate) {
            return candidate->label().contains(setName);
        });
        if (set == sets.cend())
            continue;
        if (!(*set)->loaded()) {
            const QString groupValue = group->value();
            const QCoro::Task<> load = loader.fetchBoostset(*set, groupValue);
            co_await load;
        }
        for (Boost *piece : *(*set)->boosts()) {
            if (piece->label().contains(name) || piece->catalyzesTo().contains(name))
                co_return piece;
        }
    }
    co_return nullptr;
}

/// Import mode's lookup of a name without ":": a category or generic enhancement of exactly that label
/// before the categories that contain it ("Slow" is not "Slow Movement", "Leaping" not "Leaping & Sprints").
Boost *exactCategoryOrGeneric(const Catalogue &catalogue, const QString &name)
{
    for (BoostGroup *group : catalogue.boostGroups) {
        if (group->label() == name)
            return group->boost();
    }
    for (Boost *generic : catalogue.genericBoosts) {
        if (generic->label() == name)
            return generic;
    }
    return nullptr;
}

/// The first generic enhancement whose type or name contains @p name.
Boost *genericContaining(const Catalogue &catalogue, const QString &name)
{
    for (Boost *generic : catalogue.genericBoosts) {
        if (generic->value().contains(name) || generic->label().contains(name))
            return generic;
    }
    return nullptr;
}

} // namespace

QCoro::Task<Boost *> CatalogueLoader::findBoost(QString name)
{
    const QString asGiven = name;
    name.remove(u"Invention: "_s);
    Boost *result = nullptr;
    if (name.contains(u':')) {
        const QString setName = name.left(name.indexOf(u':'));
        // GCC 12: no temporary with a destructor inside a co_await expression.
        const QCoro::Task<Boost *> lookup = findPiece(*this, m_catalogue, name, setName);
        result = co_await lookup;
        if (!result)
            result = genericContaining(m_catalogue, name);
    } else {
        result = categoryOrGeneric(name);
    }
    if (!result)
        warnNotFound(asGiven, name);
    co_return result;
}

Boost *CatalogueLoader::findCategoryOrGeneric(const QString &name)
{
    Boost *result = categoryOrGeneric(name);
    if (!result)
        warnNotFound(name, name);
    return result;
}

void CatalogueLoader::warnNotFound(const QString &asGiven, const QString &name)
{
    qCWarning(catalogueLog).noquote() << u"findBoost: Not found: "_s + asGiven + u"\n\r"_s + name;
}

QCoro::Task<Boost *> CatalogueLoader::findImportedBoost(QString name)
{
    const QString asGiven = name;
    name.remove(u"Invention: "_s);
    Boost *result = nullptr;
    if (name.contains(u':')) {
        correctImportedName(name);
        const qsizetype setNameEnd = name.indexOf(u':');
        const QString setName = name.left(setNameEnd);
        const QString pieceText = name.mid(setNameEnd + 1);
        // GCC 12: no temporary with a destructor inside a co_await expression.
        const QCoro::Task<Boost *> lookup = findImportedPiece(*this, m_catalogue, name, setName, pieceText);
        result = co_await lookup;
        if (!result)
            result = genericContaining(m_catalogue, name);
    } else {
        result = exactCategoryOrGeneric(m_catalogue, name);
        if (!result)
            result = categoryOrGeneric(name);
    }
    if (!result)
        qCWarning(catalogueLog).noquote() << u"findImportedBoost: Not found: "_s + asGiven + u"\n\r"_s + name;
    co_return result;
}

Boost *CatalogueLoader::categoryOrGeneric(const QString &name)
{
    BoostNameCache &cache = m_boostNameCache;
    if (cache.groupsRevision != m_catalogue.boostGroups.revision() || cache.genericsRevision != m_catalogue.genericBoosts.revision()) {
        cache = {m_catalogue.boostGroups.revision(), m_catalogue.genericBoosts.revision(), {}};
    } else if (Boost *known = cache.boosts.value(name)) {
        return known;
    }

    Boost *result = nullptr;
    // The last category that contains the name: "Healing" is in "Accurate Healing" too.
    for (BoostGroup *group : m_catalogue.boostGroups) {
        if (group->label().contains(name))
            result = group->boost();
    }
    if (!result)
        result = genericContaining(m_catalogue, name);
    // Misses are not kept: each one is worth its line on the console.
    if (result)
        cache.boosts.insert(name, result);
    return result;
}

} // namespace zarno
