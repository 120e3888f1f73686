#pragma once

#include "catalogue/boost.h"
#include "catalogue/boostset.h"
#include "catalogue/objectlistmodel.h"
#include "catalogue/property.h"

namespace zarno {

/** @brief One enhancement category with its sets. */
class BoostGroup : public QObject
{
    Q_OBJECT
    /// Latch behind `loaded`: set when every member is loaded, by the powerset or group itself.
    ZARNO_PROPERTY(bool, loadedN, setLoadedN, false);
    ZARNO_PROPERTY(QString, label, setLabel);
    /// The label with every blank turned into "_".
    ZARNO_PROPERTY(QString, value, setValue);
    ZARNO_PROPERTY(QString, icon, setIcon);
    /// The category itself as an enhancement choice; the group owns it.
    Q_PROPERTY(zarno::Boost *boost READ boost CONSTANT FINAL)
    Q_PROPERTY(zarno::ObjectListModel *boostSets READ boostSets CONSTANT FINAL)
    /// True once every set is loaded; stays true from then on. A group without sets is never loaded.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)

public:
    explicit BoostGroup(QObject *parent = nullptr);

    [[nodiscard]] Boost *boost() const
    {
        return m_boost;
    }
    [[nodiscard]] RecordList<BoostSet> *boostSets()
    {
        return &m_boostSets;
    }
    [[nodiscard]] const RecordList<BoostSet> *boostSets() const
    {
        return &m_boostSets;
    }

    [[nodiscard]] bool loaded() const
    {
        return m_loadedN;
    }
    /// True when the group holds a loaded set whose value is @p name.
    Q_INVOKABLE [[nodiscard]] bool isLoaded(const QString &name) const;

Q_SIGNALS:
    void loadedChanged();

private:
    /// Sets the latch once the members are all loaded; runs whenever they change.
    void latchLoaded();

    Boost *m_boost;
    RecordList<BoostSet> m_boostSets{this};
};

} // namespace zarno
