#pragma once

#include "engine/core/Fields.h"

#include <initializer_list>

namespace Engine {

/// What kind of thing an object is, to physics and cameras. The names are listed in settings/layers.json, and the first
/// is the default.
struct Layer {
    int index = 0;

    /// Throws a `ContentError` for a name that is not listed.
    [[nodiscard]] static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

/// A set of layers; in content, a list of their names or "All".
struct LayerMask {
    std::uint32_t bits = 0;

    [[nodiscard]] static constexpr LayerMask All() { return {~0u}; }
    [[nodiscard]] static LayerMask Of(std::initializer_list<std::string_view> names);

    [[nodiscard]] constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<Layer> {
    static void Read(Layer& layer, const Json& json, Reader& reader);
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Json& json, Reader& reader);
};

}
