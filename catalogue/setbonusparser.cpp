#include "catalogue/setbonusparser.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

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

/// The bonus texts of a set file by bonus power, from the set's steps and its pieces' globals.
QHash<QString, QString> bonusLabels(const QJsonObject &computed)
{
    QHash<QString, QString> labels;
    const auto addPairs = [&labels](const QJsonArray &pairs) {
        for (const QJsonValue pair : pairs)
            labels.insert(pair[0].toString(), pair[1].toString());
    };
    for (const QJsonValue step : computed.value(u"bonuses").toArray())
        addPairs(step.toArray());
    const QJsonObject globals = computed.value(u"globals").toObject();
    for (auto it = globals.begin(); it != globals.end(); ++it)
        addPairs(it.value().toArray());
    return labels;
}

/// The number of the piece ("Piece 6" is the sixth) whose internal names include @p key.
int pieceNumber(const QJsonArray &boostLists, const QString &key)
{
    for (qsizetype i = 0; i < boostLists.size(); ++i) {
        for (const QJsonValue name : boostLists.at(i).toArray()) {
            const QString internalName = name.toString();
            if (internalName.mid(internalName.lastIndexOf(u'.') + 1).toLower() == key)
                return int(i) + 1;
        }
    }
    return 0;
}

} // namespace

QHash<QString, SetBonusSources> parseSetBonusTable(const QJsonDocument &table)
{
    QHash<QString, SetBonusSources> sets;
    for (const QJsonValue set : table.array()) {
        SetBonusSources sources;
        for (const QJsonValue bonus : set[u"bonuses"].toArray()) {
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
        sets.insert(set[u"name"].toString().toLower(), sources);
    }
    return sets;
}

SetFileBonuses parseSetFileBonuses(const QJsonObject &setFile, const SetBonusSources &sources)
{
    SetFileBonuses result;
    const QJsonObject computed = setFile.value(u"computed").toObject();
    const QHash<QString, QString> labels = bonusLabels(computed);

    for (const QJsonValue entry : setFile.value(u"bonuses").toArray()) {
        // Bonuses that a single piece grants are read from the pieces' globals below.
        if (entry[u"requires"].toString().contains(u"PowerBoostsSlotted"))
            continue;
        SetBonus bonus;
        QStringList powers;
        QStringList texts;
        for (const QJsonValue power : entry[u"auto_powers"].toArray()) {
            powers.append(power.toString());
            texts.append(labels.value(power.toString(), power.toString()));
        }
        bonus.power = powers.join(u" + "_s);
        bonus.label = texts.join(u" / "_s);
        bonus.minBoosts = entry[u"min_boosts"].toInt();
        bonus.maxBoosts = entry[u"max_boosts"].toInt();
        bonus.pvp = entry[u"is_pvp_bonus"].toBool();
        bonus.effects = effectsOf(sources.value(u"%1 slots"_s.arg(bonus.minBoosts)), bonus.pvp);
        result.steps.append(bonus);
    }

    const QJsonArray boostLists = setFile.value(u"boost_lists").toArray();
    const QJsonObject globals = computed.value(u"globals").toObject();
    for (auto it = globals.begin(); it != globals.end(); ++it) {
        const QJsonArray pair = it.value().toArray().at(0).toArray();
        SetBonus bonus;
        bonus.kind = SetBonusKind::Piece;
        bonus.power = pair.at(0).toString();
        bonus.label = pair.at(1).toString();
        bonus.minBoosts = 1;
        bonus.maxBoosts = 1;
        const int piece = pieceNumber(boostLists, it.key());
        bonus.effects = effectsOf(sources.value(u"Piece %1"_s.arg(piece)), false);
        result.globals.insert(it.key(), bonus);
    }
    return result;
}

} // namespace zarno
