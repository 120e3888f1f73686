#pragma once

#include <QString>
#include <QStringList>

namespace zarno {

struct BuildSheet;

/// @p text as it is: for forms without markup to escape or to add.
[[nodiscard]] QString asWritten(const QString &text);

/**
 * @brief How one text form writes the parts of a build sheet.
 *
 * writeSheet() walks the sheet in its order; a form says only how each part is written. What a
 * form leaves at its default is written as it is.
 */
struct SheetStyle {
    /// Appends the lines of the sheet's title.
    void (*title)(QStringList &lines, const QString &title);
    /// Appends a section's heading; the blank line before it is the walk's.
    void (*heading)(QStringList &lines, const QString &text);
    /// Appends an entry of a list: a section's entry at @p depth 0, a power's slot or a set's bonus at 1.
    void (*item)(QStringList &lines, int depth, const QString &text);
    /// Appends the line of a power or a set, above the list of its slots or bonuses.
    void (*groupLine)(QStringList &lines, const QString &text);
    /// Text from the build, made safe from the form's markup.
    QString (*escaped)(const QString &text) = asWritten;
    /// Text in bold: labels and set headings.
    QString (*strong)(const QString &text) = asWritten;
    /// The level a power was taken at, "Level 12:".
    QString (*levelMark)(const QString &text) = asWritten;
    /// What an empty slot says.
    QString emptySlot;
    /// The lines around a list, for forms that mark where one starts and ends.
    QString listStart = {};
    QString listEnd = {};
};

/// @p sheet in @p style, every line ended by a line feed.
[[nodiscard]] QString writeSheet(const BuildSheet &sheet, const SheetStyle &style);

} // namespace zarno
