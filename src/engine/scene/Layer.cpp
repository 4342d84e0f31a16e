/*
 * Resolves layer names from the settings into indices and bit masks, for code and for content. An
 * index is a name's position in the list, read once into per-run state, and a mask has bit `index`
 * set for each layer in it.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"

namespace Engine {

namespace {

struct LayerNames {
    std::vector<std::string> names = Content::Read<std::vector<std::string>>("settings/layers");
};

}

Layer Layer::Named(std::string_view name)
{
    const std::vector<std::string>& names = PerRun<LayerNames>::Get().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw ContentError(fmt::format("expected a layer ({}), found \"{}\"", fmt::join(names, ", "), name));
    }
    // With the names A, B and C listed, "C" gives index 2, so its bit in a mask is `1u << 2`,
    // which is 4.
    return {static_cast<int>(found - names.begin())};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names) {
        mask.bits |= 1u << Layer::Named(name).index;
    }
    return mask;
}

void Codec<Layer>::Read(Layer& layer, const Json& json, Reader& reader)
{
    ReadAt(reader, [&] { layer = Layer::Named(json.AsString()); });
}

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, Reader& reader)
{
    if (json.AsString() == "All") {
        mask = LayerMask::All();
        return;
    }
    std::vector<Layer> layers;
    Codec<std::vector<Layer>>::Read(layers, json, reader);
    // Cleared only after the list has been read, so a read that throws leaves the caller's mask as
    // it was.
    mask = {};
    for (const Layer layer : layers) {
        mask.bits |= 1u << layer.index;
    }
}

}
