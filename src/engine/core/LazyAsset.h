#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Log.h"

namespace Engine {

/// An asset that is named in content but loaded at its first use, for catalogues that name far more than a scene shows.
/// One that can't be loaded is reported once and stays empty.
template <class T>
class LazyAsset {
public:
    LazyAsset() = default;
    explicit LazyAsset(std::string name)
        : _name(std::move(name))
    {
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Empty when there is no name.
    [[nodiscard]] const Asset<T>& Get() const
    {
        if (!_wasAskedFor && !_name.empty()) {
            _wasAskedFor = true;
            try {
                _asset = Asset<T>::Load(_name);
            } catch (const ContentError& error) {
                Log::Warning("{}", error.what());
            }
        }
        return _asset;
    }

    bool operator==(const LazyAsset& other) const { return _name == other._name; }

private:
    std::string _name;
    mutable Asset<T> _asset;
    mutable bool _wasAskedFor = false;
};

template <class T>
struct Codec<LazyAsset<T>> {
    static void Read(LazyAsset<T>& asset, const Json& json, Reader& reader)
    {
        if (!json.IsString() && !json.IsNull()) {
            reader.Mismatch("the name of an asset", json);
        }
        asset = LazyAsset<T>(json.AsString());
    }
    static Json Write(const LazyAsset<T>& asset) { return asset.Name(); }
};

}
