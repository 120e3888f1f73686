#pragma once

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
};

} // namespace zarno
