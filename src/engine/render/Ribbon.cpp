#include "engine/render/Ribbon.h"

namespace Engine {

void Ribbon::Describe(Fields& fields)
{
    fields.Optional("width", _width).AtLeast(0);
    fields.Optional("widthCurve", _widthCurve);
    fields.Optional("color", _gradient);
    fields.Optional("surface", _surface);
    fields.Optional("isFlat", _isFlat);
    fields.Optional("dashes", _dashCount).AtLeast(0);
    Renderer::Describe(fields);
}

Bounds Ribbon::WorldBounds() const
{
    Bounds bounds;
    for (const Vec3& point : WorldPoints()) {
        bounds.Include(point);
    }
    return bounds.Grown(_width);
}

void Ribbon::Submit(IMeshSink& sink)
{
    const std::vector<Vec3> points = WorldPoints();
    const int count = static_cast<int>(points.size());
    if (count < 2) {
        return;
    }
    const auto pointAt = [&](int index) {
        return points[IsClosed() ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    const Vec3 facing = _isFlat ? Axis::Up : -Vec3(sink.EyeMatrix()[2]);
    const int segments = IsClosed() ? count : count - 1;

    if (!_mesh) {
        _mesh = Make<Mesh>();
    }
    // A line that moves in every frame (a strand of a leg) mostly keeps as many points: its triangles then stay as they
    // are, and only its vertices are written again.
    if (_mesh->Vertices().size() != 2 * static_cast<size_t>(segments + 1)
        || _mesh->Parts().front().surface != _surface) {
        JoinPoints(segments);
    }
    const PackedNormal normal = facing;
    const std::span<Vertex> vertices = _mesh->EditVertices();
    for (int index = 0; index <= segments; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(segments);
        const Vec3 across = Normalized(glm::cross(facing, pointAt(index + 1) - pointAt(index - 1)));
        const Vec3 halfWidth = across * (0.5f * _width * _widthCurve.Evaluate(share));
        const PackedColor color = Pack(_gradient.Evaluate(share));
        vertices[2 * index] = {pointAt(index) - halfWidth, normal, color};
        vertices[2 * index + 1] = {pointAt(index) + halfWidth, normal, color};
    }
    sink.Add(*_mesh, Mat4());
}

void Ribbon::JoinPoints(int segments)
{
    _mesh->Clear();
    _mesh->BeginPart(_surface);
    for (int index = 0; index <= segments; ++index) {
        const uint32_t left = _mesh->AddVertex({});
        const uint32_t right = _mesh->AddVertex({});
        const bool isInGap = (index - 1) * _dashCount * 3 / segments % 3 == 2;
        if (index > 0 && !isInGap) {
            _mesh->AddQuad(left - 2, left, right, right - 2);
        }
    }
}

}
