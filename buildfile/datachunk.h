#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace zarno {

/*
 * The data chunk players post builds in on forums and Discord: a header line
 *
 *     |MBD;<bytes>;<compressed bytes>;<encoded bytes>;BASE64;|
 *
 * then lines "|...|" of at most 67 Base64 characters. The Base64 text encodes the Brotli stream of the
 * build file's compact JSON; the header gives the length of the JSON, of the Brotli stream and of the
 * Base64 text. A post wraps it in whatever it likes (a spoiler tag, a line asking to paste it).
 */

/// What a player is told for the older hex build code ("|MxDz;...;HEX;|"), whose records number powers
/// and enhancements by a database this data does not carry.
inline constexpr QStringView hexBuildCodeMessage
    = u"This is an older hex build code that the planner cannot read. Open it where it was made and save it as a build file (.mbd).";

/// The word `zarno export --format` takes for the chunk, and the value of its file type in the build
/// text dialog.
inline constexpr QStringView dataChunkFormatKey = u"chunk";

/// The most Base64 characters a chunk line holds between its bars.
inline constexpr qsizetype dataChunkLineWidth = 67;

/// True when @p text holds a chunk header anywhere.
[[nodiscard]] bool containsDataChunk(QStringView text);
/// True when @p text holds the older hex build code's marker "MxDz;" anywhere.
[[nodiscard]] bool containsHexBuildCode(QStringView text);

/** @brief What reading a data chunk gave: the build file's JSON, or what is wrong with the chunk. */
struct DataChunkRead {
    std::optional<QByteArray> json;
    /// Names what is wrong, as a sentence a player reads; empty when the JSON was read.
    QString error;
};

/**
 * Finds the first chunk in @p text and decodes it. Each length the header gives is checked against
 * what it counts; the decompressed text is limited to maximumMbdTextSize (mbdtext.h). Whether the
 * JSON is a build is the JSON step's to say.
 */
[[nodiscard]] DataChunkRead readDataChunk(QStringView text);

/// @p mbdText (a build file's JSON) as a chunk: compacted, compressed, encoded and cut into lines,
/// each ended by a line feed. Empty only when memory runs out.
[[nodiscard]] QString writeDataChunk(const QByteArray &mbdText);

} // namespace zarno
