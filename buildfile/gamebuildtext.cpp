/*
 * Turns a plain build text, a header line followed by power lines with indented slot lines, into
 * an MbdBuild. readGameBuildText() finds the header, then walks the lines once: a match of
 * powerPattern() opens a power entry, slotEntryOf() fills the last entry, and closePower() cuts
 * that entry when the next power or the end is reached. A missing header gives an error and no
 * build; a power level out of range or too many slots is noted as a problem and reading goes on.
 * isGameBuildText() tells whether a text looks like this kind.
 */
#include "buildfile/gamebuildtext.h"

#include "buildfile/datachunk.h"
#include "character/enhancementslotrules.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The levels a character takes powers at.
constexpr int lowestPowerLevel = 1;
constexpr int highestPowerLevel = 50;

const QRegularExpression &headerPattern()
{
    // The name group is lazy but grows past colons until the rest fits: "A: B: Level 50 Magic
    // Class_Scrapper" gives the name "A: B".
    static const QRegularExpression pattern(uR"(^(.*?):\s*Level\s+(\d+)\s+(\S+)\s+(Class_\S+)\s*$)"_s);
    return pattern;
}

const QRegularExpression &powerPattern()
{
    static const QRegularExpression pattern(uR"(^Level\s+(-?\d+):\s+(\S+)\s+(\S+)\s+(\S+)\s*$)"_s);
    return pattern;
}

// "Crafted_Hecatomb_A (50)", "Crafted_Hecatomb_A (50+5)", "Generic_Damage": internal name, level, boosters.
const QRegularExpression &slotPattern()
{
    static const QRegularExpression pattern(uR"(^(\S+)(?:\s+\((-?\d+)(?:\+(\d))?\))?$)"_s);
    return pattern;
}

bool isRule(QStringView line)
{
    // The length test also keeps out an empty line, for which all_of() alone is true.
    return line.size() >= 3 && std::ranges::all_of(line, [](QChar c) {
        return c == u'-';
    });
}

// An "IoLevel" counts from 0; a level that is no number keeps a value the import reports as invalid.
int ioLevelOf(const QString &level)
{
    bool ok = false;
    const int read = level.toInt(&ok);
    // "50" becomes 49; digits too large for an int fail toInt() and count as unreadable too.
    return ok ? read - 1 : MbdEnhancement::unreadableIoLevel;
}

MbdSlotEntry slotEntryOf(const QString &line)
{
    MbdSlotEntry slot{MbdSlotEntry::levelNotGiven, false, std::nullopt};
    const QString text = line.trimmed();
    if (text.isEmpty() || text.compare(u"Empty", Qt::CaseInsensitive) == 0 || text.compare(u"(Empty)", Qt::CaseInsensitive) == 0)
        return slot;
    MbdEnhancement enhancement;
    const QRegularExpressionMatch match = slotPattern().match(text);
    if (!match.hasMatch()) {
        // A name with spaces, or a level that is no number: the import looks it up and reports it.
        enhancement.uid = text;
        slot.enhancement = enhancement;
        return slot;
    }
    enhancement.uid = match.captured(1);
    // After an attuned piece the game writes how many it holds, not a level: the piece scales with
    // the character.
    const bool attuned = enhancement.uid.startsWith(u"Attuned_") || enhancement.uid.startsWith(u"Superior_Attuned_");
    if (match.hasCaptured(2) && !attuned)
        enhancement.ioLevel = ioLevelOf(match.captured(2));
    if (match.hasCaptured(3)) {
        static const QStringList boosters{u"PlusOne"_s, u"PlusTwo"_s, u"PlusThree"_s, u"PlusFour"_s, u"PlusFive"_s};
        const int steps = match.captured(3).toInt();
        // "(50+5)" gives "PlusFive", at index 4; a digit outside 1 to 5 is kept as written instead
        // of being dropped.
        enhancement.relativeLevel = steps >= 1 && steps <= boosters.size() ? boosters.at(steps - 1) : match.captured(3);
    }
    slot.enhancement = enhancement;
    return slot;
}

void addProblem(GameBuildRead &read, MbdImportItem::Kind kind, const QString &name, const QString &notice)
{
    read.problems.append({{kind, name, {}}, notice});
}

