// CatalogueLoader, the lookup of an enhancement by name: a set piece, a category or a generic enhancement.

#include "catalogue/catalogueloader.h"

#include "catalogue/boostgroup.h"
#include "catalogue/catalogue.h"
#include "catalogue/logging.h"

#include <QRegularExpression>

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

/// The loose match of import mode: every "/"-separated word of @p pieceText, reduced, occurs in the
/// piece's label or catalyst name with all whitespace taken out; the order of the words does not matter.
bool passesWordTest(const QString &pieceText, const Boost *piece)
{
    const QString compactLabel = withoutWhitespace(piece->label());
    const QString compactCatalyst = withoutWhitespace(piece->catalyzesTo());
    const QStringList words = withoutWhitespace(pieceText).split(u'/');
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        const QString reduced = reducedWord(word);
        return compactLabel.contains(reduced) || compactCatalyst.contains(reduced);
    });
}

/// Names from other planners that say the same thing in other words.
void correctImportedName(QString &name)
{
    replaceFirst(name, u"Convalesence", u"Convalescence"_s);
    replaceFirst(name, u"Accuracy +6%", u"+ToHit"_s);
    replaceFirst(name, u"TP Protection +3% Def (All)", u"Teleportation Protection, +Def(All)"_s);
}

} // namespace

QCoro::Task<Boost *> CatalogueLoader::getBoost(QString name, bool importMode)
{
    const QString asGiven = name;
    name.remove(u"Invention: "_s);
    Boost *result = nullptr;

    if (name.contains(u':')) {
        if (importMode)
            correctImportedName(name);
        const qsizetype setNameEnd = name.indexOf(u':');
        const QString setName = name.left(setNameEnd);
        const QString pieceText = name.mid(setNameEnd + 1);
        const QList<BoostGroup *> groups = m_catalogue.boostGroups.toList();
        for (BoostGroup *group : groups) {
            const QList<BoostSet *> sets = group->boostSets()->toList();
            const auto set = std::find_if(sets.cbegin(), sets.cend(), [&](const BoostSet *candidate) {
                return candidate->label().contains(setName);
            });
            if (set == sets.cend())
                continue;
            if (!(*set)->loaded()) {
                const QString groupValue = group->value();
                co_await fetchBoostset(*set, groupValue);
            }
            for (Boost *piece : *(*set)->boosts()) {
                if (piece->label().contains(name) || piece->catalyzesTo().contains(name) || (importMode && passesWordTest(pieceText, piece))) {
                    result = piece;
                    break;
                }
            }
            if (result)
                break;
        }
    } else {
        // The last category that contains the name: "Healing" is in "Accurate Healing" too.
        for (BoostGroup *group : m_catalogue.boostGroups) {
            if (group->label().contains(name))
                result = group->boost();
        }
    }

    if (!result) {
        for (Boost *generic : m_catalogue.genericBoosts) {
            if (generic->value().contains(name) || generic->label().contains(name)) {
                result = generic;
                break;
            }
        }
    }
    if (!result)
        qCWarning(catalogueLog).noquote() << u"getBoost: Not found: "_s + asGiven + u"\n\r"_s + name;
    co_return result;
}

} // namespace zarno
