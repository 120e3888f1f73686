// Local stand-in until the build rules land on main.
#include "build/powerassignment.h"

#include "build/build.h"

namespace zarno {

void assignPowerToBuildSlot(Power *power, BuildSlotEntry *position)
{
    if (!power || !position)
        return;
    position->setPower(power);
    power->setAssigned(true);
    position->setSelected(false);
    if (position->enhancementSlots()->isEmpty())
        position->enhancementSlots()->append(new EnhancementSlot(-1, position));
}

} // namespace zarno
