#include "engine/render/LineRenderer.h"

namespace Engine {

void LineRenderer::Describe(Fields& fields)
{
    fields.Optional("points", _points);
    fields.Optional("isInWorldSpace", _isInWorldSpace);
    fields.Optional("isLoop", _isLoop);
    Ribbon::Describe(fields);
}

std::vector<Vec3> LineRenderer::WorldPoints() const
{
    std::vector<Vec3> points = _points;
    if (!_isInWorldSpace) {
        for (Vec3& point : points) {
            point = Host().TransformPoint(point);
        }
    }
    return points;
}

}
