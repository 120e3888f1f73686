#pragma once

#include "catalogue/archetypetables.h"
#include "catalogue/objectlistmodel.h"
#include "catalogue/powerset.h"
#include "catalogue/property.h"

namespace zarno {

/** @brief One playable archetype with its primary, secondary and epic powersets. */
class Archetype : public QObject
{
    Q_OBJECT
    ZARNO_PROPERTY(QString, label, setLabel);
    /// As the archetype list file gives it, e.g. "arachnos_soldier".
    ZARNO_PROPERTY(QString, value, setValue);
    ZARNO_PROPERTY(QString, icon, setIcon);
    /// Primary power category as the archetype file gives it, e.g. "Blaster_RANGED".
    ZARNO_PROPERTY(QString, primary, setPrimary);
    ZARNO_PROPERTY(QString, secondary, setSecondary);
    ZARNO_PROPERTY(QString, description, setDescription);
    ZARNO_PROPERTY(QString, brief, setBrief);
    ZARNO_PROPERTY(bool, rounded, setRounded, true);
    /// Sorted by label; the archetype parents them.
    Q_PROPERTY(zarno::ObjectListModel *primaryPowersets READ primaryPowersets CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *secondaryPowersets READ secondaryPowersets CONSTANT FINAL)
    /// Sorted by label; shared with other archetypes, owned by the catalogue.
    Q_PROPERTY(zarno::ObjectListModel *epicPowersets READ epicPowersets CONSTANT FINAL)

public:
    explicit Archetype(QObject *parent = nullptr);
    Archetype(const QString &label, const QString &icon, QObject *parent = nullptr);

    /// The named tables, base values and caps that turn effects into numbers; read with the archetype file.
    [[nodiscard]] const ArchetypeTables &tables() const
    {
        return m_tables;
    }
    void setTables(ArchetypeTables tables)
    {
        m_tables = std::move(tables);
    }

    [[nodiscard]] RecordList<Powerset> *primaryPowersets()
    {
        return &m_primaryPowersets;
    }
    [[nodiscard]] RecordList<Powerset> *secondaryPowersets()
    {
        return &m_secondaryPowersets;
    }
    [[nodiscard]] RecordList<Powerset> *epicPowersets()
    {
        return &m_epicPowersets;
    }

private:
    ArchetypeTables m_tables;
    RecordList<Powerset> m_primaryPowersets{this};
    RecordList<Powerset> m_secondaryPowersets{this};
    RecordList<Powerset> m_epicPowersets{this};
};

} // namespace zarno
