/*
 * Sorts powers into incarnate slots and accolades by their full names, and changes the build only
 * when the name fits. Choosing an incarnate compares the slot parsed from the name with the
 * requested one; adding and removing an accolade share one search by record or name.
 */
#include "character/incarnates.h"

#include "catalogue/power.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

constexpr QStringView incarnatePrefix = u"Incarnate.";
constexpr QStringView accoladePrefix = u"Temporary_Powers.Accolades.";

/// The accolade of @p power's name, or nullptr.
Power *accoladeNamed(const Build &build, const Power *power)
{
    for (Power *accolade : build.accolades) {
        if (accolade == power || accolade->value().compare(power->value(), Qt::CaseInsensitive) == 0)
            return accolade;
    }
    return nullptr;
}

} // namespace

int incarnateSlotOfName(QStringView fullName)
{
    if (!fullName.startsWith(incarnatePrefix, Qt::CaseInsensitive))
        return -1;
    const QStringView rest = fullName.mid(incarnatePrefix.size());
    const qsizetype point = rest.indexOf(u'.');
    // Rejects a missing second point (-1), an empty slot name (0) and an empty power name. For
    // Incarnate.Alpha.X the rest is Alpha.X, the point is at 5 and the slot name is Alpha, which
    // gives slot 0.
    if (point <= 0 || point == rest.size() - 1)
        return -1;
    const QStringView slotName = rest.first(point);
    const auto *found = std::find_if(incarnateSlotNames.begin(), incarnateSlotNames.end(), [slotName](QStringView name) {
        return name.compare(slotName, Qt::CaseInsensitive) == 0;
    });
    return found == incarnateSlotNames.end() ? -1 : int(found - incarnateSlotNames.begin());
}

bool isAccoladeName(QStringView fullName)
{
    return fullName.size() > accoladePrefix.size() && fullName.startsWith(accoladePrefix, Qt::CaseInsensitive);
}

bool chooseIncarnate(Build &build, int slot, Power *power)
{
    // An unknown name yields -1, so without the test for a negative slot it would match a request
    // for slot -1.
    if (!power || slot < 0 || incarnateSlotOfName(power->value()) != slot)
        return false;
    build.setIncarnate(slot, power);
    return true;
}

void clearIncarnate(Build &build, int slot)
{
    build.setIncarnate(slot, nullptr);
}

bool addAccolade(Build &build, Power *power)
{
    if (!power || !isAccoladeName(power->value()) || accoladeNamed(build, power))
        return false;
    build.accolades.append(power);
    return true;
}

void removeAccolade(Build &build, const Power *power)
{
    if (!power)
        return;
    // The held record can be another object of the same name, so the list must remove that one and
    // not the argument.
    if (const Power *held = accoladeNamed(build, power))
        build.accolades.removeOne(held);
}

void clearIncarnatesAndAccolades(Build &build)
{
    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot)
        build.setIncarnate(slot, nullptr);
    if (!build.accolades.isEmpty())
        build.accolades.clear();
}

} // namespace zarno
