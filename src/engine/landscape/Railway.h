#pragma once

#include "engine/landscape/LandscapeRule.h"
#include "engine/landscape/Lattice.h"

namespace Engine {

/// Rails on sleepers, on a bed of gravel, in a curve through its points. People walk over it.
class Railway final : public LandscapeRule {
public:
    void Describe(Fields& fields) override;
    void AfterRead() override;

    [[nodiscard]] Footprint GetFootprint() const override { return Footprint::Path; }

private:
    [[nodiscard]] std::span<const Surface> TileSurfaces() const override { return DecalSurfaces; }
    void PaintTile(Mesh& mesh, Vec2 corner) const override;
    [[nodiscard]] float PaintReach() const override;
    [[nodiscard]] bool BuildsShapes() const override { return true; }
    void Build(TiledMesh& tiles) const override;

    Polyline _points;
    float _gauge = 1.0f;
    Color _bedColor = Color::FromBytes(176, 152, 124);
};

}
