#include "game/world/enemies/legs/CylinderMesh.h"

#include "engine/core/AngleTurns.h"
#include "engine/render/LineRenderer.h"

namespace Dustreach::Gameplay {

namespace {

constexpr uint8_t FullEmission = 255;

}

void CylinderMesh::Describe(Fields& fields)
{
    fields.Optional("verticeCount", _verticeCount).AtLeast(3);
    fields.Optional("glowsFrom", _glowsFrom);
    Renderer::Describe(fields);
    // The fields are read after this.
    _rings.clear();
}

Bounds CylinderMesh::WorldBounds() const
{
    return Host().Get<LineRenderer>().WorldBounds();
}

void CylinderMesh::Submit(IMeshSink& sink)
{
    if (Mesh& mesh = Rebuild(); !mesh.IsEmpty()) {
        sink.Add(mesh, Mat4());
    }
}

Mesh& CylinderMesh::Rebuild()
{
    if (!_mesh) {
        _mesh = Make<Mesh>();
    }
    const auto& line = Host().Get<LineRenderer>();
    if (line.Points().size() < 2) {
        _mesh->Clear();
        return *_mesh;
    }
    // A strand moves in every frame, but mostly keeps as many points: its triangles then stay as they are, and only
    // its vertices are written again.
    const auto ringsCount = static_cast<uint32_t>(line.Points().size() - 1);
    const size_t verticesCount = ringsCount * static_cast<size_t>(_verticeCount) + 1;
    if (_mesh->Vertices().size() != verticesCount) {
        _mesh->Clear();
        _mesh->Reserve(verticesCount, 0);
        for (size_t vertex = 0; vertex < verticesCount; ++vertex) {
            _mesh->AddVertex({});
        }
        JoinRings(ringsCount);
    }
    WriteRings(line, _mesh->EditVertices());
    return *_mesh;
}

void CylinderMesh::WriteRings(const LineRenderer& line, std::span<Vertex> vertices)
{
    const std::vector<Vec3>& points = line.Points();
    const std::span<const Ring> rings = RingsFor(line);
    // From one corner to the next, about each ring's own direction.
    const AngleTurns cornerTurns(360.0f / static_cast<float>(_verticeCount));
    auto vertex = vertices.begin();
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        const Ring& ring = rings[index];
        const Vec3 direction = Normalized(points[index + 1] - points[index]);
        const Quat step = cornerTurns.About(direction);

        // The steeper the stretch, the shorter this is: the tube thins toward a planted foot.
        Vec3 spoke = glm::cross(direction, Axis::Up) * ring.girth;
        for (int corner = 0; corner < _verticeCount; ++corner) {
            *vertex++ = {.position = points[index] + spoke,
                .normal = Normalized(spoke),
                .color = ring.color,
                .emission = ring.emission};
            spoke = step * spoke;
        }
    }
    const uint8_t tipEmission = (vertex - 1)->emission;
    *vertex = {.position = points.back(), .color = _tipColor, .emission = tipEmission};
}

std::span<const CylinderMesh::Ring> CylinderMesh::RingsFor(const LineRenderer& line)
{
    const size_t ringsCount = line.Points().size() - 1;
    if (_rings.size() == ringsCount && _ringsLook == line.LookChanges()) {
        return _rings;
    }
    _ringsLook = line.LookChanges();
    _rings.clear();
    for (size_t index = 0; index < ringsCount; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(ringsCount + 1);
        _rings.push_back({.girth = 0.5f * line.Width() * line.WidthCurve().Evaluate(share),
            .color = Pack(line.GetGradient().Evaluate(share)),
            .emission = share >= _glowsFrom ? FullEmission : uint8_t{0}});
    }
    _tipColor = Pack(line.GetGradient().Evaluate(1.0f));
    return _rings;
}

void CylinderMesh::JoinRings(uint32_t ringsCount)
{
    const auto ringSize = static_cast<uint32_t>(_verticeCount);
    const uint32_t lastRing = (ringsCount - 1) * ringSize;
    const uint32_t tip = lastRing + ringSize;

    // One band winds up the tube like a bandage: a ring's last corner is followed by the next ring's first.
    for (uint32_t corner = 0; corner < lastRing; ++corner) {
        _mesh->AddTriangle(corner, corner + 1, corner + ringSize);
        _mesh->AddTriangle(corner + ringSize, corner + 1, corner + ringSize + 1);
    }
    for (uint32_t corner = lastRing + 1; corner < tip; ++corner) {
        _mesh->AddTriangle(corner - 1, corner, tip);
    }
}

}
