#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <array>

namespace simdjson::dom {
class object;
}

namespace zarno {

/// A figure of the archetype file that may change with the character's level.
class LevelFigure
{
public:
    LevelFigure() = default;
    /// One value per level from 1 on; a single value holds at every level.
    explicit LevelFigure(QList<double> values)
        : m_values(std::move(values))
    {
    }

    /// At character level @p level (1-based); the last value beyond the list's end, 0 for none.
    [[nodiscard]] double at(int level) const
    {
        if (m_values.isEmpty())
            return 0.0;
        return m_values.at(qBound(0, level - 1, int(m_values.size()) - 1));
    }

    friend bool operator==(const LevelFigure &, const LevelFigure &) = default;

private:
    QList<double> m_values;
};

/**
 * @brief The figures of an archetype that turn a power's effects into numbers: its named tables, its
 * base values and its caps, read once from the archetype file.
 */
struct ArchetypeTables {
    /// By lower-cased table name ("melee_buff_def"): one value per level.
    QHash<QString, LevelFigure> namedTables;

    LevelFigure baseHitPoints;
    LevelFigure hitPointsCap;
    LevelFigure baseEndurance;
    LevelFigure enduranceCap;
    /// The share of max hit points regenerated per minute at the base rate (0.25).
    LevelFigure baseRegeneration;
    LevelFigure regenerationCap;
    /// The share of max endurance recovered per minute at the base rate (1.0).
    LevelFigure baseRecovery;
    LevelFigure recoveryCap;
    LevelFigure baseToHit;
    LevelFigure toHitCap;
    LevelFigure defenseCap;
    LevelFigure resistanceCap;
    /// Strength caps: the most a figure can be multiplied by, base included (5.0 is +400%).
    LevelFigure damageStrengthCap;
    LevelFigure rechargeStrengthCap;
    LevelFigure accuracyStrengthCap;
    /// Every figure of the attribute objects whose name begins with "attrib_" by its path:
    /// "attrib_max.speed_running", "attrib_strength_max.damage_type.heal". An attribute the file
    /// leaves out (a held cap) or gives as an empty list is not there.
    QHash<QString, LevelFigure> attributes;

    /// `scale x table[level] x magnitude` needs the table's value: 0 for a table the archetype lacks.
    [[nodiscard]] double tableValue(const QString &lowerCaseName, int level) const
    {
        return namedTables.value(lowerCaseName).at(level);
    }

    /// The attribute figure at @p path at character level @p level, or @p fallback where the file names none.
    [[nodiscard]] double attribute(const QString &path, int level, double fallback = 0.0) const
    {
        const auto found = attributes.constFind(path);
        return found == attributes.cend() ? fallback : found->at(level);
    }

    friend bool operator==(const ArchetypeTables &, const ArchetypeTables &) = default;
};

/// Reads the named tables, base values and caps from a parsed archetype file, straight from its text:
/// some 250 KB of numbers a file, of which the tables take what they use.
[[nodiscard]] ArchetypeTables archetypeTablesOf(const simdjson::dom::object &archetypeFile);

} // namespace zarno
