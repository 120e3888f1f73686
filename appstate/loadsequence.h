#pragma once

#include <QCoroTask>
#include <QString>

namespace zarno {

class CatalogueLoader;
class PlannerStore;

/// A progress caption: 100 × done / total rounded to a whole number, halves upwards, and "%" ("13%" for 1 of 8).
[[nodiscard]] QString progressCaption(qsizetype done, qsizetype total);

/**
 * @brief The two loads of the whole catalogue, with their progress toasts and the store's isFetching.
 *
 * A failure passed on by a loader ends the sequence where it happens: the later steps do not run, the
 * toasts stay "ongoing" as they were, isFetching stays true, and the failure goes to the awaiting caller.
 */
class LoadSequence
{
public:
    LoadSequence(PlannerStore &store, CatalogueLoader &loader);
    LoadSequence(const LoadSequence &) = delete;
    LoadSequence &operator=(const LoadSequence &) = delete;

    /// The start-up load in eight steps, as far as the store's load mode says, ending with mapBuildInherents().
    [[nodiscard]] QCoro::Task<> fetchDatabase();
    /// Completes every pool, every archetype's primary and secondary powerset and every set not yet read.
    [[nodiscard]] QCoro::Task<> fetchDatabaseAgain();
    /// Places the inherent powers into the build's inherent positions, reading the powers not loaded yet.
    [[nodiscard]] QCoro::Task<> mapBuildInherents();

private:
    PlannerStore &m_store;
    CatalogueLoader &m_loader;
};

} // namespace zarno
