#pragma once

#include "engine/core/Reader.h"

#include <limits>

namespace Engine {

/// Maps the objects of a subtree to their copies, so that references inside it follow the copy.
class Cloner {
public:
    void Add(const Object& original, Object& copy) { _pairs.emplace_back(&original, &copy); }
    /// Null for an object outside the subtree.
    [[nodiscard]] Object* CopyOf(const Object* original) const;

private:
    std::vector<std::pair<const Object*, Object*>> _pairs;
};

/// How a `T` is read from JSON. Codecs.h has the common ones; a type with a notation of its own adds one:
///
///     static void Read(T& value, const Json& json, Reader& reader);
///     static Json Write(const T& value);                                // if it is ever written
///     static void Copy(T& to, const T& from, const Cloner& cloner);     // if it holds references
template <class T>
struct Codec;

template <class T>
void CopyValue(T& to, const T& from, [[maybe_unused]] const Cloner& cloner)
{
    if constexpr (requires { Codec<T>::Copy(to, from, cloner); }) {
        Codec<T>::Copy(to, from, cloner);
    } else {
        to = from;
    }
}

template <class T>
[[nodiscard]] Json ToJson([[maybe_unused]] const T& value)
{
    if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        return {};
    }
}

/// One declared field of one object.
class Field {
public:
    Field& AtLeast(double min)
    {
        _min = min;
        return *this;
    }
    Field& AtMost(double max)
    {
        _max = max;
        return *this;
    }

private:
    friend class Fields;

    struct Operations {
        void (*read)(void*, const Json&, Reader&);
        Json (*write)(const void*);
        void (*copy)(void*, const void*, const Cloner&);
    };

    void Read(const Json& json, Reader& reader) const;

    std::string_view _name;
    void* _value = nullptr;
    const Operations* _operations = nullptr;
    bool _isRequired = false;
    double _min = -std::numeric_limits<double>::infinity();
    double _max = std::numeric_limits<double>::infinity();
};

/// The list that a type's `Describe(Fields&)` fills. Reading, writing, cloning and validation all come from it.
///
/// A record may also have `AfterRead()`, to build lookup tables or to throw a `ContentError` for a rule of its own.
/// Content may give a type a bare value in place of an object, which then goes to its first field.
class Fields {
public:
    /// Content must give this field. Names are string literals.
    template <class T>
    Field& Add(std::string_view name, T& value)
    {
        return Append(name, &value, ReadableOperations<T>, true);
    }

    /// Keeps its default when content leaves it out.
    template <class T>
    Field& Optional(std::string_view name, T& value)
    {
        return Append(name, &value, ReadableOperations<T>, false);
    }

    /// Not in content, but carried over to a clone, with its references fixed up.
    template <class T>
    void Cloned(T& value)
    {
        Append({}, &value, CloneOperations<T>, false);
    }

    template <class T>
    [[nodiscard]] static Fields Of(const T& record)
    {
        Fields fields;
        const_cast<T&>(record).Describe(fields);
        return fields;
    }

    /// Reads a whole value: required fields must be there. `extraKey` is a key that the caller has dealt with.
    void Read(const Json& json, Reader& reader, std::string_view extraKey = {}) const;
    /// Reads changes to a value that was read before.
    void Override(const Json& json, Reader& reader, std::string_view extraKey = {}) const;
    [[nodiscard]] Json Write() const;
    void CopyFrom(const Fields& original, const Cloner& cloner) const;

private:
    template <class T>
    static void CopyErased(void* to, const void* from, const Cloner& cloner)
    {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
    }

    template <class T>
    static constexpr Field::Operations ReadableOperations{
        [](void* value, const Json& json, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
        [](const void* value) { return ToJson(*static_cast<const T*>(value)); }, &CopyErased<T>};
    template <class T>
    static constexpr Field::Operations CloneOperations{nullptr, nullptr, &CopyErased<T>};

    Field& Append(std::string_view name, void* value, const Field::Operations& operations, bool isRequired);
    [[nodiscard]] std::string ListNames() const;

    std::vector<Field> _fields;
};

template <class T>
concept Described = requires(T& record, Fields& fields)
{
    record.Describe(fields);
};

/// Runs a step of reading that may throw a `ContentError` of its own, and puts the reader's place before its message.
void ReadAt(const Reader& reader, const std::function<void()>& step);

/// Reads saved or remote data leniently: unknown keys are ignored, and a bad or missing value keeps its default.
template <class T>
void FromJson(const Json& json, T& value)
{
    Reader reader({}, Reader::Mode::Lenient);
    Codec<T>::Read(value, json, reader);
}

/// False, with the value untouched, when the text is not JSON.
template <class T>
bool FromJsonText(std::string_view text, T& value)
{
    const std::optional<Json> json = Json::Parse(text);
    if (json) {
        FromJson(*json, value);
    }
    return json.has_value();
}

template <class T>
[[nodiscard]] std::string ToJsonText(const T& value)
{
    return ToJson(value).ToString();
}

}
