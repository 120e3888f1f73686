/*
 * Keeps plain effects as running sums and stack-keyed ones as one strongest value per key, joining
 * both only when a figure is read.
 */
#include "totals/attributesums.h"

#include <cmath>

namespace zarno {

void AttributeSums::add(const QString &attrib, const QString &aspect, double value, const QString &stackKey)
{
    const Key key{attrib, aspect};
    if (stackKey.isEmpty()) {
        m_sums[key] += value;
        return;
    }
    // A new entry starts at 0; size decides and the sign stays, so -0.3 replaces 0.2.
    double &strongest = m_strongest[key][stackKey];
    if (std::abs(value) > std::abs(strongest))
        strongest = value;
}

double AttributeSums::of(const QString &attrib, const QString &aspect) const
{
    const Key key{attrib, aspect};
    double sum = m_sums.value(key);
    const auto keyed = m_strongest.constFind(key);
    if (keyed != m_strongest.cend()) {
        for (const double strongest : *keyed)
            sum += strongest;
    }
    return sum;
}

} // namespace zarno
