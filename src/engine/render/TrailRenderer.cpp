/*
 * Marks where the object has been, drops marks once they are older than `_seconds`, and rounds the
 * way between the rest into points for the ribbon.
 */
#include "engine/render/TrailRenderer.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine {

namespace {

constexpr float SmallestStep = 0.03f;
/// A swing lasts only a few frames, so the way between two marks is rounded off.
constexpr int PointsPerMark = 3;

}

void TrailRenderer::Describe(Fields& fields)
{
    fields.Optional("seconds", _seconds).AtLeast(0);
    Ribbon::Describe(fields);
}

void TrailRenderer::OnDisable()
{
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate()
{
    while (!_marks.empty() && Time::Now() - _marks.back().time > _seconds) {
        _marks.pop_back();
    }
    // An object that hardly moves adds no marks, so its trail runs out down to a single one.
    if (_marks.empty() || glm::distance(_marks.front().position, Host().Position()) > SmallestStep) {
        _marks.push_front({Host().Position(), Time::Now()});
    }
}

std::span<const Vec3> TrailRenderer::WorldPoints(std::vector<Vec3>& room) const
{
    // Without marks this is -1 and the loop never runs, so `at` is not called. Four marks give
    // steps 0 to 9, the last exactly on the oldest mark.
    const int last = static_cast<int>(_marks.size()) - 1;
    const auto at = [&](int mark) { return _marks[std::clamp(mark, 0, last)].position; };
    room.clear();
    for (int step = 0; step <= last * PointsPerMark; ++step) {
        const int mark = step / PointsPerMark;
        const float share = static_cast<float>(step % PointsPerMark) / PointsPerMark;
        room.push_back(glm::catmullRom(at(mark - 1), at(mark), at(mark + 1), at(mark + 2), share));
    }
    return room;
}

}
