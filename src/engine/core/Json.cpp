/*
 * Parses, writes and edits JSON values. Text goes through the nlohmann library into a Document,
 * which is converted recursively into Json, and writing takes the same way back. A value's kind
 * says which of its storage fields counts. Lookups scan the members in order, and the index
 * operators fall back on one shared null, so that callers can chain them without checks.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Engine {

namespace {

using Document = nlohmann::ordered_json;

// Deeper than any real document, and shallow enough that hostile input can't exhaust the stack.
constexpr int DeepestNesting = 200;

const Json& NullValue()
{
    static const Json null;
    return null;
}

Json FromDocument(const Document& document)
{
    if (document.is_object()) {
        Json json = Json::MakeObject();
        for (const auto& [key, value] : document.items()) {
            json.Set(key, FromDocument(value));
        }
        return json;
    }
    if (document.is_array()) {
        Json json = Json::MakeArray();
        for (const Document& item : document) {
            json.Add(FromDocument(item));
        }
        return json;
    }
    if (document.is_string()) {
        return document.get_ref<const std::string&>();
    }
    if (document.is_boolean()) {
        return document.get<bool>();
    }
    // The largest 64-bit integers are no doubles: 2^63 - 1 would round up to 2^63 and read as a real.
    if (document.is_number_unsigned()) {
        const auto value = document.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(value);
        }
    } else if (document.is_number_integer()) {
        return document.get<std::int64_t>();
    }
    // Unsigned values above the 64-bit signed range end up here and become reals: 2^63 is read as
    // 9223372036854775808.0. What is no number at all becomes null.
    return document.is_number() ? Json(document.get<double>()) : Json();
}

Document ToDocument(const Json& json)
{
    switch (json.GetKind()) {
    case Json::Kind::Null: return nullptr;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsInteger();
    case Json::Kind::Real: return json.AsDouble();
    case Json::Kind::String: return json.AsString();
    case Json::Kind::Array:
    case Json::Kind::Object: break;
    }
    // The kind picks the container first, so that an empty array is written as [] and not as {}.
    // One of the two loops below then has nothing to do.
    Document document = json.IsArray() ? Document::array() : Document::object();
    for (const Json& item : json.Items()) {
        document.push_back(ToDocument(item));
    }
    for (const auto& [key, value] : json.Members()) {
        document[key] = ToDocument(value);
    }
    return document;
}

/// 0.1f is written "0.1", not "0.10000000149011612".
double WidenByDigits(float value)
{
    char digits[32];
    double wide = value;
    // to_chars writes the shortest text that reads back as the same float, which fits easily in 32
    // characters, and from_chars takes that text as a double.
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, wide);
    return wide;
}

}

// Defaulted here and not in the class, where Member is still an incomplete type.
Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Compares kinds and order too: 1 differs from 1.0, and two objects with the same members in
// another order are unequal.
bool Json::operator==(const Json& other) const = default;

Json::Json(Kind kind)
    : _kind(kind)
{
}
Json::Json(bool value)
    : _kind(Kind::Bool)
    , _integer(value)
{
}
Json::Json(float value)
    : Json(WidenByDigits(value))
{
}
Json::Json(double value)
    : _kind(Kind::Real)
    , _real(value)
{
}
Json::Json(std::string value)
    : _kind(Kind::String)
    , _string(std::move(value))
{
}
Json::Json(std::string_view value)
    : Json(std::string(value))
{
}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value)
    : Json(std::string(value))
{
}

Json Json::MakeArray()
{
    return Json(Kind::Array);
}

Json Json::MakeObject()
{
    return Json(Kind::Object);
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > DeepestNesting) {
            throw std::runtime_error("nested too deeply");
        }
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth, true, true));
    } catch (const std::exception& exception) {
        if (error) {
            // The library starts its messages with a code in brackets.
            const std::string_view message = exception.what();
            *error = message.starts_with('[') ? message.substr(message.find(']') + 2) : message;
        }
        return std::nullopt;
    }
}

std::string Json::ToString(int indent) const
{
    // Invalid UTF-8 is written as the replacement character instead of throwing, other non-ASCII
    // text is left unescaped, and a real that is not finite comes out as null.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

double Json::AsDouble(double fallback) const
{
    if (IsInteger()) {
        return static_cast<double>(_integer);
    }
    return IsNumber() ? _real : fallback;
}

const Json* Json::Find(std::string_view key) const
{
    const auto member = std::ranges::find(_members, key, &Member::key);
    return member == _members.end() ? nullptr : &member->value;
}

const Json& Json::operator[](std::string_view key) const
{
    const Json* value = Find(key);
    return value ? *value : NullValue();
}

const Json& Json::operator[](std::size_t index) const
{
    return index < _items.size() ? _items[index] : NullValue();
}

Json& Json::Add(Json item)
{
    if (!IsArray()) {
        *this = MakeArray();
    }
    _items.push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string_view key, Json value)
{
    if (!IsObject()) {
        *this = MakeObject();
    }
    // A key that exists keeps its place in the order and only its value changes; a new one goes to
    // the end.
    if (const auto member = std::ranges::find(_members, key, &Member::key); member != _members.end()) {
        member->value = std::move(value);
    } else {
        _members.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

// Laying {"a":{"y":3},"b":null} on {"a":{"x":1},"b":2} gives {"a":{"x":1,"y":3},"b":null}: a null
// replaces the old value and does not remove the key.
void Json::Merge(const Json& over)
{
    if (!IsObject() || !over.IsObject()) {
        *this = over;
        return;
    }
    for (const auto& [key, value] : over._members) {
        // Works on a copy, because a missing key yields the shared null, which must not be
        // changed.
        Json merged = (*this)[key];
        merged.Merge(value);
        Set(key, std::move(merged));
    }
}

}
