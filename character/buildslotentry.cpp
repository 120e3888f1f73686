#include "character/buildslotentry.h"

namespace zarno {

BuildSlotEntry *blankBuildSlotEntry()
{
    static BuildSlotEntry blank;
    return &blank;
}

} // namespace zarno
