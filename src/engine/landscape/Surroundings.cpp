/*
 * Gathers the other rules under the viewer's root that have a footprint, then answers distance and
 * edge queries about them in the viewer's space. Rules and matrices are taken once, in the
 * constructor, so one added or moved later goes unnoticed until a new instance is made. Rules
 * whose handle has become empty are skipped.
 */
#include "engine/landscape/Surroundings.h"

namespace Engine {

namespace {

// The answer when no matching rule exists, and also the upper limit of every answer.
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
            // Read from right to left: from the viewer's space to the world, then into the rule's
            // space, where its Distance expects the point.
            _neighbours.push_back(
                {rule, rule->GetFootprint(), glm::inverse(rule->Host().WorldMatrix()) * viewer.Host().WorldMatrix()});
            _byFootprint[rule->GetFootprint()].push_back(_neighbours.back());
        }
    }
}

// Each list keeps the order in which the rules were found, so that ties come out alike however they are picked out.
float Surroundings::DistanceTo(std::initializer_list<Footprint> footprints, Vec2 point) const
{
    float nearest = FarAway;
    const auto measure = [&](const Neighbour& neighbour) {
        if (neighbour.rule) {
            nearest = std::min(nearest, neighbour.rule->Distance(Moved(neighbour.fromViewer, point)));
        }
    };
    // One footprint is looked up directly, which spares going through every neighbour for each
    // point.
    if (footprints.size() == 1) {
        if (const auto ofKind = _byFootprint.find(*footprints.begin()); ofKind != _byFootprint.end()) {
            std::ranges::for_each(ofKind->second, measure);
        }
        return nearest;
    }
    for (const Neighbour& neighbour : _neighbours) {
        if (std::ranges::count(footprints, neighbour.footprint) > 0) {
            measure(neighbour);
        }
    }
    return nearest;
}

std::vector<Polyline> Surroundings::EdgesOf(Footprint footprint) const
{
    std::vector<Polyline> edges;
    for (const Neighbour& neighbour : _neighbours) {
        if (neighbour.rule && neighbour.footprint == footprint) {
            const Mat4 toViewer = glm::inverse(neighbour.fromViewer);
            // The points changed here belong to the new entry in `edges`, so the rule's own area
            // stays as it is.
            for (Vec2& point : edges.emplace_back(neighbour.rule->GetArea().Edge())) {
                point = Moved(toViewer, point);
            }
        }
    }
    return edges;
}

}
