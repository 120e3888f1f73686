// PlannerStore, incarnates and accolades: the build's choices beside its positions.

#include "appstate/plannerstore.h"

#include "appstate/steplabels.h"
#include "character/incarnates.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

// The position in the list is the slot number, the same one that chooseIncarnate and
// clearIncarnate take.
QList<Power *> PlannerStore::incarnates() const
{
    QList<Power *> powers;
    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot)
        powers.append(m_build.incarnate(slot));
    return powers;
}

// Same powers and order as incarnates(), with each pointer wrapped in a QVariant.
QVariantList PlannerStore::incarnateChoices() const
{
    QVariantList powers;
    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot)
        powers.append(QVariant::fromValue(m_build.incarnate(slot)));
    return powers;
}

void PlannerStore::chooseIncarnate(int slot, Power *power)
{
    // The change runs inside the document's edit, together with its label. The zarno:: prefix is
    // needed because the plain name would find this method and not the free function.
    m_document->edit(u"Choose "_s + labelOf(power), [&] {
        zarno::chooseIncarnate(m_build, slot, power);
    });
}

void PlannerStore::clearIncarnate(int slot)
{
    // The label is built before edit runs, while the slot still holds the power it names.
    m_document->edit(u"Clear "_s + labelOf(m_build.incarnate(slot)), [&] {
        zarno::clearIncarnate(m_build, slot);
    });
}

void PlannerStore::addAccolade(Power *power)
{
    m_document->edit(u"Add "_s + labelOf(power), [&] {
        zarno::addAccolade(m_build, power);
    });
}

void PlannerStore::removeAccolade(Power *power)
{
    m_document->edit(u"Remove "_s + labelOf(power), [&] {
        zarno::removeAccolade(m_build, power);
    });
}

} // namespace zarno
