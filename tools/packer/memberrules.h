#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarno::pack {

/// The members that stay in one kind of object, each with the shape of its value.
struct MemberShape {
    /// The member's value is kept whole.
    static constexpr int wholeValue = -1;
    /// The rule for every member that the shape does not name, such as the entries of an object
    /// keyed by names ("boost_infos").
    static constexpr std::string_view everyOtherMember = "*";
    /// Member name to the index of its value's shape (applied to an object, or to each object of an
    /// array), or wholeValue.
    std::map<std::string, int, std::less<>> members;
};

/// A member-rules file (format: docs/pack-format.md): which documents are condensed, and to what.
struct MemberRules {
    QRegularExpression files;
    /// Matches nothing when the file names no exceptions.
    std::optional<QRegularExpression> except;
    std::vector<MemberShape> shapes;
    int documentShape = 0;

    [[nodiscard]] bool appliesTo(const QByteArray &key) const;
};

struct LoadedMemberRules {
    std::optional<MemberRules> rules;
    /// Empty when the rules loaded.
    QString error;
};

[[nodiscard]] LoadedMemberRules loadMemberRules(const QString &path);

} // namespace zarno::pack
