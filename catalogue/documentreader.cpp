#include "catalogue/documentreader.h"

#include "catalogue/bundle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>

#include <simdjson.h>

#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QJsonValue toJsonValue(simdjson::dom::element element)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::OBJECT: {
        QJsonObject object;
        for (const simdjson::dom::key_value_pair member : simdjson::dom::object(element))
            object.insert(toQString(member.key), toJsonValue(member.value));
        return object;
    }
    case Type::ARRAY: {
        QJsonArray array;
        for (const simdjson::dom::element item : simdjson::dom::array(element))
            array.append(toJsonValue(item));
        return array;
    }
    case Type::STRING:
        return toQString(std::string_view(element));
    case Type::INT64:
        return qint64(int64_t(element));
    case Type::UINT64:
        return double(uint64_t(element));
    case Type::DOUBLE:
        return double(element);
    case Type::BOOL:
        return bool(element);
    case Type::NULL_VALUE:
        return QJsonValue(QJsonValue::Null);
    }
    return {};
}

QJsonObject selectedMembers(simdjson::dom::object object, const QStringList &members)
{
    QJsonObject selected;
    for (const QString &member : members) {
        const QByteArray key = member.toUtf8();
        simdjson::dom::element value;
        if (object.at_key(std::string_view(key.constData(), size_t(key.size()))).get(value) == simdjson::SUCCESS)
            selected.insert(member, toJsonValue(value));
    }
    return selected;
}

QString textOf(simdjson::dom::element value)
{
    std::string_view text;
    return value.get_string().get(text) == simdjson::SUCCESS ? toQString(text) : QString();
}

QString textOf(simdjson::dom::object object, std::string_view key)
{
    simdjson::dom::element value;
    return object.at_key(key).get(value) == simdjson::SUCCESS ? textOf(value) : QString();
}

QStringList textsOf(simdjson::dom::object object, std::string_view key)
{
    QStringList texts;
    simdjson::dom::array array;
    if (object.at_key(key).get_array().get(array) != simdjson::SUCCESS)
        return texts;
    texts.reserve(qsizetype(array.size()));
    for (const simdjson::dom::element item : array)
        texts.append(textOf(item));
    return texts;
}

PowerFileValues powerFileValues(simdjson::dom::object file)
{
    PowerFileValues values;
    simdjson::dom::element icon;
    if (file.at_key("icon").get(icon) == simdjson::SUCCESS)
        values.icon = icon.is_null() ? u"null"_s : textOf(icon);
    values.description = textOf(file, "display_help");
    values.requirements = textOf(file, "requires");
    values.type = textOf(file, "type");
    values.boostsAllowed = textsOf(file, "boosts_allowed");
    values.allowedBoostsetCats = textsOf(file, "allowed_boostset_cats");
    return values;
}

constexpr qsizetype largeDocumentBytes = qsizetype(256) * 1024;

DocumentRead failure(QString reason)
{
    DocumentRead read;
    read.error = std::move(reason);
    return read;
}

template<typename Json>
DocumentRead documentOf(const Json &json)
{
    DocumentRead read;
    read.document = QJsonDocument(json);
    return read;
}

} // namespace

const QStringList &powerFileMembers()
{
    static const QStringList members{u"icon"_s, u"display_help"_s, u"requires"_s, u"type"_s, u"boosts_allowed"_s, u"allowed_boostset_cats"_s};
    return members;
}

DocumentRead readDocument(const Bundle &bundle, const QString &path, const QStringList &members, DocumentForm form)
{
    const std::optional<BundleAnswer> answer = bundle.answer(path);
    if (!answer || answer->missed)
        return failure(u"no such file"_s);

    // One parser per thread: it keeps its buffers from one document to the next.
    thread_local simdjson::dom::parser parser;
    // Except after one of the few documents many times the size of a power file: its buffers would
    // stay with the worker thread long after the load.
    const auto dropLargeBuffers = qScopeGuard([large = answer->content.size() > largeDocumentBytes] {
        if (large)
            parser = simdjson::dom::parser();
    });
    static_assert(Bundle::readableSlack >= qsizetype(simdjson::SIMDJSON_PADDING));
    const QByteArray &content = answer->content;
    const bool padded = content.capacity() - content.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    simdjson::dom::element root;
    const simdjson::error_code error = parser.parse(content.constData(), size_t(content.size()), !padded).get(root);
    if (error != simdjson::SUCCESS)
        return failure(u"not a JSON document: "_s + QString::fromLatin1(simdjson::error_message(error)));

    if (form == DocumentForm::PowerFile) {
        if (!root.is_object())
            return failure(u"not a JSON object"_s);
        DocumentRead read;
        read.powerFile = powerFileValues(simdjson::dom::object(root));
        return read;
    }
    if (root.is_object()) {
        const simdjson::dom::object object(root);
        return documentOf(members.isEmpty() ? toJsonValue(root).toObject() : selectedMembers(object, members));
    }
    if (!members.isEmpty())
        return failure(u"not a JSON object"_s);
    if (root.is_array())
        return documentOf(toJsonValue(root).toArray());
    return failure(u"not a JSON object or array"_s);
}

} // namespace zarno
