/*
 * Turns a parsed JSON object into an MbdBuild in one pass from the top down: readMbdBuild() takes
 * the texts of the build and hands its power entries to readPowerEntry(), which hands their slots
 * to readSlotEntry(). Nothing here fails or reports; a value of the wrong type falls back to an
 * empty or default one, so the caller has to judge what the records hold.
 */
#include "buildfile/mbdreader.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

QString readText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // The shortest form that reads back as the same double, so 50 becomes "50" and 0.1 becomes
        // "0.1" without rounding noise.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    default:
        return {};
    }
}

// Nothing means unreadable, which keeps that case apart from a genuine 0; readInt() gives up the
// distinction.
std::optional<int> readWholeNumber(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        const bool whole = std::isfinite(number) && std::trunc(number) == number;
        // The range is tested before the cast because converting a double that int cannot hold is
        // undefined: 50.0 gives 50, while 50.5 and 3e9 give nothing.
        if (whole && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok ? std::optional<int>(number) : std::nullopt;
    }
    return std::nullopt;
}

int readInt(const QJsonValue &value)
{
    return readWholeNumber(value).value_or(0);
}

MbdSlotEntry readSlotEntry(const QJsonObject &object)
{
    MbdSlotEntry slot;
    slot.level = readInt(object.value(u"Level"));
    const QJsonValue enhancement = object.value(u"Enhancement");
    if (enhancement.isObject()) {
        const QJsonObject fields = enhancement.toObject();
        MbdEnhancement read;
        read.enhancement = readText(fields.value(u"Enhancement"));
        read.uid = readText(fields.value(u"Uid"));
        // Absent members keep the defaults; present ones are kept as written, for the import to judge.
        if (fields.contains(u"Grade"))
            read.grade = readText(fields.value(u"Grade"));
        if (fields.contains(u"RelativeLevel"))
            read.relativeLevel = readText(fields.value(u"RelativeLevel"));
        // Calls readWholeNumber() directly, so that "abc" yields the marker and not the 0 of
        // readInt().
        if (fields.contains(u"IoLevel"))
            read.ioLevel = readWholeNumber(fields.value(u"IoLevel")).value_or(MbdEnhancement::unreadableIoLevel);
        slot.enhancement = read;
    }
    return slot;
}

MbdPowerEntry readPowerEntry(const QJsonObject &object)
{
    MbdPowerEntry entry;
    entry.powerName = readText(object.value(u"PowerName"));
    entry.level = readInt(object.value(u"Level"));
    if (const QJsonValue statInclude = object.value(u"StatInclude"); statInclude.isBool())
        entry.statInclude = statInclude.toBool();
    const QJsonArray slots = object.value(u"SlotEntries").toArray();
    entry.slotEntries.reserve(slots.size());
    // An element that is no object converts to an empty one and still appends a slot, at level 0
    // and without enhancement, so the list keeps the file's count and order.
    for (const QJsonValueConstRef slot : slots)
        entry.slotEntries.append(readSlotEntry(slot.toObject()));
    return entry;
}

} // namespace

MbdBuild readMbdBuild(const QJsonObject &root)
{
    MbdBuild build;
    build.characterClass = readText(root.value(u"Class"));
    build.origin = readText(root.value(u"Origin"));
    build.alignment = readText(root.value(u"Alignment"));

    const QJsonArray powerSets = root.value(u"PowerSets").toArray();
    for (const QJsonValueConstRef powerSet : powerSets)
        build.powerSets.append(readText(powerSet));

    const QJsonArray entries = root.value(u"PowerEntries").toArray();
    build.powerEntries.reserve(entries.size());
    for (const QJsonValueConstRef entry : entries)
        build.powerEntries.append(readPowerEntry(entry.toObject()));
    return build;
}

} // namespace zarno
