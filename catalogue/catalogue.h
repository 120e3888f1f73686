#pragma once

#include "catalogue/archetype.h"
#include "catalogue/archetypetables.h"
#include "catalogue/boost.h"
#include "catalogue/boostgroup.h"
#include "catalogue/effects.h"
#include "catalogue/objectlistmodel.h"
#include "catalogue/powerset.h"
#include "catalogue/setbonus.h"

#include <QHash>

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

    /// The power of a loaded incarnate, incarnate helper or accolade powerset whose full name is
    /// @p fullName in any case ("incarnate.alpha_silent.damage_very_rare"); nullptr when none is.
    [[nodiscard]] Power *findPower(const QString &fullName) const
    {
        return m_powersByName.value(fullName.toLower());
    }
    /// The effects of the power of full name @p fullName in any case: a loaded one, or one that loaded
    /// powers reach through a redirect or a created entity; nullptr when none is read.
    [[nodiscard]] const PowerEffects *carriedEffects(const QString &fullName) const
    {
        const QString key = fullName.toLower();
        if (const Power *power = m_powersByName.value(key))
            return &power->effects();
        const auto found = carriedPowers.constFind(key);
        return found == carriedPowers.cend() ? nullptr : &*found;
    }
    /// Makes the powers @p powerset lists now found by findPower().
    void addToPowerIndex(const Powerset &powerset)
    {
        for (Power *power : *powerset.powers())
            m_powersByName.insert(power->value().toLower(), power);
    }

    RecordList<Archetype> archetypes{this};
    RecordList<Powerset> pools{this};
    RecordList<Powerset> inherents{this};
    /// The incarnate slots in slot order: Alpha, Judgement, Interface, Lore, Destiny, Hybrid, Genesis.
    RecordList<Powerset> incarnateSlots{this};
    /// The hidden incarnate powersets ("incarnate.alpha_silent", ...) whose powers the slot powers
    /// grant; read for their effects, never offered to the player.
    RecordList<Powerset> incarnateHelpers{this};
    /// The accolades, powers that badges grant; empty until the start-up load reads them.
    Powerset accolades{this};
    RecordList<Boost> genericBoosts{this};
    /// Hamidon, Hydra, Titan, D-Sync and Yin's enhancements: no set holds them and no generic stands for them.
    RecordList<Boost> specialBoosts{this};
    RecordList<BoostGroup> boostGroups{this};
    /// The effects and values of every set's bonuses, by set name; read with the set list.
    QHash<QString, SetBonusSources> setBonusTable;
    /// The effects of the set bonus powers that may count towards the totals, by lower-cased full
    /// name ("set_bonus.set_bonus.improved_regeneration_4"); read with the sets.
    QHash<QString, PowerEffects> setBonusEffects;
    /// The effects of the powers that loaded powers reach without a powerset of their own (redirects,
    /// created entities' powers), by lower-cased full name.
    QHash<QString, PowerEffects> carriedPowers;
    /// The entities that loaded powers create, by lower-cased name ("pets_liquidnitrogen").
    QHash<QString, CarriedEntity> carriedEntities;
    /// The tables of the entities' classes, by lower-cased class name ("minion_pets").
    QHash<QString, ArchetypeTables> classTables;
    /// The carried powers and entities named but not in the data set.
    QStringList unreadCarried;

private:
    /// The powers findPower() finds, by lower-case full name.
    QHash<QString, Power *> m_powersByName;
};

} // namespace zarno
