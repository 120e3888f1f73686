/*
 * Picks the text that names a power or a position in an undo step, falling back to a generic word
 * or the level without a label.
 */
#include "appstate/steplabels.h"

#include "character/buildslotentry.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QString labelOf(const Power *power)
{
    return power && !power->label().isEmpty() ? power->label() : u"Power"_s;
}

QString labelOf(const BuildSlotEntry *position)
{
    if (!position)
        return u"Position"_s;
    if (!position->power()->label().isEmpty())
        return position->power()->label();
    return u"Level %1"_s.arg(position->level());
}

} // namespace zarno
