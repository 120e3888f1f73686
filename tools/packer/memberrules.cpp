/*
 * Reads a JSON rules file into MemberRules and tells whether those rules apply to a key. Loading
 * checks as it goes and returns at the first fault, with the file's path in the message, so a
 * caller gets complete rules or an error, never a partial set. Shapes name each other in the file
 * but are linked by index in memory, which works because the list of names and the vector of
 * shapes are filled in the same order.
 */
#include "memberrules.h"

#include "keyglob.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace zarno::pack {

namespace {

// The condensed text writes kept names as they stand, so they must need no escape in JSON.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && std::ranges::none_of(name, [](QChar c) {
        return c == u'"' || c == u'\\' || c.unicode() < 0x20;
    });
}

LoadedMemberRules failure(const QString &path, const QString &why)
{
    return {std::nullopt, u"%1: %2"_s.arg(path, why)};
}

} // namespace

// The exception wins when both patterns match.
bool MemberRules::appliesTo(const QByteArray &key) const
{
    const QString text = QString::fromUtf8(key);
    return files.match(text).hasMatch() && !(except && except->match(text).hasMatch());
}

LoadedMemberRules loadMemberRules(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failure(path, file.errorString());
    }
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &parseError).object();
    // A failed parse yields an empty object, so this check comes first to report the real cause. A
    // root that is an array also ends up empty and fails at "files".
    if (parseError.error != QJsonParseError::NoError) {
        return failure(path, parseError.errorString());
    }

    MemberRules rules;
    if (!root.value(u"files"_s).isString()) {
        return failure(path, u"\"files\" must be a key pattern"_s);
    }
    rules.files = keyGlob(root.value(u"files"_s).toString());
    if (root.contains(u"except"_s)) {
        if (!root.value(u"except"_s).isString()) {
            return failure(path, u"\"except\" must be a key pattern"_s);
        }
        rules.except = keyGlob(root.value(u"except"_s).toString());
    }

    const QJsonObject shapes = root.value(u"shapes"_s).toObject();
    const QStringList shapeNames = shapes.keys();
    // Position in shapeNames is the shape's index from here on: with shapes "entry" and "root", a
    // document of "root" gives 1. An unknown name gives -1.
    rules.documentShape = int(shapeNames.indexOf(root.value(u"document"_s).toString()));
    if (rules.documentShape < 0) {
        return failure(path, u"\"document\" must name one of the \"shapes\""_s);
    }
    for (const QString &shapeName : shapeNames) {
        if (!shapes.value(shapeName).isObject()) {
            return failure(path, u"shape \"%1\" must be an object of members"_s.arg(shapeName));
        }
        // Adds exactly one shape per name, keeping the indexes in step. The reference is good only
        // until the next one is added, which may move the vector's contents.
        MemberShape &shape = rules.shapes.emplace_back();
        const QJsonObject members = shapes.value(shapeName).toObject();
        for (auto member = members.begin(); member != members.end(); ++member) {
            if (!isPlainName(member.key())) {
                return failure(path, u"member name \"%1\" needs escaping in JSON"_s.arg(member.key()));
            }
            int valueShape = MemberShape::wholeValue;
            if (member.value().isString()) {
                // All names are known before the loop, so a shape may refer to itself or to one
                // further on.
                valueShape = int(shapeNames.indexOf(member.value().toString()));
                if (valueShape < 0) {
                    return failure(path, u"shape \"%1\" names no shape \"%2\""_s.arg(shapeName, member.value().toString()));
                }
            } else if (member.value() != QJsonValue(true)) {
                // Only a literal true keeps a value whole; false is refused, as a member is
                // dropped by not being listed.
                return failure(path, u"member \"%1\" of shape \"%2\" must be true or a shape's name"_s.arg(member.key(), shapeName));
            }
            shape.members.emplace(member.key().toStdString(), valueShape);
        }
    }
    return {std::move(rules), {}};
}

} // namespace zarno::pack
