#pragma once

#include "engine/landscape/LandscapeRule.h"
#include "engine/render/Gradient.h"

namespace Engine {

ENGINE_ENUM(FloorStyle, Planks, Stones, Furrows);

/// A boardwalk, a bridge, a paved yard or a ploughed field, over a box of ground. Its rows run along X.
class Floor final : public LandscapeRule {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Footprint GetFootprint() const override { return Footprint::Floor; }

private:
    void OnCreate() override;
    [[nodiscard]] bool BuildsShapes() const override { return true; }
    void Build(TiledMesh& tiles) const override;
    void AddPiece(Mesh& mesh, Vec2 min, Vec2 max, RandomStream& random) const;
    [[nodiscard]] Color PickColor(RandomStream& random) const;

    FloorStyle _style = FloorStyle::Planks;
    std::optional<Gradient> _colors;
    float _height = 0.06f;
};

}
