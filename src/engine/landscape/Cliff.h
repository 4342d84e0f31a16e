#pragma once

#include "engine/landscape/Forms.h"
#include "engine/landscape/LandscapeRule.h"
#include "engine/render/Gradient.h"
#include "engine/render/ModelAsset.h"

namespace Engine {

/// Layered rock that fills an area, or else everything around it. It steps up from its edge in ledges.
class Cliff final : public LandscapeRule {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Footprint GetFootprint() const override { return Footprint::Obstacle; }
    [[nodiscard]] float Distance(Vec2 point) const override;

private:
    void OnCreate() override;
    [[nodiscard]] bool BuildsShapes() const override { return true; }
    void Build(TiledMesh& tiles) const override;
    [[nodiscard]] Bounds LocalBounds() const override;

    void AddFoot(TiledMesh& tiles) const;
    void AddFace(TiledMesh& tiles) const;
    void AddPlateau(TiledMesh& tiles) const;
    /// A pillar of strata from the ground up, of which those wholly below `hidden` are left out.
    void AddPillar(TiledMesh& tiles, Vec2 place, float radius, float hidden, float top) const;
    void AddGrowth(TiledMesh& tiles, Vec3 position, RandomStream& random) const;
    [[nodiscard]] float HeightAt(Vec2 place) const;
    /// Points along the edge, that far into the rock.
    [[nodiscard]] Polyline AlongEdge(float step, float depth) const;

    float _height = 4.0f;
    /// How far the rock reaches outward from the area; at 0 it fills the area instead.
    float _surrounds = 0.0f;
    Gradient _strata{{Color::FromBytes(168, 85, 58), Color::FromBytes(200, 118, 78), Color::FromBytes(181, 96, 64),
        Color::FromBytes(217, 150, 100)}};
    Gradient _topColors{{Color::FromBytes(209, 150, 94), Color::FromBytes(227, 183, 120)}};
    std::vector<Asset<ModelAsset>> _growth;
    float _growthChance = 0.3f;
};

}
