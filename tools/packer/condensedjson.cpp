/*
 * Copies a JSON document into a new buffer in one forward pass, leaving out the members its rules
 * do not list. condensedJson opens the document and hands the root object to a Condenser, whose
 * write methods call each other down the tree as long as a shape applies; where none does, source
 * text is copied. They all append to the same buffer, so an error midway leaves half a document
 * there. That is why each error is passed straight up and the buffer is returned only on success.
 */
#include "condensedjson.h"

#include <simdjson.h>

namespace zarno::pack {

namespace {

using simdjson::error_code;
using simdjson::SUCCESS;
namespace ondemand = simdjson::ondemand;

// Writes through simdjson's on-demand parser: members that go are skipped unparsed, members that
// stay whole are copied as their source text, so numbers keep their exact spelling.
class Condenser
{
public:
    // Both arguments are kept by reference and must outlive the condenser.
    Condenser(const MemberRules &rules, QByteArray &out)
        : m_rules(rules)
        , m_out(out)
    {
    }

    error_code writeObject(ondemand::object object, const MemberShape &shape)
    {
        m_out.append('{');
        bool first = true;
        for (auto field : object) {
            std::string_view key;
            if (const error_code error = field.unescaped_key().get(key)) {
                return error;
            }
            // An exact name wins over the "*" rule: with "a" whole and "*" at shape 2, member a is
            // copied and member b goes through shape 2. Keys are compared unescaped, so an escaped
            // spelling in the source still finds its rule.
            auto member = shape.members.find(key);
            if (member == shape.members.end()) {
                member = shape.members.find(MemberShape::everyOtherMember);
            }
            if (member == shape.members.end()) {
                continue;
            }
            // The comma waits for a second kept member, so dropped ones leave no gap: keeping b
            // and c of {"a":1,"b":2,"c":3} gives {"b":2,"c":3}.
            if (!first) {
                m_out.append(',');
            }
            first = false;
            appendName(key);
            m_out.append(':');
            ondemand::value value;
            if (const error_code error = field.value().get(value)) {
                return error;
            }
            // wholeValue is -1 and no index, so it must be turned into a null shape before the
            // lookup.
            const MemberShape *valueShape = member->second == MemberShape::wholeValue ? nullptr : &m_rules.shapes.at(size_t(member->second));
            if (const error_code error = writeValue(value, valueShape)) {
                return error;
            }
        }
        m_out.append('}');
        return SUCCESS;
    }

private:
    // A null shape means a raw copy. Strings, numbers, booleans and null are copied even under a
    // shape, which has members to choose only in objects.
    error_code writeValue(ondemand::value value, const MemberShape *shape)
    {
        ondemand::json_type type{};
        if (const error_code error = value.type().get(type)) {
            return error;
        }
        if (type == ondemand::json_type::object) {
            ondemand::object object;
            if (const error_code error = value.get_object().get(object)) {
                return error;
            }
            return shape ? writeObject(object, *shape) : appendRaw(object.raw_json());
        }
        if (type == ondemand::json_type::array) {
            ondemand::array array;
            if (const error_code error = value.get_array().get(array)) {
                return error;
            }
            return shape ? writeArray(array, *shape) : appendRaw(array.raw_json());
        }
        return appendRaw(value.raw_json_token());
    }

    // Elements are never dropped, and each gets the array's own shape, so objects in nested arrays
    // are condensed too.
    error_code writeArray(ondemand::array array, const MemberShape &shape)
    {
        m_out.append('[');
        bool first = true;
        for (auto element : array) {
            ondemand::value value;
            if (const error_code error = element.get(value)) {
                return error;
            }
            if (!first) {
                m_out.append(',');
            }
            first = false;
            if (const error_code error = writeValue(value, &shape)) {
                return error;
            }
        }
        m_out.append(']');
        return SUCCESS;
    }

    // A name the rules do not spell comes from the file, and goes back as JSON text.
    void appendName(std::string_view name)
    {
        m_out.append('"');
        for (const char c : name) {
            if (c == '"' || c == '\\') {
                m_out.append('\\').append(c);
            } else if (static_cast<unsigned char>(c) < 0x20) {
                m_out.append(QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0'));
            } else {
                m_out.append(c);
            }
        }
        m_out.append('"');
    }

    error_code appendRaw(simdjson::simdjson_result<std::string_view> raw)
    {
        std::string_view text;
        if (const error_code error = std::move(raw).get(text)) {
            return error;
        }
        m_out.append(text.data(), qsizetype(text.size()));
        return SUCCESS;
    }

    const MemberRules &m_rules;
    QByteArray &m_out;
};

} // namespace

std::optional<QByteArray> condensedJson(const QByteArray &minifiedJson, const MemberRules &rules)
{
    // A parser serves one document at a time; one per thread lets pool threads condense side by
    // side and reuse its buffers.
    thread_local ondemand::parser parser;
    // simdjson reads a little past the end of its input, so the text is copied into a buffer with
    // padding.
    const simdjson::padded_string padded(minifiedJson.constData(), size_t(minifiedJson.size()));
    ondemand::document document;
    ondemand::object root;
    if (parser.iterate(padded).get(document) != SUCCESS || document.get_object().get(root) != SUCCESS) {
        return std::nullopt;
    }
    QByteArray condensed;
    condensed.reserve(minifiedJson.size());
    if (Condenser(rules, condensed).writeObject(root, rules.shapes.at(size_t(rules.documentShape))) != SUCCESS) {
        return std::nullopt;
    }
    return condensed;
}

} // namespace zarno::pack
