#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

namespace zarno {

/*
 * The records of an MBD build file, a JSON document of the build format that players exchange.
 * Plain values: the export fills them from the build, the reader from a file's JSON. The writer
 * (mbdwriter.h) emits every member in the order declared here; the reader (mbdreader.h) fills only
 * the members the import reads.
 */

/** @brief The enhancement in one slot ("Enhancement" of a slot entry). */
struct MbdEnhancement {
    /// The internal name ("Crafted_Hecatomb_A") by which files of the format's current planner name the
    /// enhancement, often instead of its display name; written first, and only when the record has one.
    QString uid;
    /// Display name of the enhancement: a set piece's full name, a generic's or a category's name.
    QString enhancement;
    /// "None", or an origin enhancement's grade: "TrainingO", "DualO", "SingleO".
    QString grade = QStringLiteral("None");
    /// Counted from 0: 49 is a level-50 enhancement.
    int ioLevel = 49;
    /// "Even", or the boosters ("PlusOne" to "PlusFive"), or below level ("MinusOne" to "MinusThree").
    QString relativeLevel = QStringLiteral("Even");
    bool obtained = false;

    /// What the reader gives an "IoLevel" that is no whole number: outside every level, so the import notes it.
    static constexpr int unreadableIoLevel = std::numeric_limits<int>::min();

    bool operator==(const MbdEnhancement &) const = default;
};

/** @brief One enhancement slot of a power entry. */
struct MbdSlotEntry {
    /// What a file that gives no slot levels (the game's own build file) reads: the import gives the
    /// slot the first free one its position may hold.
    static constexpr int levelNotGiven = std::numeric_limits<int>::min();

    /// The slot's level; for the position's own slot the position's level.
    int level = 0;
    bool isInherent = false;
    /// Nothing for an empty slot (written as null).
    std::optional<MbdEnhancement> enhancement;

    bool operator==(const MbdSlotEntry &) const = default;
};

/** @brief One build or inherent position. */
struct MbdPowerEntry {
    /// The level the game's build text gives a power it grants (an inherent, a power that comes with
    /// another): no build position holds one.
    static constexpr int grantedLevel = 0;

    /// The power's full dotted name, "Blaster_Ranged.Fire_Blast.Flares"; empty for an empty position.
    QString powerName;
    int level = 0;
    /// Whether the power counts for totals; nothing where the file does not say ("StatInclude" absent,
    /// the game's build text): the import then takes includedInTotalsByDefault() (totalsinclusion.h),
    /// and the writer leaves the member out.
    std::optional<bool> statInclude;
    bool procInclude = false;
    int variableValue = 0;
    int inherentSlotsUsed = 0;
    /// Own slot first, then the pool slots in the position's order. ("SubPowerEntries" is always [].)
    QList<MbdSlotEntry> slotEntries;

    bool operator==(const MbdPowerEntry &) const = default;
};

/** @brief Which program wrote the file; always the values below. */
struct MbdBuiltWith {
    QString app = QStringLiteral("Zarno Planner 1.0.00");
    QString version = QStringLiteral("3.5.5.10");
    QString database = QStringLiteral("Homecoming");
    QString databaseVersion = QStringLiteral("2023.5.544");

    bool operator==(const MbdBuiltWith &) const = default;
};

/** @brief The root object of an MBD build file. */
struct MbdBuild {
    MbdBuiltWith builtWith;
    /// "Class_" + the archetype's label in word case, "Class_Arachnos_Soldier".
    QString characterClass;
    QString origin = QStringLiteral("Natural");
    QString alignment = QStringLiteral("Hero");
    QString name;
    QString comment;
    /// Primary, secondary, an empty text, pools 1 to 4, epic: "Blaster_Ranged.Fire_Blast".
    QStringList powerSets;
    int lastPower = 25;
    /// The build positions in order, then the inherent positions in order.
    QList<MbdPowerEntry> powerEntries;

    bool operator==(const MbdBuild &) const = default;
};

} // namespace zarno
