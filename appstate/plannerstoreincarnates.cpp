// PlannerStore, incarnates and accolades: the build's choices beside its positions.

#include "appstate/plannerstore.h"

#include "character/incarnates.h"

namespace zarno {

QList<Power *> PlannerStore::incarnates() const
{
    QList<Power *> powers;
    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot)
        powers.append(m_build.incarnate(slot));
    return powers;
}

void PlannerStore::chooseIncarnate(int slot, Power *power)
{
    ++m_build.userEdits;
    zarno::chooseIncarnate(m_build, slot, power);
}

void PlannerStore::clearIncarnate(int slot)
{
    ++m_build.userEdits;
    zarno::clearIncarnate(m_build, slot);
}

void PlannerStore::addAccolade(Power *power)
{
    ++m_build.userEdits;
    zarno::addAccolade(m_build, power);
}

void PlannerStore::removeAccolade(Power *power)
{
    ++m_build.userEdits;
    zarno::removeAccolade(m_build, power);
}

} // namespace zarno
