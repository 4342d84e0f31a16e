#pragma once

#include "engine/core/Content.h"

#include <typeindex>

namespace Engine {

/// Keeps what has been loaded, so that one name is loaded once.
class Assets {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<void> value;
    };
    using Loader = std::shared_ptr<void> (*)(const std::string& name);

    [[nodiscard]] static std::shared_ptr<const Entry> Load(std::type_index type, std::string_view name, Loader load);
    /// Frees every asset that nothing refers to any more.
    static void FreeUnused();
    /// The values of every asset of that type that has been loaded and not freed, in the order of their names.
    [[nodiscard]] static std::vector<std::shared_ptr<void>> Loaded(std::type_index type);
};

/// A shared piece of content, by name. As a field it is written as its name, and loaded when it is read.
///
/// `T` loads itself with `static std::shared_ptr<T> Load(const std::string& name)`, which throws a `ContentError`. A
/// described record without one is read from the JSON file of that name.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// One that was made by code.
    explicit Asset(std::shared_ptr<T> made)
        : _entry(std::make_shared<Assets::Entry>(Assets::Entry{{}, std::move(made)}))
    {
    }

    [[nodiscard]] static Asset Load(std::string_view name)
    {
        Asset asset;
        asset._entry = Assets::Load(typeid(T), name, &LoadErased);
        return asset;
    }

    /// Every asset of this type that has been loaded and not freed.
    [[nodiscard]] static std::vector<std::shared_ptr<T>> AllLoaded()
    {
        std::vector<std::shared_ptr<T>> loaded;
        for (const std::shared_ptr<void>& value : Assets::Loaded(typeid(T))) {
            loaded.push_back(std::static_pointer_cast<T>(value));
        }
        return loaded;
    }

    [[nodiscard]] std::string_view Name() const { return _entry ? std::string_view(_entry->name) : std::string_view(); }
    [[nodiscard]] T* Get() const { return _entry ? static_cast<T*>(_entry->value.get()) : nullptr; }

    explicit operator bool() const { return _entry != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!_entry) {
            ThrowEmptyRef();
        }
        return Get();
    }
    bool operator==(const Asset&) const = default;

private:
    static std::shared_ptr<void> LoadErased(const std::string& name)
    {
        if constexpr (requires { T::Load(name); }) {
            return T::Load(name);
        } else {
            auto record = std::make_shared<T>();
            Content::Read(name, *record);
            return record;
        }
    }

    std::shared_ptr<const Assets::Entry> _entry;
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const Json& json, Reader& reader)
    {
        if (json.IsString()) {
            ReadAt(reader, [&] { asset = Asset<T>::Load(json.AsString()); });
        } else if (json.IsNull()) {
            asset = nullptr;
        } else {
            reader.Mismatch("the name of an asset", json);
        }
    }
    static Json Write(const Asset<T>& asset) { return asset ? Json(asset.Name()) : Json(); }
};

}
