#include "buildfile/mbdreader.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

QString readText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    default:
        return {};
    }
}

int readInt(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        const bool whole = std::isfinite(number) && std::trunc(number) == number;
        if (whole && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return 0;
    }
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok ? number : 0;
    }
    return 0;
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
        slot.enhancement = read;
    }
    return slot;
}

MbdPowerEntry readPowerEntry(const QJsonObject &object)
{
    MbdPowerEntry entry;
    entry.powerName = readText(object.value(u"PowerName"));
    entry.level = readInt(object.value(u"Level"));
    const QJsonArray slots = object.value(u"SlotEntries").toArray();
    entry.slotEntries.reserve(slots.size());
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
