#pragma once

#include "catalogue/archetype.h"
#include "catalogue/objectlistmodel.h"
#include "catalogue/powerset.h"
#include "catalogue/property.h"
#include "character/selectoption.h"

namespace zarno {

/**
 * @brief The character's ten selections (archetype, the seven powersets, origin, alignment) and the
 * fixed options origin and alignment are chosen from.
 *
 * Each selection starts as a placeholder record of its own, labelled "Select ..." with the placeholder
 * picture, and afterwards points at a catalogue record or an option; selections never own what they
 * point at.
 */
class Selection : public QObject
{
    Q_OBJECT
    ZARNO_PROPERTY(zarno::Archetype *, archetypeModel, setArchetypeModel, nullptr);
    ZARNO_PROPERTY(zarno::Powerset *, primaryModel, setPrimaryModel, nullptr);
    ZARNO_PROPERTY(zarno::Powerset *, secondaryModel, setSecondaryModel, nullptr);
    ZARNO_PROPERTY(zarno::Powerset *, epicModel, setEpicModel, nullptr);
    ZARNO_PROPERTY(zarno::Powerset *, pool1Model, setPool1Model, nullptr);
    ZARNO_PROPERTY(zarno::Powerset *, pool2Model, setPool2Model, nullptr);
    ZARNO_PROPERTY(zarno::Powerset *, pool3Model, setPool3Model, nullptr);
    ZARNO_PROPERTY(zarno::Powerset *, pool4Model, setPool4Model, nullptr);
    ZARNO_PROPERTY(zarno::SelectOption *, originModel, setOriginModel, nullptr);
    ZARNO_PROPERTY(zarno::SelectOption *, alignmentModel, setAlignmentModel, nullptr);

public:
    /// The placeholder picture of every selection that holds no choice yet.
    static constexpr QStringView placeholderIcon = u"img:/icon/other/1332516744.svg";

    explicit Selection(QObject *parent = nullptr);

    /// The origin option labelled exactly @p label, or nullptr.
    [[nodiscard]] SelectOption *getOrigin(const QString &label) const;
    /// The alignment option labelled exactly @p label, or nullptr.
    [[nodiscard]] SelectOption *getAlignment(const QString &label) const;
    /// Primary, secondary, epic, then the four pools.
    [[nodiscard]] QList<Powerset *> powersets() const;
    /// Sets pool selection @p index (0 to 3).
    void setPool(qsizetype index, Powerset *powerset);
    /// The power named @p name among the selected powersets, then @p inherents; nullptr when none is.
    [[nodiscard]] Power *powerNamed(const QString &name, const RecordList<Powerset> &inherents) const;

    RecordList<SelectOption> originOptions{this};
    RecordList<SelectOption> alignmentOptions{this};
};

} // namespace zarno
