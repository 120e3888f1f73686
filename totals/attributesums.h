#pragma once

#include <QHash>
#include <QString>

#include <utility>

namespace zarno {

/**
 * @brief What the counted effects add up to for any attribute and aspect, before caps.
 *
 * Effects of one attribute and aspect that share a stack key do not add up: the game keeps the
 * strongest of them (two stealth toggles give the stealth of the better one).
 */
class AttributeSums
{
public:
    void add(const QString &attrib, const QString &aspect, double value, const QString &stackKey);

    /// The sum for @p attrib ("Held") under @p aspect ("Current").
    [[nodiscard]] double of(const QString &attrib, const QString &aspect) const;

private:
    /// Attribute and aspect: the templates share their words, so a key costs no allocation.
    using Key = std::pair<QString, QString>;

    QHash<Key, double> m_sums;
    /// By attribute and aspect, the strongest effect of each stack key.
    QHash<Key, QHash<QString, double>> m_strongest;
};

} // namespace zarno
