#pragma once

#include "setbonuses/setbonussummary.h"

#include <QObject>
#include <QVariantList>

namespace zarno {

class Build;

/**
 * @brief The set bonuses of the build, for the views; recomputed at every change of the build.
 *
 * A change marks the bonuses stale and announces `changed` once at the next turn of the event loop,
 * so that an import filling a hundred slots rebuilds the view once; whoever reads in between gets
 * them recomputed on the spot.
 *
 * `sets`: per set and power {power, set, pieces, bonuses, pvpBonuses}; `globals`: {power, piece,
 * label, effects, suppressed}; each bonus is {label, effects, suppressed}, its effects one text
 * ("Regeneration +10%, Accuracy +3%"); `totals`: {effect, figure} per effect.
 */
class SetBonusModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList sets READ sets NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList globals READ globals NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList totals READ totals NOTIFY changed FINAL)

public:
    explicit SetBonusModel(Build &build, QObject *parent = nullptr);

    [[nodiscard]] const SetBonusSummary &summary() const;
    [[nodiscard]] QVariantList sets() const;
    [[nodiscard]] QVariantList globals() const;
    [[nodiscard]] QVariantList totals() const;

Q_SIGNALS:
    void changed();

private:
    /// Follows every position and slot the build holds now; called whenever its lists change.
    void watchBuild();
    void markStale();

    Build &m_build;
    mutable SetBonusSummary m_summary;
    mutable bool m_stale = true;
    bool m_announcing = false;
    QList<QMetaObject::Connection> m_recordConnections;
};

} // namespace zarno