// Cuts the slots of the last power to what a power holds.
void closePower(GameBuildRead &read, MbdBuild &build)
{
    // Runs before each new power and once after the last. A second run on the same entry, as
    // happens after a dropped power, changes nothing, since the entry is already cut.
    if (build.powerEntries.isEmpty())
        return;
    MbdPowerEntry &entry = build.powerEntries.last();
    if (entry.slotEntries.size() <= maximumSlotsPerPosition)
        return;
    // The message needs the full slot count, so it is made before the cut, which removes slots
    // from the end.
    addProblem(read, MbdImportItem::Kind::NoEnhancementSlot, entry.powerName,
        u"%1 has %2 slots; a power holds at most %3"_s.arg(entry.powerName).arg(entry.slotEntries.size()).arg(maximumSlotsPerPosition));
    entry.slotEntries.resize(maximumSlotsPerPosition);
}

} // namespace

bool isGameBuildText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // JSON and data chunks are turned away first, since the text around or inside them could hold
    // the words searched for below.
    if (trimmed.startsWith(u'{') || containsDataChunk(trimmed))
        return false;
    const qsizetype end = trimmed.indexOf(u'\n');
    const QString firstLine = (end < 0 ? trimmed : trimmed.first(end)).trimmed().toString();
    return headerPattern().match(firstLine).hasMatch() || trimmed.contains(u"Character Profile:");
}

GameBuildRead readGameBuildText(const QString &text)
{
    GameBuildRead read;
    QString normalised = text;
    if (normalised.startsWith(QChar(0xFEFF)))
        normalised.remove(0, 1);
    normalised.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    const QStringList lines = normalised.split(u'\n');

    qsizetype index = 0;
    while (index < lines.size() && lines.at(index).trimmed().isEmpty())
        ++index;
    // The first line that is not blank must be the header; a text of blank lines alone gets an
    // empty match and the same error.
    const QRegularExpressionMatch header = index < lines.size() ? headerPattern().match(lines.at(index).trimmed()) : QRegularExpressionMatch();
    if (!header.hasMatch()) {
        read.error = u"The build text has no header line such as \"Name: Level 50 Magic Class_Scrapper\"."_s;
        return read;
    }
    MbdBuild build;
    build.name = header.captured(1).trimmed();
    build.origin = header.captured(3);
    build.characterClass = header.captured(4);
    build.powerSets.clear();

    // Entries dropped for their level still take their slot lines with them.
    bool inDroppedPower = false;
    for (++index; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        const QString trimmed = line.trimmed();
        // Stays true once a power line is met, dropped or not, because inDroppedPower is cleared
        // only just before an entry is appended. Until then rules and unknown lines are skipped;
        // afterwards a rule or an unknown unindented line ends the profile.
        const bool profileStarted = !build.powerEntries.isEmpty() || inDroppedPower;
        // A tab and nothing after it is an empty slot; a line of spaces alone is a blank line.
        const bool slotLine = line.startsWith(u'\t') || (line.startsWith(u' ') && !trimmed.isEmpty());
        if (profileStarted && slotLine && !isRule(trimmed)) {
            if (!inDroppedPower)
                build.powerEntries.last().slotEntries.append(slotEntryOf(line));
            continue;
        }
        if (trimmed.isEmpty() || trimmed == u"Character Profile:")
            continue;
        if (isRule(trimmed)) {
            if (profileStarted)
                break;
            continue;
        }
        const QRegularExpressionMatch power = powerPattern().match(trimmed);
        if (!power.hasMatch()) {
            if (profileStarted)
                break;
            continue;
        }
        closePower(read, build);
        bool levelRead = false;
        const int level = power.captured(1).toInt(&levelRead);
        // "Level 1: A B C" gives the powerset "A.B" and the power "A.B.C".
        const QString powerset = power.captured(2) + u'.' + power.captured(3);
        const QString name = powerset + u'.' + power.captured(4);
        // Level 51 is reported and its power dropped. The message shows the captured text, since a
        // number too large for an int leaves no usable value in level.
        if (!levelRead || (level < lowestPowerLevel && level != MbdPowerEntry::grantedLevel) || level > highestPowerLevel) {
            addProblem(read, MbdImportItem::Kind::NoBuildPosition, name,
                u"Level %1 of %2 is out of range (%3 to %4)"_s.arg(power.captured(1), name).arg(lowestPowerLevel).arg(highestPowerLevel));
            inDroppedPower = true;
            continue;
        }
        // From here slot lines count again; powerSets lists each picked powerset once, in the
        // order its first power appears.
        inDroppedPower = false;
        // A granted power's powerset is none the character picked.
        if (level != MbdPowerEntry::grantedLevel && !build.powerSets.contains(powerset))
            build.powerSets.append(powerset);
        MbdPowerEntry entry;
        entry.powerName = name;
        entry.level = level;
        build.powerEntries.append(entry);
    }
    closePower(read, build);
    // A header with no power lines still gives a build, one without entries.
    read.build = std::move(build);
    return read;
}

} // namespace zarno
