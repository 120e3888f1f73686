#pragma once

#include "buildfile/mbdbuild.h"

#include <QJsonObject>

namespace zarno {

/**
 * Reads the members of an MBD root object that the import uses: "Class", "Origin", "Alignment",
 * "PowerSets" and "PowerEntries" with their "PowerName", "Level", "StatInclude" and "SlotEntries"
 * ("Level" and the enhancement's "Enhancement", "Uid", "Grade", "IoLevel" and "RelativeLevel").
 * Everything else keeps the records' defaults. "Grade" and "RelativeLevel" are kept as the file writes
 * them (the import judges them); an "IoLevel" that is no whole number reads as
 * MbdEnhancement::unreadableIoLevel; "StatInclude" that is absent or no boolean reads as nothing.
 *
 * Files come from other planners and from people, so nothing is assumed about types: an absent or
 * unusable text reads as the empty text (a number or a boolean reads as its JSON text), an absent
 * or unusable integer as 0 (a text holding a whole number reads as that number), an absent or
 * unusable list as the empty list, and a slot entry whose "Enhancement" is no object as an empty slot.
 * Unknown members are passed over at every depth.
 */
[[nodiscard]] MbdBuild readMbdBuild(const QJsonObject &root);

} // namespace zarno
