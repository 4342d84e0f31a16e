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
    // What is read into the fields comes after this.
    ForgetLook();
    ForgetBounds();
}

// A range indicator sets both in every frame, mostly to what they were.
void Ribbon::SetWidth(float width)
{
    if (width != _width) {
        _width = width;
        ForgetLook();
        ForgetBounds();
    }
}

void Ribbon::SetGradient(Gradient gradient)
{
    if (gradient != _gradient) {
        _gradient = std::move(gradient);
        ForgetLook();
    }
}

// A strand of a leg is asked for its box several times a frame (for itself, its tube and its body), and moves once.
Bounds Ribbon::WorldBounds() const
{
    if (_bounds && KeepsWorldPoints()) {
        return *_bounds;
    }
    std::vector<Vec3> room;
    Bounds bounds;
    for (const Vec3& point : WorldPoints(room)) {
        bounds.Include(point);
    }
    bounds = bounds.Grown(_width);
    if (KeepsWorldPoints()) {
        _bounds = bounds;
    }
    return bounds;
}

void Ribbon::Submit(IMeshSink& sink)
{
    const std::span<const Vec3> points = WorldPoints(_pointsRoom);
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
    const std::span<const Along> along = AlongFor(segments);
    const PackedNormal normal = facing;
    const std::span<Vertex> vertices = _mesh->EditVertices();
    for (int index = 0; index <= segments; ++index) {
        const Vec3 across = Normalized(glm::cross(facing, pointAt(index + 1) - pointAt(index - 1)));
        const Vec3 halfWidth = across * along[index].halfWidth;
        vertices[2 * index] = {pointAt(index) - halfWidth, normal, along[index].color};
        vertices[2 * index + 1] = {pointAt(index) + halfWidth, normal, along[index].color};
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

void Ribbon::ForgetLook()
{
    _along.clear();
    ++_lookChanges;
}

std::span<const Ribbon::Along> Ribbon::AlongFor(int segments)
{
    if (_along.size() != static_cast<size_t>(segments + 1)) {
        _along.clear();
        for (int index = 0; index <= segments; ++index) {
            const float share = static_cast<float>(index) / static_cast<float>(segments);
            _along.push_back({0.5f * _width * _widthCurve.Evaluate(share), Pack(_gradient.Evaluate(share))});
        }
    }
    return _along;
}

}
