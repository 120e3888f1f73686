/*
 * Imports one build file and prints the resulting build line by line, followed by its set bonuses.
 * Everything is read from the session's store after the import, so the listing shows what was
 * accepted, not the raw file. Notices go to stderr and do not affect the exit code.
 */
#include "showcommand.h"

#include "buildsession.h"
#include "command.h"
#include "setbonustext.h"

#include "character/incarnates.h"

#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace zarno::cli {

namespace {

QString orEmpty(const QString &label)
{
    return label.isEmpty() ? u"(empty)"_s : label;
}

// Empty powers and slots get a placeholder so that later fields keep their place: level 4, a power
// P and two slots with only the second filled by E give "4 | P | (empty) | E".
QString positionLine(const BuildSlotEntry &position)
{
    QStringList fields{QString::number(position.level()), orEmpty(position.power()->label())};
    for (const EnhancementSlot *slot : *position.enhancementSlots())
        fields.append(orEmpty(slot->boost()->label()));
    return fields.join(u" | "_s);
}

} // namespace

int runShow(const QStringList &arguments)
{
    if (arguments.size() != 1) {
        printError(u"usage: zarno show FILE"_s);
        return ExitUsage;
    }
    BuildSession session;
    if (!session.importFile(arguments.first()))
        return ExitUsage;
    for (const QString &notice : session.report().notices)
        printError(notice);

    PlannerStore &store = session.store();
    QTextStream out(stdout);
    out << "archetype: " << store.archetypeModel()->label() << '\n';
    out << "origin: " << store.originModel()->label() << '\n';
    out << "alignment: " << store.alignmentModel()->label() << '\n';
    // The printed labels can be told apart only by position, so this order is part of the output.
    const QList<const Powerset *> selections{
        store.primaryModel(), store.secondaryModel(), store.pool1Model(), store.pool2Model(), store.pool3Model(), store.pool4Model(), store.epicModel()};
    QStringList powersets;
    for (const Powerset *selection : selections)
        powersets.append(selection->label());
    out << "powersets: " << powersets.join(u", "_s) << '\n';
    for (const BuildSlotEntry *position : *store.buildSlots())
        out << positionLine(*position) << '\n';
    for (const BuildSlotEntry *position : *store.inherentSlots())
        out << positionLine(*position) << '\n';
    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot) {
        // A slot without a choice holds the shared blankPower() object, so comparing pointers is
        // enough to skip it.
        if (const Power *power = store.build().incarnate(slot); power != blankPower())
            out << "incarnate: " << incarnateSlotNames.at(slot) << " | " << power->label() << '\n';
    }
    for (const Power *accolade : *store.accolades())
        out << "accolade: " << accolade->label() << '\n';
    printSetBonuses(out, store.setBonuses()->summary());
    return ExitSuccess;
}

} // namespace zarno::cli
