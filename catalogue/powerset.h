#pragma once

#include "catalogue/objectlistmodel.h"
#include "catalogue/power.h"
#include "catalogue/powersettype.h"
#include "catalogue/property.h"

namespace zarno {

/** @brief One powerset: listed from its category index, its powers added from its powerset index. */
class Powerset : public QObject
{
    Q_OBJECT
    /// Latch behind `loaded`: set when every member is loaded, by the powerset or group itself.
    ZARNO_PROPERTY(bool, loadedN, setLoadedN, false);
    ZARNO_PROPERTY(QString, label, setLabel);
    /// Lower-case "category.powerset", e.g. "blaster_ranged.fire_blast".
    ZARNO_PROPERTY(QString, value, setValue);
    ZARNO_PROPERTY(QString, description, setDescription);
    ZARNO_PROPERTY(QString, icon, setIcon);
    ZARNO_PROPERTY(QString, powersetFolder, setPowersetFolder);
    ZARNO_PROPERTY(QString, powerFolder, setPowerFolder);
    ZARNO_PROPERTY(zarno::PowersetType, powersetType, setPowersetType, PowersetType::ANY);
    /// Its powers in powerset index order; the powerset parents them.
    Q_PROPERTY(zarno::ObjectListModel *powers READ powers CONSTANT FINAL)
    /// True once every power is loaded; stays true from then on. A powerset without powers is never loaded.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)

public:
    explicit Powerset(QObject *parent = nullptr);
    Powerset(const QString &label, const QString &icon, QObject *parent = nullptr);

    [[nodiscard]] RecordList<Power> *powers()
    {
        return &m_powers;
    }
    [[nodiscard]] const RecordList<Power> *powers() const
    {
        return &m_powers;
    }

    [[nodiscard]] bool loaded() const
    {
        return m_loadedN;
    }

Q_SIGNALS:
    void loadedChanged();

private:
    /// Sets the latch once the members are all loaded; runs whenever they change.
    void latchLoaded();

    RecordList<Power> m_powers{this};
};

} // namespace zarno
