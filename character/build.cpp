#include "character/build.h"

namespace zarno {

Build::Build(QObject *parent)
    : QObject(parent)
{
    // The rules only add, remove and clear (a list with members): each changes the count.
    connect(&accolades, &ObjectListModel::countChanged, this, &Build::accoladesChanged);
}

Power *Build::incarnate(int slot) const
{
    if (slot < 0 || slot >= incarnateSlotCount || !m_incarnates.at(slot))
        return blankPower();
    return m_incarnates.at(slot);
}

void Build::setIncarnate(int slot, Power *power)
{
    if (slot < 0 || slot >= incarnateSlotCount || m_incarnates.at(slot) == power)
        return;
    m_incarnates.at(slot) = power;
    Q_EMIT incarnatesChanged();
}

} // namespace zarno
