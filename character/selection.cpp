/*
 * Builds the origin and alignment options and one placeholder for each selection, then answers
 * lookups over them. The constructor makes this object the parent of every record it creates, so a
 * placeholder stays alive after its selection has moved on to another record. The power lookup
 * walks the selected powersets first and the given inherent ones after them.
 */
#include "character/selection.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

struct OptionRow {
    QString label;
    QString value;
    QString icon;
};

void fillOptions(RecordList<SelectOption> &list, const QList<OptionRow> &rows, QObject *parent)
{
    QList<SelectOption *> options;
    // Each option is a child of the parent; the list receives them all in one assignment.
    for (const OptionRow &row : rows)
        options.append(new SelectOption(row.label, row.value, row.icon, parent));
    list.assign(options);
}

SelectOption *findByLabel(const RecordList<SelectOption> &options, const QString &label)
{
    for (SelectOption *option : options) {
        // The comparison is case sensitive, so magic does not find Magic.
        if (option->label() == label)
            return option;
    }
    return nullptr;
}

} // namespace

Selection::Selection(QObject *parent)
    : QObject(parent)
{
    fillOptions(originOptions,
        {
            {u"Magic"_s, u"Magic"_s, u"img:/icon/other/Originicon_magic.png"_s},
            {u"Mutation"_s, u"Mutation"_s, u"img:/icon/other/Originicon_mutation.png"_s},
            {u"Natural"_s, u"Natural"_s, u"img:/icon/other/Originicon_natural.png"_s},
            {u"Science"_s, u"Science"_s, u"img:/icon/other/Originicon_science.png"_s},
            {u"Technology"_s, u"Technology"_s, u"img:/icon/other/Originicon_technology.png"_s},
        },
        this);
    fillOptions(alignmentOptions,
        {
            {u"Hero"_s, u"Hero"_s, u"img:/icon/other/Align_Status_Hero.png"_s},
            {u"Villain"_s, u"Villain"_s, u"img:/icon/other/Align_Status_Villain.png"_s},
            {u"Vigilante"_s, u"Vigilante"_s, u"img:/icon/other/Align_Status_Vigilante.png"_s},
            {u"Rogue"_s, u"Rogue"_s, u"img:/icon/other/Align_Status_Rogue.png"_s},
            {u"Resistance"_s, u"Resistance"_s, u"img:/icon/other/Align_Status_Resistance.png"_s},
            {u"Loyalist"_s, u"Loyalist"_s, u"img:/icon/other/Align_Status_Loyalist.png"_s},
        },
        this);

    const QString placeholder = placeholderIcon.toString();
    // The members are set directly, not through their setters. From here on no selection is null,
    // which powerNamed needs because it dereferences each powerset without a test.
    m_archetypeModel = new Archetype(u"Select Archetype"_s, placeholder, this);
    m_primaryModel = new Powerset(u"Select Primary Set"_s, placeholder, this);
    m_secondaryModel = new Powerset(u"Select Secondary Set"_s, placeholder, this);
    m_epicModel = new Powerset(u"Select Epic Set"_s, placeholder, this);
    // The four pools share a label but have separate records, so they can be told apart by
    // pointer.
    m_pool1Model = new Powerset(u"Select Pool Set"_s, placeholder, this);
    m_pool2Model = new Powerset(u"Select Pool Set"_s, placeholder, this);
    m_pool3Model = new Powerset(u"Select Pool Set"_s, placeholder, this);
    m_pool4Model = new Powerset(u"Select Pool Set"_s, placeholder, this);
    // The placeholder options carry an empty value and stay out of the option lists, so getOrigin
    // and getAlignment cannot return them.
    m_originModel = new SelectOption(u"Select Origin"_s, {}, placeholder, this);
    m_alignmentModel = new SelectOption(u"Select Alignment"_s, {}, placeholder, this);
}

SelectOption *Selection::getOrigin(const QString &label) const
{
    return findByLabel(originOptions, label);
}

SelectOption *Selection::getAlignment(const QString &label) const
{
    return findByLabel(alignmentOptions, label);
}

QList<Powerset *> Selection::powersets() const
{
    // powerNamed searches in this order, so changing it changes which power is found when two sets
    // hold the same name.
    return {m_primaryModel, m_secondaryModel, m_epicModel, m_pool1Model, m_pool2Model, m_pool3Model, m_pool4Model};
}

void Selection::setPool(qsizetype index, Powerset *powerset)
{
    // The index counts from 0 while the properties count from 1: index 2 sets pool3Model. An index
    // outside 0 to 3 changes nothing.
    switch (index) {
    case 0:
        setPool1Model(powerset);
        break;
    case 1:
        setPool2Model(powerset);
        break;
    case 2:
        setPool3Model(powerset);
        break;
    case 3:
        setPool4Model(powerset);
        break;
    default:
        break;
    }
}

Power *Selection::powerNamed(const QString &name, const RecordList<Powerset> &inherents) const
{
    // An empty name would otherwise match a power whose value is empty.
    if (name.isEmpty())
        return nullptr;
    QList<Powerset *> searched = powersets();
    for (Powerset *inherent : inherents)
        searched.append(inherent);
    for (const Powerset *powerset : std::as_const(searched)) {
        for (Power *power : *powerset->powers()) {
            if (power->value() == name)
                return power;
        }
    }
    return nullptr;
}

} // namespace zarno
