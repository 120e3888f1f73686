/*
 * Joins the set bonus table with the set files. parseSetBonusTable turns the JSON into entries
 * keyed by lower-case set name and then by source; parseSetFileBonuses takes one set's entries and
 * looks up the effects of its slot-count steps and single-piece globals there. A source that is
 * not found gives a bonus without effects.
 */
#include "catalogue/setbonusparser.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// Flattens the entries of one PvP side: an entry with two names and the value 5 gives two effects
// of 5 each.
QList<SetBonusEffect> effectsOf(const QList<SetBonusTableEntry> &entries, bool pvp)
{
    QList<SetBonusEffect> effects;
    for (const SetBonusTableEntry &entry : entries) {
        if (entry.pvp != pvp)
            continue;
        for (const QString &name : entry.effects) {
            const SetBonusEffect effect{name, entry.value};
            // The table repeats some effects of one source word for word (Karma's knockback
            // protection); the game grants them once.
            if (!effects.contains(effect))
                effects.append(effect);
        }
    }
    return effects;
}

/// The number of the piece ("Piece 6" is the sixth) one of whose forms is @p key.
int pieceNumber(const QList<SetFilePiece> &pieces, const QString &key)
{
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i).keys.contains(key))
            return int(i) + 1;
    }
    // Pieces count from 1, so 0 is free to mean that no piece has the key.
    return 0;
}

} // namespace

QHash<QString, SetBonusSources> parseSetBonusTable(const QJsonDocument &table)
{
    QHash<QString, SetBonusSources> sets;
    for (const QJsonValue set : table.array()) {
        SetBonusSources sources;
        for (const QJsonValue bonus : set[u"bonuses"].toArray()) {
            // Creates the list at the first use of a source; a source that comes again adds to the
            // same list.
            QList<SetBonusTableEntry> &entries = sources[bonus[u"source"].toString()];
            for (const QJsonValue effect : bonus[u"effects"].toArray()) {
                SetBonusTableEntry entry;
                for (const QJsonValue name : effect[u"effects"].toArray())
                    entry.effects.append(name.toString());
                entry.value = effect[u"value"].toDouble();
                entry.pvp = effect[u"is_pvp"].toBool();
                entries.append(entry);
            }
        }
        // A set name that repeats replaces the earlier one, whatever its case.
        sets.insert(set[u"name"].toString().toLower(), sources);
    }
    return sets;
}

SetFileBonuses parseSetFileBonuses(const SetFileValues &setFile, const SetBonusSources &sources)
{
    SetFileBonuses result;
    for (const SetFileBonusEntry &entry : setFile.bonuses) {
        // Bonuses that a single piece grants are read from the pieces' globals below.
        if (entry.requirement.contains(u"PowerBoostsSlotted"))
            continue;
        SetBonus bonus;
        QStringList texts;
        // A power without a label is shown by its own name.
        for (const QString &power : entry.autoPowers)
            texts.append(setFile.bonusLabels.value(power, power));
        bonus.power = entry.autoPowers.join(u" + "_s);
        bonus.label = texts.join(u" / "_s);
        bonus.minBoosts = entry.minBoosts;
        bonus.maxBoosts = entry.maxBoosts;
        bonus.pvp = entry.pvp;
        // A step from 3 pieces up reads the source "3 slots"; maxBoosts plays no part in the
        // lookup.
        bonus.effects = effectsOf(sources.value(u"%1 slots"_s.arg(bonus.minBoosts)), bonus.pvp);
        result.steps.append(bonus);
    }

    for (const SetFileGlobal &global : setFile.globals) {
        SetBonus bonus;
        bonus.kind = SetBonusKind::Piece;
        bonus.power = global.power;
        bonus.label = global.label;
        bonus.minBoosts = 1;
        bonus.maxBoosts = 1;
        const int piece = pieceNumber(setFile.pieces, global.key);
        // Takes the entries not marked PvP, in line with bonus.pvp, which stays false for globals.
        bonus.effects = effectsOf(sources.value(u"Piece %1"_s.arg(piece)), false);
        result.globals.insert(global.key, bonus);
    }
    return result;
}

} // namespace zarno
