/*
 * Each function hands out one shared default object, built on its first call.
 */
#include "catalogue/blankrecords.h"

#include "catalogue/boost.h"
#include "catalogue/power.h"

namespace zarno {

Power *blankPower()
{
    static Power blank;
    return &blank;
}

Boost *blankBoost()
{
    static Boost blank;
    return &blank;
}

} // namespace zarno
