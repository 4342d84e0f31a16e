/*
 * Reads a line's points from content and hands them out in world space.
 */
#include "engine/render/LineRenderer.h"

namespace Engine {

void LineRenderer::Describe(Fields& fields)
{
    fields.Optional("points", _points);
    fields.Optional("isInWorldSpace", _isInWorldSpace);
    fields.Optional("isLoop", _isLoop);
    Ribbon::Describe(fields);
}

// The span refers to the line's own points or to `room`, so it holds only until that vector
// changes or goes.
std::span<const Vec3> LineRenderer::WorldPoints(std::vector<Vec3>& room) const
{
    if (_isInWorldSpace) {
        return _points;
    }
    room.clear();
    for (const Vec3& point : _points) {
        room.push_back(Host().TransformPoint(point));
    }
    return room;
}

}
