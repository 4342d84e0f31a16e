#include "engine/landscape/Surroundings.h"

namespace Engine {

namespace {

constexpr float FarAway = 1000.0f;

Vec2 Moved(const Mat4& transform, Vec2 point)
{
    return GroundPoint(transform * Vec4(OnGround(point), 1.0f));
}

}

Surroundings::Surroundings(const LandscapeRule& viewer)
{
    for (LandscapeRule* rule : viewer.Host().Root().FindAllInChildren<LandscapeRule>(Inactive::Include)) {
        if (rule != &viewer && rule->GetFootprint() != Footprint::None) {
            _byFootprint[rule->GetFootprint()].push_back(
                {rule, glm::inverse(rule->Host().WorldMatrix()) * viewer.Host().WorldMatrix()});
        }
    }
}

float Surroundings::DistanceTo(std::initializer_list<Footprint> footprints, Vec2 point) const
{
    float nearest = FarAway;
    for (const Footprint footprint : footprints) {
        if (const auto ofKind = _byFootprint.find(footprint); ofKind != _byFootprint.end()) {
            for (const Neighbour& neighbour : ofKind->second) {
                if (neighbour.rule) {
                    nearest = std::min(nearest, neighbour.rule->Distance(Moved(neighbour.fromViewer, point)));
                }
            }
        }
    }
    return nearest;
}

std::vector<Polyline> Surroundings::EdgesOf(Footprint footprint) const
{
    std::vector<Polyline> edges;
    const auto ofKind = _byFootprint.find(footprint);
    if (ofKind == _byFootprint.end()) {
        return edges;
    }
    for (const Neighbour& neighbour : ofKind->second) {
        if (neighbour.rule) {
            const Mat4 toViewer = glm::inverse(neighbour.fromViewer);
            for (Vec2& point : edges.emplace_back(neighbour.rule->GetArea().Edge())) {
                point = Moved(toViewer, point);
            }
        }
    }
    return edges;
}

}
