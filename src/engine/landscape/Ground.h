#pragma once

#include "engine/landscape/LandscapeRule.h"
#include "engine/landscape/Lattice.h"
#include "engine/render/Gradient.h"

namespace Engine {

/// Blots of one colour, all over the ground.
struct GroundBlots {
    Color color;
    float coverage = 0.25f;
    float size = 6.0f;

    void Describe(Fields& fields);
};

/// Small things that lie or grow all over the ground.
struct GroundDetail {
    Gradient colors;
    /// To a square metre.
    float density = 0.15f;
    FloatRange scale{0.7f, 1.3f};

    void Describe(Fields& fields);
};

/// The level ground of a scene, with its changes of colour, tufts and pebbles. It dips under any water.
class Ground final : public LandscapeRule {
public:
    Ground();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    /// The soil, its tufts and its pebbles, and the blots over them, if it has any.
    [[nodiscard]] std::span<const Surface> TileSurfaces() const override
    {
        return std::span(PaintedSurfaces).first(_blots.empty() ? 1 : 2);
    }
    void PaintTile(Mesh& mesh, Vec2 corner) const override;
    /// Its soil, blots, tufts and pebbles all keep inside its area.
    [[nodiscard]] float PaintReach() const override { return 0.0f; }
    void AddSoil(Mesh& mesh, Vec2 corner) const;
    void AddBlots(Mesh& mesh, Vec2 corner, const GroundBlots& blots, int seed) const;
    void AddTufts(Mesh& mesh, Vec2 corner) const;
    void AddPebbles(Mesh& mesh, Vec2 corner) const;
    /// Where on a tile details go: in loose groups, and never on a floor or in water.
    [[nodiscard]] std::vector<Vec2> PickPlaces(Vec2 corner, const GroundDetail& detail, int seed) const;

    static constexpr std::array PaintedSurfaces{Surface::Opaque, Surface::Decal};

    Gradient _colors;
    std::vector<GroundBlots> _blots;
    std::optional<GroundDetail> _tufts;
    std::optional<GroundDetail> _pebbles;
};

/// A ragged patch of another colour on the ground: grass, mud, a yard, a scorch mark.
class Patch final : public LandscapeRule {
public:
    Patch();
    void Describe(Fields& fields) override;
    [[nodiscard]] Footprint GetFootprint() const override { return _isBare ? Footprint::Bare : Footprint::None; }

private:
    [[nodiscard]] std::span<const Surface> TileSurfaces() const override { return DecalSurfaces; }
    void PaintTile(Mesh& mesh, Vec2 corner) const override;
    [[nodiscard]] float PaintReach() const override { return DecalRim + _raggedness; }

    Gradient _colors;
    float _raggedness = 0.8f;
    /// Swept or trodden: neither the ground's tufts nor scatter grow on it.
    bool _isBare = false;
};

}
