/*
 * Declares a fence that is read as a line of points, from which it gives its base class an area,
 * walls, a mesh and bounds.
 */
#pragma once

#include "engine/landscape/LandscapeRule.h"

namespace Engine {

ENGINE_ENUM(FenceStyle, Rails, Pickets, Palisade);

/// A fence that runs straight from point to point, and stops whoever walks into it.
class Fence final : public LandscapeRule {
public:
    void Describe(Fields& fields) override;
    void AfterRead() override;

    [[nodiscard]] Footprint GetFootprint() const override { return Footprint::Obstacle; }

private:
    void OnCreate() override;
    [[nodiscard]] bool BuildsShapes() const override { return true; }
    void Build(TiledMesh& tiles) const override;
    [[nodiscard]] Bounds LocalBounds() const override;

    void AddPostsAndRails(TiledMesh& tiles, std::initializer_list<float> railHeights) const;
    void AddPickets(TiledMesh& tiles) const;
    void AddLogs(TiledMesh& tiles) const;
    [[nodiscard]] float Height() const;

    // AfterRead derives the area from these, so the two have to change together.
    Polyline _points;
    FenceStyle _style = FenceStyle::Rails;
    Color _color = Color::FromBytes(158, 112, 70);
    // When unset, Height() goes by the style: 2.8 for a palisade, 1.15 for the others.
    std::optional<float> _height;
};

}
