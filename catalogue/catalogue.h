#pragma once

#include "catalogue/archetype.h"
#include "catalogue/boost.h"
#include "catalogue/boostgroup.h"
#include "catalogue/objectlistmodel.h"
#include "catalogue/powerset.h"
#include "catalogue/setbonus.h"

namespace zarno {

/**
 * @brief The in-memory catalogue: the lists the loaders fill.
 *
 * Records are parented to the catalogue (or to the record that holds them) and live as long as it
 * does; emptying a list before a reload drops the records from the list only, so that selections and
 * build positions that still refer to them stay valid.
 */
class Catalogue : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The first archetype, in list order, whose value occurs anywhere in the lower-cased @p name
    /// ("Class_Blaster" finds blaster; "soldier" finds no arachnos_soldier); nullptr when none does.
    [[nodiscard]] Archetype *getArchetype(const QString &name) const
    {
        const QString lowered = name.toLower();
        for (Archetype *archetype : archetypes) {
            if (lowered.contains(archetype->value()))
                return archetype;
        }
        return nullptr;
    }

    RecordList<Archetype> archetypes{this};
    RecordList<Powerset> pools{this};
    RecordList<Powerset> inherents{this};
    RecordList<Boost> genericBoosts{this};
    /// Hamidon, Hydra, Titan, D-Sync and Yin's enhancements: no set holds them and no generic stands for them.
    RecordList<Boost> specialBoosts{this};
    RecordList<BoostGroup> boostGroups{this};
    /// The effects and values of every set's bonuses, by set name; read with the set list.
    QHash<QString, SetBonusSources> setBonusTable;
};

} // namespace zarno
