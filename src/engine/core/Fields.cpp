/*
 * Moves an object's declared fields to and from JSON, and from one object to another, through the
 * type-erased operations that each field points to. Read applies the given values by way of
 * Override and then reports required fields that are missing; Override alone serves for changes,
 * where a missing field is no error. Fields without read and write operations take part only in
 * CopyFrom.
 */
#include "engine/core/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Engine {

Object* Cloner::CopyOf(const Object* original) const
{
    const auto pair = std::ranges::find(_pairs, original, &std::pair<const Object*, Object*>::first);
    return pair == _pairs.end() ? nullptr : pair->second;
}

void Field::Read(const Json& json, Reader& reader) const
{
    // Both bounds are inclusive, and only numbers are checked. With AtLeast(0), -1 is reported and
    // never reaches the codec, while 0 is read as usual.
    if (json.IsNumber() && json.AsDouble() < _min) {
        reader.Mismatch(fmt::format("at least {:g}", _min), json);
    } else if (json.IsNumber() && json.AsDouble() > _max) {
        reader.Mismatch(fmt::format("at most {:g}", _max), json);
    } else {
        _operations->read(_value, json, reader);
    }
}

namespace {

bool IsSameIgnoringCase(std::string_view left, std::string_view right)
{
    const auto lower = [](char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

}

Field& Fields::Append(std::string_view name, void* value, const Field::Operations& operations, bool isRequired)
{
    constexpr std::size_t UsualCount = 12;
    // The returned reference holds only until a later addition makes the vector grow, so bounds
    // must be chained at once.
    _fields.reserve(UsualCount);
    Field& field = _fields.emplace_back();
    field._name = name;
    field._value = value;
    field._operations = &operations;
    field._isRequired = isRequired;
    return field;
}

void Fields::Read(const Json& json, Reader& reader, std::string_view extraKey) const
{
    if (reader.ReadIncluded(json, [&](const Json& included) { Read(included, reader, extraKey); })) {
        return;
    }
    Override(json, reader, extraKey);
    for (const Field& field : _fields) {
        // A bare value counts as giving the first field alone: if two fields are required, 5
        // satisfies the first and the second is reported.
        const bool isGiven = json.IsObject() ? json.Find(field._name) != nullptr : &field == &_fields.front();
        if (field._isRequired && !isGiven) {
            reader.Fail(fmt::format("expected a field \"{}\"", field._name));
        }
    }
}

void Fields::Override(const Json& json, Reader& reader, std::string_view extraKey) const
{
    if (!json.IsObject()) {
        if (reader.IsStrict() && !_fields.empty() && _fields.front()._operations->read) {
            _fields.front().Read(json, reader);
        } else {
            reader.Mismatch("an object", json);
        }
        return;
    }
    for (const auto& [key, value] : json.Members()) {
        const Reader::Step step(reader, key);
        auto field = std::ranges::find(_fields, key, &Field::_name);
        if (field == _fields.end() && !reader.IsStrict()) {
            // Remote settings name their keys without regard to letter case.
            field = std::ranges::find_if(
                _fields, [&](const Field& candidate) { return IsSameIgnoringCase(candidate._name, key); });
        }
        // A field added by Cloned has no read operation, so a key that matches its name must not
        // get as far as Read.
        if (field != _fields.end() && field->_operations->read) {
            field->Read(value, reader);
        } else if (reader.IsStrict() && key != extraKey) {
            reader.Fail(fmt::format("unknown field; expected one of: {}", ListNames()));
        }
    }
}

Json Fields::Write() const
{
    Json json = Json::MakeObject();
    for (const Field& field : _fields) {
        if (field._operations->write) {
            json.Set(field._name, field._operations->write(field._value));
        }
    }
    return json;
}

void Fields::CopyFrom(const Fields& original, const Cloner& cloner) const
{
    // Fields are paired by position, so both lists must come from the same Describe, in the same
    // order; at() throws if the original's list is shorter.
    for (std::size_t index = 0; index < _fields.size(); ++index) {
        _fields[index]._operations->copy(_fields[index]._value, original._fields.at(index)._value, cloner);
    }
}

std::string Fields::ListNames() const
{
    std::vector<std::string_view> names;
    for (const Field& field : _fields) {
        if (field._operations->read) {
            names.push_back(field._name);
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

void ReadAt(const Reader& reader, const std::function<void()>& step)
{
    try {
        step();
    } catch (const ContentError& error) {
        // Only a ContentError gets the place added; other exceptions pass through unchanged.
        reader.Fail(error.what());
    }
}

}
