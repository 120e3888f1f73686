#pragma once

#include "catalogue/boost.h"
#include "catalogue/objectlistmodel.h"
#include "catalogue/property.h"
#include "catalogue/setbonus.h"

#include <QJsonArray>
#include <QStringList>

namespace zarno {

/** @brief One enhancement set; listed from the set group file, completed from its set file. */
class BoostSet : public QObject
{
    Q_OBJECT
    ZARNO_PROPERTY(bool, loaded, setLoaded, false);
    ZARNO_PROPERTY(QString, label, setLabel);
    /// The stem of the set file's name, e.g. "launch".
    ZARNO_PROPERTY(QString, value, setValue);
    ZARNO_PROPERTY(QString, icon, setIcon);
    /// The set's bonus list as the set file gives it; held, not interpreted.
    ZARNO_PROPERTY(QJsonArray, bonuses, setBonuses);
    ZARNO_PROPERTY(QStringList, conversionGroups, setConversionGroups);
    /// The pieces in file order; the set parents them.
    Q_PROPERTY(zarno::ObjectListModel *boosts READ boosts CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] RecordList<Boost> *boosts()
    {
        return &m_boosts;
    }
    [[nodiscard]] const RecordList<Boost> *boosts() const
    {
        return &m_boosts;
    }

    /// The set's bonuses by number of pieces, with their effects; filled with the pieces.
    [[nodiscard]] const QList<SetBonus> &bonusSteps() const
    {
        return m_bonusSteps;
    }
    /// The bonus that a piece grants wherever it is slotted, by the piece's lower-cased value; nullptr when none.
    [[nodiscard]] const SetBonus *globalBonus(const QString &pieceKey) const
    {
        const auto it = m_globalBonuses.constFind(pieceKey);
        return it == m_globalBonuses.cend() ? nullptr : &it.value();
    }
    void setBonusRules(QList<SetBonus> steps, QHash<QString, SetBonus> globals)
    {
        m_bonusSteps = std::move(steps);
        m_globalBonuses = std::move(globals);
    }

private:
    RecordList<Boost> m_boosts{this};
    QList<SetBonus> m_bonusSteps;
    QHash<QString, SetBonus> m_globalBonuses;
};

} // namespace zarno
