#pragma once

#include "engine/landscape/LandscapeRule.h"
#include "engine/render/Gradient.h"

namespace Engine {

/// A pond or a river. Nobody can walk into it, except along a floor that is laid over it.
class Water final : public LandscapeRule {
public:
    Water();
    void Describe(Fields& fields) override;

    [[nodiscard]] Footprint GetFootprint() const override { return Footprint::Water; }
    [[nodiscard]] float Distance(Vec2 point) const override;

private:
    void OnCreate() override;
    [[nodiscard]] std::span<const Surface> TileSurfaces() const override { return PaintedSurfaces; }
    void PaintTile(Mesh& mesh, Vec2 corner) const override;
    /// Its shore only ever strays inward.
    [[nodiscard]] float PaintReach() const override { return 0.0f; }

    static constexpr std::array PaintedSurfaces{Surface::Water};

    /// From the shallows to the deep.
    Gradient _colors{{Color::FromBytes(122, 198, 196), Color::FromBytes(79, 163, 181), Color::FromBytes(52, 128, 158)}};
};

}
