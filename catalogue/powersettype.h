#pragma once

#include <QObject>

namespace zarno {
Q_NAMESPACE

/** @brief The kind of a powerset, of its powers, and of the powers a build position takes. */
enum class PowersetType {
    ANY = 0, /**< no kind; a build position of this type takes any power */
    PRIMARY = 1,
    SECONDARY = 2,
    POOL = 3,
    EPIC = 4,
    INHERIT = 5,
};
Q_ENUM_NS(PowersetType)

} // namespace zarno
