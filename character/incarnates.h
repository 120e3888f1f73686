#pragma once

#include "character/build.h"

#include <QStringView>

#include <array>

namespace zarno {

class Power;

/*
 * The incarnate slots and the accolades of a build, held beside its positions. A power belongs to
 * a slot by its full name ("Incarnate.Alpha.Musculature_Radial_Paragon" to Alpha), an accolade is
 * named "Temporary_Powers.Accolades.<Power>"; names are compared in any case. Every function accepts
 * null records and then does nothing (or answers false): no action fails towards its caller.
 */

/// The slots' names in slot order, as full power names write them.
inline constexpr std::array<QStringView, Build::incarnateSlotCount> incarnateSlotNames{
    u"Alpha", u"Judgement", u"Interface", u"Lore", u"Destiny", u"Hybrid", u"Genesis"};

/// The slot of the power named @p fullName; -1 for any other name, the hidden helper powers'
/// ("Incarnate.Alpha_Silent.Damage_Common") included.
[[nodiscard]] int incarnateSlotOfName(QStringView fullName);
/// True for the full name of an accolade.
[[nodiscard]] bool isAccoladeName(QStringView fullName);

/// Puts @p power into incarnate slot @p slot in place of what it held; refuses a power of another slot.
/// @return true when the slot holds @p power afterwards.
bool chooseIncarnate(Build &build, int slot, Power *power);
/// Empties incarnate slot @p slot.
void clearIncarnate(Build &build, int slot);
/// Adds @p power at the end of the accolades; refuses a power that is no accolade or is there already
/// (the same record or one of the same name). @return true when it was added.
bool addAccolade(Build &build, Power *power);
/// Takes @p power, or the accolade of its name, out of the accolades.
void removeAccolade(Build &build, const Power *power);
/// Empties every incarnate slot and takes every accolade out: part of emptying the build.
void clearIncarnatesAndAccolades(Build &build);

} // namespace zarno
