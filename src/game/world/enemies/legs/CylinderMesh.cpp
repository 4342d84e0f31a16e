#include "game/world/enemies/legs/CylinderMesh.h"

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
    _mesh->Clear();
    const auto& line = Host().Get<LineRenderer>();
    if (line.Points().size() >= 2) {
        AddRings(line);
        _mesh->AddVertex({.position = line.Points().back(),
            .color = Pack(line.GetGradient().Evaluate(1.0f)),
            .emission = _mesh->Vertices().back().emission});
        JoinRings(static_cast<uint32_t>(line.Points().size() - 1));
    }
    return *_mesh;
}

void CylinderMesh::AddRings(const LineRenderer& line)
{
    const std::vector<Vec3>& points = line.Points();
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(points.size());
        const Vec3 direction = Normalized(points[index + 1] - points[index]);
        const Quat step = AngleAxis(360.0f / static_cast<float>(_verticeCount), direction);
        const PackedColor color = Pack(line.GetGradient().Evaluate(share));
        const uint8_t emission = share >= _glowsFrom ? FullEmission : 0;

        // The steeper the stretch, the shorter this is: the tube thins toward a planted foot.
        Vec3 spoke = glm::cross(direction, Axis::Up) * (0.5f * line.Width() * line.WidthCurve().Evaluate(share));
        for (int corner = 0; corner < _verticeCount; ++corner) {
            _mesh->AddVertex(
                {.position = points[index] + spoke, .normal = Normalized(spoke), .color = color, .emission = emission});
            spoke = step * spoke;
        }
    }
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
