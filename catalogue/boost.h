#pragma once

#include "catalogue/effects.h"
#include "catalogue/property.h"

#include <QStringList>

namespace zarno {

/** @brief One enhancement choice: a generic enhancement, an enhancement category or a set piece. */
class Boost : public QObject
{
    Q_OBJECT
    /// Display name, e.g. "Accuracy", "Ranged Damage", "Launch: Jump".
    ZARNO_PROPERTY(QString, label, setLabel);
    /// Identifier: generic type, category value or the piece's internal name ("Crafted_Launch_A").
    ZARNO_PROPERTY(QString, value, setValue);
    /// "generic", "category", or the value of the group whose set holds the piece.
    ZARNO_PROPERTY(QString, group, setGroup);
    ZARNO_PROPERTY(QString, icon, setIcon);
    ZARNO_PROPERTY(QString, catalyzesTo, setCatalyzesTo);
    ZARNO_PROPERTY(QStringList, aspects, setAspects);

public:
    using QObject::QObject;

    /// The enhancement's strengths (and, for some pieces, effects of their own), from its power file;
    /// empty for a category, and until the file is read.
    [[nodiscard]] const PowerEffects &effects() const
    {
        return m_effects;
    }
    void setEffects(PowerEffects effects)
    {
        m_effects = std::move(effects);
    }

private:
    PowerEffects m_effects;
};

} // namespace zarno
