#pragma once

#include "character/levelstep.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QList>
#include <QStringList>

namespace zarno {

class Build;
class DataSource;

/** @brief The leveling table as the program holds it. */
struct LevelingTable {
    QList<LevelStep> levels;
    QStringList inherents;
};

[[nodiscard]] LevelingTable parseLevelingTable(const QJsonDocument &document);

/**
 * Lays out the empty build: a position per power a level grants (the k-th of a level granting two or
 * more gets the type numbered k), a pool slot per slot it grants, and a disabled inherent position per
 * inherent power name, holding a new power that carries only that name.
 */
void buildEmptyBuild(Build &build, const QList<LevelStep> &levels, const QStringList &inherents);

/// Reads the leveling table and lays out the empty build; a failed read leaves the build as it was.
[[nodiscard]] QCoro::Task<> fetchBuildLevels(Build &build, DataSource &source);

} // namespace zarno
