#pragma once

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zarno {

/// A piece as its set file lists it.
struct SetFilePiece {
    /// The full name of the piece's own power, whose effects are its strengths
    /// ("Boosts.Crafted_Luck_of_the_Gambler_A.Crafted_Luck_of_the_Gambler_A").
    QString power;
    /// The lower-cased last parts of the names of every form of the piece (crafted, attuned).
    QStringList keys;
    QString label;
    QStringList aspects;
    /// The display name of the piece it catalyses into ("Launch: Jumping Speed"); empty for none.
    QString catalyzesTo;
};

/// An entry of a set file's bonus list.
struct SetFileBonusEntry {
    QStringList autoPowers;
    /// requires: the bonuses that one piece grants wherever it is slotted name it here.
    QString requirement;
    int minBoosts = 0;
    int maxBoosts = 0;
    bool pvp = false;
};

/// The bonus a piece grants wherever it is slotted.
struct SetFileGlobal {
    /// The lower-cased internal name of the piece ("crafted_luck_of_the_gambler_f").
    QString key;
    QString power;
    QString label;
};

/// What the catalogue takes from a set file, read on the worker thread.
struct SetFileValues {
    QStringList conversionGroups;
    QList<SetFilePiece> pieces;
    QList<SetFileBonusEntry> bonuses;
    /// computed.bonuses, as the set file gives it.
    QJsonArray bonusTexts;
    /// The bonus texts by bonus power, from the set's steps and its pieces' globals.
    QHash<QString, QString> bonusLabels;
    QList<SetFileGlobal> globals;
};

} // namespace zarno
