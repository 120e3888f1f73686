#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zarno {

struct BuildSheet;

/** @brief The forms a build text is shared in, beside the build file. */
enum class BuildTextForm {
    /// Forums: [b], [u], [color], [list].
    Forum,
    /// Discord and Reddit: headings, bold and lists.
    Markdown,
    /// No codes; every line under 100 characters.
    Plain,
};

/// What the build text dialog offers: "Forum (BBCode)", "Markdown", "Plain Text".
[[nodiscard]] QString buildTextFormLabel(BuildTextForm form);
/// The word `zarno export --format` takes: "bbcode", "markdown", "text".
[[nodiscard]] QString buildTextFormKey(BuildTextForm form);
/// The form of a label or a key; nothing for any other text.
[[nodiscard]] std::optional<BuildTextForm> buildTextFormNamed(const QString &labelOrKey);
/// The keys, in the order of the forms.
[[nodiscard]] QStringList buildTextFormKeys();

/// @p sheet in @p form, every line ended by a line feed.
[[nodiscard]] QString writeBuildText(BuildTextForm form, const BuildSheet &sheet);

} // namespace zarno
