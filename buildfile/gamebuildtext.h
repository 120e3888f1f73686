#pragma once

#include "buildfile/mbdbuild.h"
#include "buildfile/mbdimport.h"

#include <QList>
#include <QString>

#include <optional>

namespace zarno {

/*
 * The game's own build file, as its /buildsave command writes it (and players paste it):
 *
 *     Chainsaw: Level 50 Magic Class_Scrapper
 *
 *     Character Profile:
 *     ------------------
 *     Level 1: Scrapper_Melee Fiery_Melee Fire_Sword
 *     <tab>Attuned_Touch_of_Death_F (1)
 *     <tab>Crafted_Touch_of_Death_A (50)
 *     ------------------
 *
 * Each power is its category, powerset and internal name with the level it was taken at (0 for a power
 * the game grants); under it one tab-indented line per slot, the own slot first: the enhancement's
 * internal name and level (for an attuned piece the count held), or nothing for an empty slot. The
 * file gives no slot's level.
 */

/** @brief What reading the game's build text comes to. */
struct GameBuildRead {
    /// The build as an MBD import reads it; nothing when the text is no game build.
    std::optional<MbdBuild> build;
    /// Why nothing was read.
    QString error;
    /// Entries the reading dropped or cut: a level out of range, more slots than a power holds.
    QList<MbdReadProblem> problems;
};

/// True for a text whose first line that is not blank is the file's header ("Name: Level 50 Origin Class_X"),
/// or that holds "Character Profile:": the form the game writes, told apart from MBD JSON by its content.
[[nodiscard]] bool isGameBuildText(QStringView text);

/**
 * Reads the game's build text: name, origin and archetype from the header; the powersets in the order
 * the powers first name them; each power at its level with its slots, every pool slot's level left to
 * the import (MbdSlotEntry::levelNotGiven). Windows and old Mac line ends read as line feeds; whatever
 * follows the profile's closing rule, or a line that is no power after the first power (the badge list
 * of a longer file), ends it.
 */
[[nodiscard]] GameBuildRead readGameBuildText(const QString &text);

} // namespace zarno
