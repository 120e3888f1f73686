#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace zarno {

class Boost;
class BoostSet;
class PlannerStore;

/*
 * Files of the MBD format's current planner name an enhancement by its internal name ("Uid") instead of
 * its display name: set pieces as the set files name them ("Crafted_Hecatomb_A", the attuned forms
 * "Attuned_..." and "Superior_Attuned_..."), generic IOs ("Crafted_Accuracy") and origin enhancements
 * ("Magic_Accuracy"). These map such a name onto the catalogue's records.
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
 * enhancement's internal name stands for; empty for any other name (Hamidon origin enhancements
 * included: the catalogue holds no record for them).
 */
[[nodiscard]] QString genericTypeForUid(const QString &uid);

/**
 * The catalogue record that @p uid names, or nullptr. Sets that the name points at are loaded first
 * when they are not loaded yet.
 */
[[nodiscard]] QCoro::Task<Boost *> resolveBoostUid(PlannerStore &store, QString uid);

} // namespace zarno
