#pragma once

#include "engine/landscape/LandscapeRule.h"
#include "engine/landscape/Lattice.h"

namespace Engine {

/// A trail or a road that winds through its points, with the ruts of wagons if it has any.
class GroundPath final : public LandscapeRule {
public:
    GroundPath();
    void Describe(Fields& fields) override;
    void AfterRead() override;

    [[nodiscard]] Footprint GetFootprint() const override { return Footprint::Path; }

private:
    [[nodiscard]] std::span<const Surface> TileSurfaces() const override { return DecalSurfaces; }
    void PaintTile(Mesh& mesh, Vec2 corner) const override;
    [[nodiscard]] float PaintReach() const override;
    [[nodiscard]] bool BuildsShapes() const override { return true; }
    void Build(TiledMesh& tiles) const override;
    void AddRut(TiledMesh& tiles, float offset, int seed) const;

    Polyline _points;
    float _width = 2.5f;
    Color _color = Color::FromBytes(201, 143, 86);
    int _rutCount = 0;
};

}
