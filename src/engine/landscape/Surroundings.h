#pragma once

#include "engine/landscape/LandscapeRule.h"

namespace Engine {

/// The other rules of a scene as one of them sees them: every point is in that rule's own space.
class Surroundings {
public:
    explicit Surroundings(const LandscapeRule& viewer);

    /// To the nearest rule with one of those footprints; negative inside it.
    [[nodiscard]] float DistanceTo(std::initializer_list<Footprint> footprints, Vec2 point) const;
    [[nodiscard]] std::vector<Polyline> EdgesOf(Footprint footprint) const;

private:
    struct Neighbour {
        Handle<LandscapeRule> rule;
        Footprint footprint;
        Mat4 fromViewer;
    };

    std::vector<Neighbour> _neighbours;
    /// The same, by footprint: a tile's corners each ask for the distance to one kind, most of them to water.
    std::map<Footprint, std::vector<Neighbour>> _byFootprint;
};

}
