/*
 * Collects one line of text per broken rule and leaves the build as it is. The pass over the
 * positions notes in poolHolders, by pool index, which position lists each pool slot, and keeps
 * the slots from outside the pool in ownSlots. The pass over the pool then compares the assigned
 * flags with these notes, so it has to follow both position loops. Incarnate powers and accolades
 * are tested last and share nothing with the slots but the list of violations.
 */
#include "character/buildinvariants.h"

#include "character/build.h"
#include "character/enhancementslotrules.h"
#include "character/incarnates.h"
#include "character/powerassignment.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

QStringList buildInvariantViolations(const Build &build, SlotLimit limit)
{
    // Plain lists and linear scans: the lists are short, and tests run this check after every step of
    // thousands of random sequences, where hashing allocates far more than it saves.
    QList<const BuildSlotEntry *> poolHolders(build.enhancementSlots.size(), nullptr);
    // Parallel lists: ownSlotHolders.at(n) is the position where ownSlots.at(n) was first met. A
    // sound build has at most one own slot per position, hence the reserved size.
    QList<const EnhancementSlot *> ownSlots;
    QList<const BuildSlotEntry *> ownSlotHolders;
    ownSlots.reserve(build.buildSlots.size() + build.inherentSlots.size());
    ownSlotHolders.reserve(ownSlots.capacity());

    // Names are made only for a violation.
    const auto nameOf = [&build](const BuildSlotEntry *position) {
        const qsizetype index = build.buildSlots.indexOf(position);
        const QString kind = index >= 0 ? u"build position %1"_s.arg(index) : u"inherent position %1"_s.arg(build.inherentSlots.indexOf(position));
        return kind + u" (level %1, power \"%2\")"_s.arg(position->level()).arg(position->power() ? position->power()->value() : QString());
    };
    const auto slotName = [&](const BuildSlotEntry *position, qsizetype i) {
        return nameOf(position) + u" slot %1 (level %2)"_s.arg(i).arg(position->enhancementSlots()->at(i)->level());
    };

    QStringList violations;
    const auto checkPosition = [&](const BuildSlotEntry *position) {
        const RecordList<EnhancementSlot> &slots = *position->enhancementSlots();
        // With no slots there is no head to test, so the check of this position ends here.
        if (slots.isEmpty()) {
            if (!isEmptyPosition(position))
                violations.append(nameOf(position) + u" holds a power but has no own slot"_s);
            return;
        }
        // The own slot is in the list and so counts towards the limit.
        if (limit == SlotLimit::Checked && slots.size() > maximumSlotsPerPosition)
            violations.append(nameOf(position) + u" holds %1 slots, more than %2"_s.arg(slots.size()).arg(maximumSlotsPerPosition));
        for (qsizetype i = 0; i < slots.size(); ++i) {
            const EnhancementSlot *slot = slots.at(i);
            // -1 means outside the pool. A sound list of an own slot and pool slots 3 and 9 gives
            // -1, 3, 9.
            const qsizetype index = build.enhancementSlots.indexOf(slot);
            if (i == 0 && (index >= 0 || slot->level() != -1))
                violations.append(slotName(position, i) + u" heads the list but is not an own slot"_s);
            if (i > 0 && index < 0)
                violations.append(slotName(position, i) + u" follows the head but is not a pool slot"_s);
            // A slot from outside the pool has no entry in poolHolders, so it is compared with the
            // own slots met so far and must skip the pool tests below, where index -1 would be out
            // of range.
            if (index < 0) {
                const qsizetype earlier = ownSlots.indexOf(slot);
                if (earlier >= 0) {
                    violations.append(slotName(position, i) + u" is also the own slot of "_s + nameOf(ownSlotHolders.at(earlier)));
                } else {
                    ownSlots.append(slot);
                    ownSlotHolders.append(position);
                }
                continue;
            }
            if (!slot->assigned())
                violations.append(slotName(position, i) + u" is a pool slot in a position but not assigned"_s);
            // The first holder stays recorded, so each further listing is reported against it,
            // even one in the same position.
            if (poolHolders[index])
                violations.append(slotName(position, i) + u" also stands in "_s + nameOf(poolHolders[index]));
            else
                poolHolders[index] = position;
        }
    };
    for (const BuildSlotEntry *position : build.buildSlots)
        checkPosition(position);
    for (const BuildSlotEntry *position : build.inherentSlots)
        checkPosition(position);

    // The reverse of the assigned test above: a slot that claims to be placed but that neither
    // loop met.
    for (qsizetype i = 0; i < build.enhancementSlots.size(); ++i) {
        const EnhancementSlot *slot = build.enhancementSlots.at(i);
        if (slot->assigned() && !poolHolders[i])
            violations.append(u"pool slot %1 (level %2) is assigned but stands in no position"_s.arg(i).arg(slot->level()));
    }

    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot) {
        // An empty incarnate slot reads as the blank power, which needs no name test.
        const Power *power = build.incarnate(slot);
        if (power != blankPower() && incarnateSlotOfName(power->value()) != slot)
            violations.append(u"incarnate slot %1 holds \"%2\" of another slot"_s.arg(incarnateSlotNames.at(slot)).arg(power->value()));
    }
    QStringList accolades;
    for (const Power *accolade : build.accolades) {
        // Lower case makes spellings that differ only in case count as the same accolade.
        const QString name = accolade->value().toLower();
        if (!isAccoladeName(accolade->value()))
            violations.append(u"accolade \"%1\" is no accolade"_s.arg(accolade->value()));
        else if (accolades.contains(name))
            violations.append(u"accolade \"%1\" stands twice"_s.arg(accolade->value()));
        accolades.append(name);
    }
    return violations;
}

} // namespace zarno
