#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace zarno {

class Boost;
class BoostSet;
class Catalogue;
class CatalogueLoader;

/*
 * How the import resolves enhancement names that the lookup by name (findImportedBoost) leaves unresolved.
 *
 * Files of the MBD format's current planner name an enhancement by its internal name ("Uid") instead of
 * its display name: set pieces as the set files name them ("Crafted_Hecatomb_A", the attuned forms
 * "Attuned_..." and "Superior_Attuned_..."), generic IOs ("Crafted_Accuracy") and origin enhancements
 * ("Magic_Accuracy").
 *
 * And the data set names many pieces unlike their sets: the pieces of "Hecatomb" are called "Superior
 * Hecatomb: ...", those of "Superior Scrapper's Strike" "Attuned Superior Scrapper's Strike: ...". The
 * lookup by name finds a piece through its set's name, so it misses these, and the planner's own export
 * would not read back; an exact piece name is therefore looked up as such.
 */

/**
 * The piece values that @p uid may stand for, best first: the name itself (a piece's value is the first
 * internal name of its set file entry), then for an attuned form the crafted form that heads the same entry.
 */
[[nodiscard]] QStringList pieceValuesForUid(const QString &uid);

/// True when @p set is one whose pieces @p uid may name, judged by the names alone.
[[nodiscard]] bool uidMayNameSet(const QString &uid, const BoostSet &set);

/**
 * The type of the generic enhancement ("Enhance Accuracy") that a generic IO, training, or origin
 * enhancement's internal name stands for; empty for any other name (the special enhancements, such as
 * "Hamidon_DeBuff_Accuracy", included: they are records of their own).
 */
[[nodiscard]] QString genericTypeForUid(const QString &uid);

/**
 * The internal name that files give @p boost: a set piece's value, "Crafted_" and the aspect for a
 * generic enhancement, the type itself for an origin type ("Science_Boost"); empty for a category record.
 */
[[nodiscard]] QString uidOfBoost(const Boost &boost);

/**
 * The special enhancement (Hamidon, Hydra, Titan, D-Sync, Yin's) that @p name names: its display name
 * ("Membrane Exposure (Rech/ToHit/Def)") or that name without its aspects in parentheses, as files
 * write it ("Membrane Exposure"); nullptr when none does.
 */
[[nodiscard]] Boost *specialBoostNamed(const Catalogue &catalogue, const QString &name);

/**
 * The catalogue record that @p uid names, or nullptr. Sets that the name points at are loaded first
 * when they are not loaded yet.
 */
[[nodiscard]] QCoro::Task<Boost *> resolveBoostUid(const Catalogue &catalogue, CatalogueLoader &loader, QString uid);

/// The set names that a piece's full name may carry for its set: "Attuned Superior Scrapper's Strike: ..."
/// gives "Attuned Superior Scrapper's Strike", "Superior Scrapper's Strike" and "Scrapper's Strike".
[[nodiscard]] QStringList setNamesOfPiece(const QString &name);

/**
 * The set piece whose label, or whose catalyst's name, is exactly @p name, or nullptr. Sets whose label
 * is one of setNamesOfPiece() are loaded first when they are not loaded yet; then every loaded set is
 * searched.
 */
[[nodiscard]] QCoro::Task<Boost *> findPieceByName(const Catalogue &catalogue, CatalogueLoader &loader, QString name);

} // namespace zarno
