/*
 * Turns JSON into plain values, enumerators, lists and tables, and plain values back into JSON. A
 * plain value goes through an overload of `Decode`, which returns an empty text on success or a
 * description of the expected shape, and `Codec::Read` passes that description to the reader.
 * Lists and tables are walked here without knowing their element type: the templates in the header
 * hand in callbacks that make room and read one item.
 */
#include "engine/core/Codecs.h"

#include "engine/core/Log.h"

#include <charconv>

namespace Engine {

namespace {

bool IsListOfNumbers(const Json& json, std::size_t count)
{
    return json.Items().size() == count && std::ranges::all_of(json.Items(), &Json::IsNumber);
}

// Each `Decode` sets the value and returns nothing, or returns what it expected.
using Expected = std::string_view;

Expected Decode(bool& value, const Json& json)
{
    value = json.AsBool(value);
    return json.IsBool() ? "" : "true or false";
}

template <std::signed_integral Integer>
Expected Decode(Integer& value, const Json& json)
{
    // The range is checked before the cast, so 3000000000 is refused for an `int` but read for a
    // 64-bit integer.
    if (!json.IsInteger() || !std::in_range<Integer>(json.AsInteger())) {
        return "a whole number";
    }
    value = static_cast<Integer>(json.AsInteger());
    return {};
}

template <std::floating_point Real>
Expected Decode(Real& value, const Json& json)
{
    // A double beyond the range of `Real` must be refused before the cast, which would be
    // undefined: 1e39 fails for a `float` and passes for a `double`.
    if (!json.IsNumber() || std::abs(json.AsDouble()) > std::numeric_limits<Real>::max()) {
        return "a number";
    }
    value = static_cast<Real>(json.AsDouble());
    return {};
}

Expected Decode(std::string& value, const Json& json)
{
    if (!json.IsString()) {
        return "a text";
    }
    value = json.AsString();
    return {};
}

template <int Size>
Expected Decode(glm::vec<Size, float>& value, const Json& json)
{
    if (!json.IsNumber() && !IsListOfNumbers(json, Size)) {
        // Vectors have two to four parts, so `Size - 2` picks the text: a `Vec3` takes index 1.
        constexpr Expected Shapes[] = {"[x, y] or one number", "[x, y, z] or one number", "four numbers or one"};
        return Shapes[Size - 2];
    }
    // A lone number fills all axes: 2 becomes (2, 2, 2) in a `Vec3`.
    for (int axis = 0; axis < Size; ++axis) {
        value[axis] = json.IsNumber() ? json.AsFloat() : json.Items()[axis].AsFloat();
    }
    return {};
}

Expected Decode(Quat& value, const Json& json)
{
    Vec3 angles;
    if (!Decode(angles, json).empty()) {
        return "[pitch, yaw, roll] or a yaw";
    }
    // A lone number has filled all three angles by now, so 90 arrives as (90, 90, 90). Multiplying
    // by the up axis leaves just the turn around it, the yaw.
    value = FromEuler(json.IsNumber() ? angles * Axis::Up : angles);
    return {};
}

Expected Decode(Color& value, const Json& json)
{
    if (IsListOfNumbers(json, 3) || IsListOfNumbers(json, 4)) {
        // A list of three has no item 3, so its alpha falls back to 1.
        value = {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json[3].AsFloat(1.0f)};
        return {};
    }
    const std::optional<Color> color = Color::Parse(json.AsString());
    // A text that doesn't parse leaves the colour as it was.
    value = color.value_or(value);
    return color ? "" : "a palette name, \"#RRGGBB\" or [r, g, b, a]";
}

Expected Decode(Curve& value, const Json& json)
{
    if (json.IsNumber()) {
        value = Curve::Constant(json.AsFloat());
        return {};
    }
    std::vector<Curve::Key> keys;
    for (const Json& key : json.Items()) {
        if (IsListOfNumbers(key, 2)) {
            keys.push_back({key[0].AsFloat(), key[1].AsFloat()});
        }
    }
    // Items that aren't pairs of numbers were skipped above, so a differing count reveals them. An
    // empty list passes and gives a curve without keys; keys with equal times count as sorted.
    if (!json.IsArray() || keys.size() != json.Items().size() || !std::ranges::is_sorted(keys, {}, &Curve::Key::time)) {
        return "[time, value] keys in order of time, or one number";
    }
    value = Curve(std::move(keys));
    return {};
}

Expected Decode(Json& value, const Json& json)
{
    value = json;
    return {};
}

// Booleans, numbers and texts have no overload of their own: they convert to `Json` and arrive
// here.
Json Encode(const Json& value)
{
    return value;
}

template <int Size>
Json Encode(const glm::vec<Size, float>& value)
{
    Json json;
    for (int axis = 0; axis < Size; ++axis) {
        json.Add(value[axis]);
    }
    return json;
}

Json Encode(const Quat& value)
{
    return Encode(ToEuler(value));
}

Json Encode(const Color& value)
{
    // A colour is written as its four channels, even if it was read from a name.
    return Encode(value.Rgba());
}

Json Encode(const Curve& value)
{
    // Made as an array at once, so that a curve without keys is still written as a list, which
    // `Decode` accepts.
    Json json = Json::MakeArray();
    for (const auto& [time, level] : value.Keys()) {
        json.Add(Encode(Vec2(time, level)));
    }
    return json;
}

// The whole key must be a number that fits 64 bits: "12" becomes 12, while "12a", an empty key and
// one that overflows stay text.
Json NumberOrText(const std::string& key)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? Json(number) : Json(key);
}

}

