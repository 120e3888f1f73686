#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace zarno {

/*
 * The two steps by which text reaches the import: the text step for text pasted into the build text
 * dialog, the JSON step for that text and for the text of a file (mbdfile.h). Neither changes
 * anything; the import runs with what they accept.
 */

/// Largest MBD text the JSON step parses, pasted or read from a file. Real build files are some 50 KB;
/// a text many times that size is no build, and parsing it whole would hold up the window.
inline constexpr qsizetype maximumMbdTextSize = qsizetype(4) * 1024 * 1024;

/** @brief What the text step makes of pasted text. */
struct MbdTextStep {
    enum Kind {
        Ignored, /**< neither marker: nothing is loaded */
        Mxd, /**< build data of the older MXD form: nothing is loaded */
        Json, /**< goes on to the JSON step */
    };
    Kind kind = Ignored;
    /// For Mxd, the data from the first "MxDz;" on with everything but letters, digits and ";" deleted;
    /// for Json, the trimmed text.
    QString text;
};

/// Trims @p text; "MxDz;" marks MXD data (even beside "BuiltWith"), "BuiltWith" or a data chunk
/// (datachunk.h) marks MBD text.
[[nodiscard]] MbdTextStep mbdTextStep(const QString &text);

/** @brief What the JSON step makes of a text. */
struct MbdJsonStep {
    /// The root object, when the text is a JSON object with at least one member.
    std::optional<QJsonObject> build;
    /// Why nothing is loaded, for the debug console; empty when a build was found.
    QString error;
};

/**
 * Parses @p utf8 (a leading byte order mark is passed over). A text that is no JSON object but holds
 * a data chunk is read from the chunk (datachunk.h), one that holds the older hex build code is
 * refused with hexBuildCodeMessage. Texts above maximumMbdTextSize are refused unparsed; nesting
 * deeper than the JSON reader allows fails the parse.
 */
[[nodiscard]] MbdJsonStep mbdJsonStep(const QByteArray &utf8);

} // namespace zarno
