#pragma once

#include "catalogue/boost.h"
#include "catalogue/effects.h"
#include "catalogue/objectlistmodel.h"
#include "catalogue/powerkind.h"
#include "catalogue/powersettype.h"
#include "catalogue/property.h"

#include <QStringList>

namespace zarno {

/** @brief One power of a powerset, filled in place as its files are read. */
class Power : public QObject
{
    Q_OBJECT
    /// Set once the power file was read and every allowed name resolved.
    ZARNO_PROPERTY(bool, loaded, setLoaded, false);
    /// Available from character level `level` + 1; -1 never fits a build position.
    ZARNO_PROPERTY(int, level, setLevel, -1);
    ZARNO_PROPERTY(QString, label, setLabel);
    /// Full dotted name in the data set's mixed case, e.g. "Blaster_Ranged.Fire_Blast.Flares".
    ZARNO_PROPERTY(QString, value, setValue);
    ZARNO_PROPERTY(QString, tooltip, setTooltip);
    ZARNO_PROPERTY(QString, icon, setIcon);
    /// Help text with the game's markup ("<br>", "<color #...>").
    ZARNO_PROPERTY(QString, description, setDescription);
    /// Requirement expression held as text; `requires` is a keyword in C++, hence the getter's name.
    Q_PROPERTY(QString requires READ requirements WRITE setRequires NOTIFY requiresChanged FINAL)
    ZARNO_PROPERTY(zarno::PowersetType, powersetType, setPowersetType, PowersetType::ANY);
    /// How the power runs (its file's "type"); Click until the file is read.
    ZARNO_PROPERTY(zarno::powerkinds::PowerKind, kind, setKind, PowerKind::Click);
    ZARNO_PROPERTY(QStringList, boostsAllowed, setBoostsAllowed);
    ZARNO_PROPERTY(QStringList, allowedBoostsetCats, setAllowedBoostsetCats);
    /// True while the power stands in a build position.
    ZARNO_PROPERTY(bool, assigned, setAssigned, false);
    /// Resolved enhancements: one per boostsAllowed entry, then one per allowedBoostsetCats entry; none
    /// for the incarnate components an incarnate power admits ("Incarnate: Lore Capable").
    Q_PROPERTY(zarno::ObjectListModel *boosts READ boosts CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QString requirements() const
    {
        return m_requires;
    }
    void setRequires(const QString &requirements)
    {
        if (m_requires == requirements)
            return;
        m_requires = requirements;
        Q_EMIT requiresChanged();
    }

    /// What the power does and costs; read with its power file, empty before.
    [[nodiscard]] const PowerEffects &effects() const
    {
        return m_effects;
    }
    void setEffects(PowerEffects effects)
    {
        m_effects = std::move(effects);
    }

    [[nodiscard]] RecordList<Boost> *boosts()
    {
        return &m_boosts;
    }
    [[nodiscard]] const RecordList<Boost> *boosts() const
    {
        return &m_boosts;
    }

Q_SIGNALS:
    void requiresChanged();

private:
    QString m_requires;
    PowerEffects m_effects;
    RecordList<Boost> m_boosts{this};
};

} // namespace zarno
