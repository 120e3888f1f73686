#include "catalogue/documentreader.h"

#include "catalogue/bundle.h"

#include <QJsonArray>
#include <QJsonObject>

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

} // namespace

DocumentRead readDocument(const Bundle &bundle, const QString &path, const QStringList &members)
{
    const std::optional<BundleAnswer> answer = bundle.answer(path);
    if (!answer || answer->missed)
        return {{}, u"no such file"_s};

    // One parser per thread: it keeps its buffers from one document to the next.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    const simdjson::error_code error = parser.parse(answer->content.constData(), size_t(answer->content.size())).get(root);
    if (error != simdjson::SUCCESS)
        return {{}, u"not a JSON document: "_s + QString::fromLatin1(simdjson::error_message(error))};

    if (root.is_object()) {
        const simdjson::dom::object object(root);
        return {QJsonDocument(members.isEmpty() ? toJsonValue(root).toObject() : selectedMembers(object, members)), {}};
    }
    if (!members.isEmpty())
        return {{}, u"not a JSON object"_s};
    if (root.is_array())
        return {QJsonDocument(toJsonValue(root).toArray()), {}};
    return {{}, u"not a JSON object or array"_s};
}

} // namespace zarno
