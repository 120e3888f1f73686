#pragma once

#include "appstate/bonuslinemodel.h"
#include "appstate/slottedsetmodel.h"
#include "setbonuses/setbonussummary.h"

#include <QObject>

namespace zarno {

class Build;
class BuildWatcher;

/**
 * @brief The set bonuses of the build, for the views; recomputed at every change of the build.
 *
 * A change marks the bonuses stale; at the next turn of the event loop the four list models take
 * the recomputed bonuses and `changed` is announced once, so that an import filling a hundred slots
 * rebuilds the view once. `summary()` read in between is recomputed on the spot.
 *
 * `sets`: per power and set, its heading and its bonus lines; `globals`: "Power – Bonus: effects"
 * per piece with a global bonus; `pvpBonuses`: "Power – Set: Bonus: effects" for the bonuses of PvP
 * zones; `totals`: "Effect +figure" per effect. A bonus line reads "Bonus: Effect +figure, ...".
 */
class SetBonusModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zarno::SlottedSetModel *sets READ sets CONSTANT FINAL)
    Q_PROPERTY(zarno::BonusLineModel *globals READ globals CONSTANT FINAL)
    Q_PROPERTY(zarno::BonusLineModel *pvpBonuses READ pvpBonuses CONSTANT FINAL)
    Q_PROPERTY(zarno::BonusLineModel *totals READ totals CONSTANT FINAL)

public:
    explicit SetBonusModel(Build &build, QObject *parent = nullptr);

    [[nodiscard]] const SetBonusSummary &summary() const;
    [[nodiscard]] SlottedSetModel *sets() const;
    [[nodiscard]] BonusLineModel *globals() const;
    [[nodiscard]] BonusLineModel *pvpBonuses() const;
    [[nodiscard]] BonusLineModel *totals() const;

Q_SIGNALS:
    /// The list models hold the bonuses of the build as it is now.
    void changed();

private:
    void refreshModels();

    Build &m_build;
    mutable SetBonusSummary m_summary;
    BuildWatcher *m_watcher;
    SlottedSetModel *m_sets;
    BonusLineModel *m_globals;
    BonusLineModel *m_pvpBonuses;
    BonusLineModel *m_totals;
};

} // namespace zarno
