#pragma once

#include <QString>
#include <QStringList>

#include <simdjson.h>

#include <cstring>
#include <string_view>

/// The values of a parsed document as the readers take them: texts, numbers and the shared words.
namespace zarno::documenttext {

[[nodiscard]] QString toQString(std::string_view text);
/// A text value; empty for anything else.
[[nodiscard]] QString textOf(simdjson::dom::element value);
[[nodiscard]] QString textOf(simdjson::dom::object object, std::string_view key);
/// The texts of @p array, an empty text for each entry that is none.
[[nodiscard]] QStringList textsOf(simdjson::dom::array array);
[[nodiscard]] QStringList textsOf(simdjson::dom::object object, std::string_view key);
[[nodiscard]] double numberOf(simdjson::dom::element value, double fallback);
[[nodiscard]] double numberOf(simdjson::dom::object object, std::string_view key, double fallback = 0.0);
[[nodiscard]] bool booleanOf(simdjson::dom::element value);
[[nodiscard]] bool booleanOf(simdjson::dom::object object, std::string_view key);

/// The few hundred words that effect templates and power files are written in (attribs, aspects,
/// targets, tables, enhancement types, set categories), each made once per worker and shared by the
/// thousands of templates and powers that use it.
[[nodiscard]] QString wordOf(std::string_view text, bool lowerCase = false);
[[nodiscard]] QString wordOf(simdjson::dom::element value, bool lowerCase = false);
[[nodiscard]] QStringList wordsOf(simdjson::dom::element value);

/// Whether @p text is @p word. The walks over an object's members test each key against several
/// names; the standard comparison is not inlined there, and a call for each test costs more than the test.
template<std::size_t size>
bool is(std::string_view text, const char (&word)[size])
{
    return text.size() == size - 1 && std::memcmp(text.data(), word, size - 1) == 0;
}

} // namespace zarno::documenttext
