/*
 * Gives all callers one shared blank entry.
 */
#include "build/buildslotentry.h"

namespace zarno {

BuildSlotEntry *blankBuildSlotEntry()
{
    // Built on the first call; callers must not delete it.
    static BuildSlotEntry blank;
    return &blank;
}

} // namespace zarno
