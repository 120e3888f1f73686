/*
 * Turns the player's choices and the slotted build into a BuildSheet of finished strings, so that
 * the text writers need no knowledge of the catalogue. makeBuildSheet() fills the sheet section by
 * section, dropping blank choices on the way, and leaves the wording of slots, bonuses and totals
 * to the helpers above it. Set bonuses and totals are computed afresh on each call. The sheet
 * copies what it needs and holds no pointer into the build or the catalogue.
 */
#include "buildtext/buildsheet.h"

#include "buildfile/casing.h"
#include "catalogue/archetype.h"
#include "catalogue/blankrecords.h"
#include "catalogue/boost.h"
#include "catalogue/power.h"
#include "catalogue/powerset.h"
#include "character/build.h"
#include "character/buildslotentry.h"
#include "character/enhancementslot.h"
#include "character/incarnates.h"
#include "character/powerassignment.h"
#include "character/selection.h"
#include "character/selectoption.h"
#include "setbonuses/setbonussummary.h"
#include "totals/totalscalculator.h"
#include "totals/totalsfields.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// The trailing space is part of the prefix, so a grade of None adds nothing before the level.
QString gradePrefix(EnhancementGrade grade)
{
    switch (grade) {
    case EnhancementGrade::TrainingO:
        return u"TO "_s;
    case EnhancementGrade::DualO:
        return u"DO "_s;
    case EnhancementGrade::SingleO:
        return u"SO "_s;
    case EnhancementGrade::None:
        break;
    }
    return {};
}

// Boosters and enhancements bought off level, as the game writes them after the level: "+5", "-1".
QString relativeSuffix(RelativeLevel level)
{
    // The distance from Even is the number printed, so the enumerators have to lie one apart in
    // rising order.
    const int steps = int(level) - int(RelativeLevel::Even);
    if (steps == 0)
        return {};
    return steps > 0 ? u"+%1"_s.arg(steps) : QString::number(steps);
}

// An empty result stands for an empty slot; the writers then put their own text for it. The stored
// level counts from 0: ioLevel() 49 with no grade and a relative level five above Even gives
// "(50+5)" after the label.
QString enhancementText(const EnhancementSlot &slot)
{
    const Boost *boost = slot.boost();
    if (!boost || boost->label().isEmpty())
        return {};
    return u"%1 (%2%3%4)"_s.arg(boost->label(), gradePrefix(slot.grade())).arg(slot.ioLevel() + 1).arg(relativeSuffix(slot.relativeLevel()));
}

// The position must hold a power, as power() is dereferenced unchecked. The first slot in the list
// is taken as the power's own and labelled "A"; the others show their level, so the order of the
// list matters.
SheetPower sheetPower(const BuildSlotEntry &position)
{
    SheetPower power{position.level(), position.power()->label(), {}};
    bool own = true;
    for (const EnhancementSlot *slot : *position.enhancementSlots()) {
        power.slots.append({own ? u"A"_s : QString::number(slot->level()), enhancementText(*slot)});
        own = false;
    }
    return power;
}

QString figureText(const BonusFigure &figure)
{
    return figure.effect + u' ' + formatFigure(figure);
}

QString bonusText(const ActiveBonus &bonus)
{
    QStringList effects;
    for (const BonusFigure &figure : bonus.effects)
        effects.append(figureText(figure));
    // A bonus that has no figures to show is named by its label instead.
    QString text = effects.isEmpty() ? bonus.label : effects.join(u", "_s);
    if (bonus.suppressed)
        text += u" (not counted: more than five copies)"_s;
    return text;
}

