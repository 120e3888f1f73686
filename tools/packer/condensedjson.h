#pragma once

#include "memberrules.h"

#include <QByteArray>

#include <optional>

namespace zarno::pack {

/**
 * @p minifiedJson with only the members that @p rules keep: the document's object keeps the members
 * of the document shape, and a kept member with a shape of its own passes it on to its object, or
 * to each object of its array. Members stay in their source order and their values in their source
 * text. Empty when the text does not parse or is no object.
 */
[[nodiscard]] std::optional<QByteArray> condensedJson(const QByteArray &minifiedJson, const MemberRules &rules);

} // namespace zarno::pack