template <PlainValue T>
void Codec<T>::Read(T& value, const Json& json, Reader& reader)
{
    if (const Expected expected = Decode(value, json); !expected.empty()) {
        reader.Mismatch(expected, json);
    }
}

template <PlainValue T>
Json Codec<T>::Write(const T& value)
{
    return Encode(value);
}

// `Read` and `Write` are defined in this source file, so a type added to `PlainValue` needs a line
// here too, or its users won't link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Curve>;
template struct Codec<Json>;

// Tries the member names first, then a number. A strict reader takes a number that belongs to a
// member; a lenient one also takes unknown numbers, and numbers written as text such as "3".
// Returns nothing on a mismatch, so that the caller can keep its value.
std::optional<int> ReadEnumValue(const EnumTable& table, const Json& json, Reader& reader)
{
    if (const EnumTable::Member* member = table.Find(json.AsString())) {
        return member->value;
    }
    // Remote settings may also give a member's number as text.
    const bool isLenientText = !reader.IsStrict() && json.IsString();
    const Json number = isLenientText ? NumberOrText(std::string(json.AsString())) : Json();
    if (int value = 0;
        Decode(value, isLenientText ? number : json).empty() && (!reader.IsStrict() || table.Find(value))) {
        return value;
    }
    if (isLenientText) {
        // A misspelt name in remote settings would otherwise pass for the default without a trace.
        Log::Error("Can't parse {} enum value", json.AsString());
    }
    constexpr std::size_t MostListed = 16;
    std::string expected = "one of ";
    for (std::size_t index = 0; index < std::min(table.Members().size(), MostListed); ++index) {
        expected.append(index > 0 ? ", " : "").append(table.Members()[index].name);
    }
    reader.Mismatch(table.Members().size() > MostListed ? expected + ", ..." : expected, json);
    return std::nullopt;
}

void ReadList(const Json& json, Reader& reader, const std::function<void(std::size_t)>& resize,
    const std::function<void(std::size_t, const Json&)>& read)
{
    // An included list is read with the same callbacks, so it ends up in the same destination, and
    // it may itself include another.
    if (reader.ReadIncluded(json, [&](const Json& included) { ReadList(included, reader, resize, read); })) {
        return;
    }
    if (!json.IsArray()) {
        reader.Mismatch("a list", json);
        return;
    }
    // Room is made before the first read, because `read` reaches its item by index.
    resize(json.Items().size());
    for (std::size_t index = 0; index < json.Items().size(); ++index) {
        // The step lasts for one turn of the loop, so it covers the reading of this item and is
        // gone before the next.
        const Reader::Step step(reader, index);
        read(index, json[index]);
    }
}

void ReadTable(const Json& json, Reader& reader, bool hasNumberKeys, const std::function<void(std::size_t)>& reserve,
    const std::function<void(const Json&, const Json&)>& read)
{
    const auto readIncluded = [&](const Json& included) { ReadTable(included, reader, hasNumberKeys, reserve, read); };
    if (reader.ReadIncluded(json, readIncluded)) {
        return;
    }
    if (!json.IsObject()) {
        reader.Mismatch("an object", json);
        return;
    }
    reserve(json.Members().size());
    for (const auto& [key, value] : json.Members()) {
        const Reader::Step step(reader, key);
        // With text keys a key like "12" stays text; with number keys it becomes 12, and a key
        // that isn't a number is left for the key's own codec to judge.
        read(hasNumberKeys ? NumberOrText(key) : Json(key), value);
    }
}

}