/// One line per group of the totals, each figure as the card shows it; rows that fold away on the
/// card while they are 0 are left out, and a group left with nothing too.
QList<SheetLine> totalsLines(const BuildTotals &totals)
{
    QList<SheetLine> lines;
    for (int group = 0; group < totalsGroupCount; ++group) {
        const QString title = totalsGroupTitle(TotalsGroup(group));
        QStringList figures;
        for (const TotalsField &field : totalsFields()) {
            const double value = totals.figures.value(field.key);
            if (int(field.group) != group || !field.row || (field.foldsWhenZero && value == 0.0))
                continue;
            // "Defense: Smashing 12.5%" rather than "Smashing Defense 12.5%".
            QString label = field.label;
            // The space is part of both the match and the chop: "Smashing Defense" loses 8
            // characters, while a label that is just "Defense" stays whole.
            if (label.endsWith(u' ' + title))
                label.chop(title.size() + 1);
            figures.append(label + u' ' + totalsFigureText(value, field.unit));
        }
        if (!figures.isEmpty())
            lines.append({title, figures.join(u", "_s)});
    }
    return lines;
}

// Null models and empty labels drop out of the title together with their space or brackets; with
// nothing chosen and no name, only the level remains.
QString titleOf(const Selection &selection, const QString &name)
{
    const QString archetype = selection.archetypeModel() ? toWordUpperCase(selection.archetypeModel()->label(), u" "_s, u" "_s) : QString();
    const QString origin = selection.originModel() ? selection.originModel()->label() : QString();
    const QString alignment = selection.alignmentModel() ? selection.alignmentModel()->label() : QString();
    QString title = u"Level %1"_s.arg(totalsLevel);
    for (const QString &part : {origin, archetype}) {
        if (!part.isEmpty())
            title += u' ' + part;
    }
    if (!alignment.isEmpty())
        title += u" ("_s + alignment + u')';
    return name.isEmpty() ? title : name + u": "_s + title;
}

} // namespace

BuildSheet makeBuildSheet(const Selection &selection, const Build &build, const Catalogue &catalogue, const QString &name)
{
    BuildSheet sheet;
    sheet.title = titleOf(selection, name);

    const QList<std::pair<QString, const Powerset *>> powersets{{u"Primary"_s, selection.primaryModel()}, {u"Secondary"_s, selection.secondaryModel()},
        {u"Pool"_s, selection.pool1Model()}, {u"Pool"_s, selection.pool2Model()}, {u"Pool"_s, selection.pool3Model()}, {u"Pool"_s, selection.pool4Model()},
        {u"Epic"_s, selection.epicModel()}};
    for (const auto &[label, powerset] : powersets) {
        if (powerset && !powerset->value().isEmpty())
            sheet.powersets.append({label, powerset->label()});
    }

    for (const BuildSlotEntry *position : build.buildSlots) {
        if (!isEmptyPosition(position))
            sheet.powers.append(sheetPower(*position));
    }
    // Inherent positions are judged by the power's label, so power() must not be null even for a
    // blank one.
    for (const BuildSlotEntry *position : build.inherentSlots) {
        if (!position->power()->label().isEmpty())
            sheet.inherents.append(sheetPower(*position));
    }
    for (int slot = 0; slot < Build::incarnateSlotCount; ++slot) {
        // A free slot is recognised by identity with the shared blank record, not by null, so
        // incarnate() must not give null here.
        if (const Power *power = build.incarnate(slot); power != blankPower())
            sheet.incarnates.append({incarnateSlotNames.at(slot).toString(), power->label()});
    }
    for (const Power *accolade : build.accolades)
        sheet.accolades.append(accolade->label());

    for (const SlottedSet &set : summarizeSetBonuses(build).sets) {
        SheetSetBonuses bonuses{u"%1 in %2 (%3 %4)"_s.arg(set.setLabel, set.powerLabel).arg(set.pieces).arg(set.pieces == 1 ? u"piece" : u"pieces"), {}};
        for (const ActiveBonus &bonus : set.bonuses)
            bonuses.bonuses.append(bonusText(bonus));
        // A set whose pieces turn nothing on would leave a bare heading, so it is dropped.
        if (!bonuses.bonuses.isEmpty())
            sheet.setBonuses.append(bonuses);
    }

    sheet.totals = totalsLines(computeBuildTotals(build, selection.archetypeModel(), catalogue));
    return sheet;
}

} // namespace zarno
