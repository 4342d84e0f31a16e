/*
 * Maps C++ types to JSON by specialising `Codec`, and containers call the codec of what they hold,
 * so nested data is read, written and copied by recursion. `Read` fills a value in place and
 * reports to the `Reader`, `Write` returns JSON, and `Copy`, where a codec has one, goes through a
 * `Cloner` so that references can be led to the copies. Handles are bound after the read through
 * the address they had during it, which is why containers take their final size before their items
 * are read.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Types.h"

#include <map>

namespace Engine {

/// A vector may be one number for all of its parts; a rotation is three angles, or one number for a yaw.
template <class T>
concept PlainValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T,
    float> || std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T,
    Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T,
    Curve> || std::same_as<T, Json>;

// The bodies are in the source file, which instantiates them for the types that `PlainValue`
// lists.
template <PlainValue T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader);
    static Json Write(const T& value);
};

[[nodiscard]] std::optional<int> ReadEnumValue(const EnumTable& table, const Json& json, Reader& reader);

/// Read by name (or by number), and written as a number.
template <NamedEnum E>
struct Codec<E> {
    static void Read(E& value, const Json& json, Reader& reader)
    {
        // When nothing could be read, the value falls back to what it already was.
        value = static_cast<E>(ReadEnumValue(EnumTable::Of<E>(), json, reader).value_or(static_cast<int>(value)));
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

template <Described T>
struct Codec<T> {
    // `extraKey` is a key that isn't a field of the record but may stand beside them:
    // `Codec<Ref<T>>` passes "type", which it has already used to pick the subtype.
    static void Read(T& record, const Json& json, Reader& reader, std::string_view extraKey = {})
    {
        Fields::Of(record).Read(json, reader, extraKey);
        // A record may declare `AfterRead` to finish itself once its fields are set. A copy runs
        // it as well, but directly, since there is no reader to give an error its place.
        if constexpr (requires { record.AfterRead(); }) {
            ReadAt(reader, [&record] { record.AfterRead(); });
        }
    }
    static Json Write(const T& record) { return Fields::Of(record).Write(); }
    static void Copy(T& to, const T& from, const Cloner& cloner)
    {
        Fields::Of(to).CopyFrom(Fields::Of(from), cloner);
        if constexpr (requires { to.AfterRead(); }) {
            to.AfterRead();
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader)
    {
        if (json.IsNull()) {
            value.reset();
        } else {
            // `emplace` starts from a fresh value, so nothing of an earlier one survives in fields
            // that the JSON leaves out.
            Codec<T>::Read(value.emplace(), json, reader);
        }
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Cloner& cloner)
    {
        if (from) {
            CopyValue(to.emplace(), *from, cloner);
        } else {
            to.reset();
        }
    }
};

/// Calls `resize` with the length of a JSON list and then `read` for each item.
void ReadList(const Json& json, Reader& reader, const std::function<void(std::size_t)>& resize,
    const std::function<void(std::size_t, const Json&)>& read);
/// Likewise for a JSON object. A key that is a whole number comes as one when `hasNumberKeys` is set.
void ReadTable(const Json& json, Reader& reader, bool hasNumberKeys, const std::function<void(std::size_t)>& reserve,
    const std::function<void(const Json& key, const Json& value)>& read);

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, Reader& reader)
    {
        // The list is replaced by one of the final length rather than grown. Items start from
        // their defaults, stay at one address while they are read, and needn't be movable or
        // copyable.
        ReadList(
            json, reader, [&](std::size_t size) { list = std::vector<T>(size); },
            [&](std::size_t index, const Json& item) { Codec<T>::Read(list[index], item, reader); });
    }
    static Json Write(const std::vector<T>& list)
    {
        Json json = Json::MakeArray();
        for (const T& item : list) {
            json.Add(ToJson(item));
        }
        return json;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Cloner& cloner)
    {
        // Replaced as in `Read`, so that an item type that can't be copied by itself still works
        // through `CopyValue`.
        to = std::vector<T>(from.size());
        for (std::size_t index = 0; index < from.size(); ++index) {
            CopyValue(to[index], from[index], cloner);
        }
    }
};

/// A JSON object whose keys are texts, whole numbers or the members of an enumeration.
template <class Table, class Key, class Value>
struct TableCodec {
    static void Read(Table& table, const Json& json, Reader& reader)
    {
        ReadTable(
            json, reader, std::integral<Key>, [&](std::size_t size) { Prepare(table, size); },
            [&](const Json& name, const Json& value) {
                // The key goes through its own codec, which is how one reader serves texts,
                // numbers and enumerators. Two names can give the same number, as "1" and "01" do:
                // a map then reads both into one entry, while a list of pairs keeps two.
                Key key{};
                Codec<Key>::Read(key, name, reader);
                Codec<Value>::Read(Insert(table, key), value, reader);
            });
    }
    static Json Write(const Table& table)
    {
        Json json = Json::MakeObject();
        for (const auto& [key, value] : table) {
            // JSON keys are text, so the number 3 is written as "3"; `ReadTable` turns it back
            // into a number.
            json.Set(fmt::format("{}", key), ToJson(value));
        }
        return json;
    }
    static void Copy(Table& to, const Table& from, const Cloner& cloner)
    {
        Prepare(to, from.size());
        for (const auto& [key, value] : from) {
            CopyValue(Insert(to, key), value, cloner);
        }
    }

private:
    // Tells a vector of pairs, which has `reserve`, from a `std::map`, which has none.
    static constexpr bool IsList = requires(Table & table) { table.reserve(0); };

    // References are bound later, by address, so entries must not move once they are read.
    static void Prepare(Table& table, [[maybe_unused]] std::size_t size)
    {
        table.clear();
        if constexpr (IsList) {
            table.reserve(size);
        }
    }
    static Value& Insert(Table& table, const Key& key)
    {
        if constexpr (IsList) {
            return table.emplace_back(key, Value{}).second;
        } else {
            // A map's nodes stay where they are when others are added, so it needs no room set
            // aside.
            return table[key];
        }
    }
};

template <class Key, class Value, class Less>
struct Codec<std::map<Key, Value, Less>> : TableCodec<std::map<Key, Value, Less>, Key, Value> {
};

/// A table that keeps the order in which it was written.
template <class Key, class Value>
struct Codec<std::vector<std::pair<Key, Value>>> : TableCodec<std::vector<std::pair<Key, Value>>, Key, Value> {
};

/// A record of its own, or one of a registered subtype when it has a "type". A bare name is a subtype without fields.
template <class T>
struct Codec<Ref<T>> {
    // Whether a `T` itself can be made when the JSON gives no usable type. It is false for an
    // abstract base, which leaves a mismatch as the outcome.
    static constexpr bool CanBePlain = std::default_initializable<T> && std::derived_from<T, Object>;

    static void Read(Ref<T>& record, const Json& json, Reader& reader)
    {
        if (reader.ReadIncluded(json, [&](const Json& included) { Read(record, included, reader); })) {
            return;
        }
        // A text is itself the name of the type; otherwise the name is looked up under "type".
        const Json& type = json.IsString() ? json : json["type"];
        record = Types::Create<T>(type.AsString());
        if (record) {
            // A bare name is read as an empty object, so the fields keep their defaults and
            // `AfterRead` still runs.
            Codec<T>::Read(*record, json.IsString() ? Json::MakeObject() : json, reader, "type");
        } else if (json.IsNull()) {
            // Null is a valid value and leaves the reference empty.
            return;
        } else if constexpr (CanBePlain) {
            // No extra key is passed here, because no registered type was made from "type".
            record = Make<T>();
            Codec<T>::Read(*record, json, reader);
        } else {
            reader.Mismatch("a \"type\" that names a kind of " + TypeName<T>(), type);
        }
    }
    static Json Write(const Ref<T>& record)
    {
        Json json;
        if (record) {
            // The type is written just when the object is of a subtype, since a plain `T` can be
            // made again without it. An empty reference is written as null.
            if (typeid(*record) != typeid(T)) {
                json.Set("type", Types::NameOf(typeid(*record)));
            }
            json.Merge(Codec<T>::Write(*record));
        }
        return json;
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Cloner& cloner)
    {
        to = nullptr;
        if (!from) {
            return;
        }
        // The factory is chosen by the object's actual type, not by `T`, so the copy is of the
        // same subtype.
        if (const Types::Factory factory = Types::FactoryOf(typeid(*from))) {
            to = factory().As<T>();
        } else if constexpr (CanBePlain) {
            to = Make<T>();
        }
        Codec<T>::Copy(*to, *from, cloner);
    }
};

/// A scene object, or one of its components, by path (see `SceneObject::Resolve`).
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& handle, const Json& json, Reader& reader)
    {
        handle = nullptr;
        if (json.IsString()) {
            // The path is handed over together with a callback, which receives a candidate later.
            // It holds the handle by reference, so the handle must stay at its address until then.
            // It returns false when the candidate isn't a `T`.
            reader.Refer(json.AsString(), typeid(T), [&handle](Object& candidate) {
                handle = dynamic_cast<T*>(&candidate);
                return static_cast<bool>(handle);
            });
        } else if (!json.IsNull()) {
            reader.Mismatch("the path of an object", json);
        }
    }
    static void Copy(Handle<T>& to, const Handle<T>& from, const Cloner& cloner)
    {
        // A handle to an object that is being copied too is led to that copy; otherwise it goes on
        // pointing at the original.
        Object* copy = from ? cloner.CopyOf(ObjectOf(from.Get())) : nullptr;
        to = copy ? Handle<T>(dynamic_cast<T*>(copy)) : from;
    }
};

}
