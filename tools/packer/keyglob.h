#pragma once

#include <QRegularExpression>
#include <QString>

namespace zarno::pack {

/// A pattern over whole pack keys: "*" matches within one folder level, "**" across levels
/// ("a/**" is everything under a; "a/**/b.json" is a/b.json and any b.json deeper under a),
/// "?" one character of a name; any other character matches itself.
[[nodiscard]] QRegularExpression keyGlob(const QString &glob);

} // namespace zarno::pack
