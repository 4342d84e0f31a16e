/*
 * Builds many particles into one mesh by appending a transformed, coloured copy of a shape for
 * each. A shape's own mesh is made once, when first asked for, either from flat bands between
 * circles or as a faceted solid. Constructing the builder clears the target and opens its one
 * part, and each particle is then added to that part. Solids turn about their own axis, while flat
 * shapes take a facing shared by all.
 */
#include "engine/render/ParticleShapes.h"

namespace Engine {

namespace {

/// A spark is longer by this many of its widths for each metre a second.
constexpr float StretchPerSpeed = 0.6f;

/// One circle of a flat shape. Every second corner of a star is drawn in toward the middle.
struct Circle {
    float radius;
    float opacity;
    float notch = 1.0f;
};

/// A shape one unit across, in the XY plane and facing -Z, made of bands between circles.
void AddBands(Mesh& mesh, uint32_t corners, std::initializer_list<Circle> circles)
{
    for (const Circle& circle : circles) {
        // Zero only for the first circle of an empty mesh, which has no circle before it to be
        // joined to, so the mesh must come in empty.
        const auto first = static_cast<uint32_t>(mesh.Vertices().size());
        for (uint32_t corner = 0; corner < corners; ++corner) {
            const float angle = 2.0f * Pi * static_cast<float>(corner) / static_cast<float>(corners);
            // Half, so that a circle of radius 1 is one unit across. A radius of 0 puts all
            // corners in the middle, and the band around it becomes a fan.
            const float radius = 0.5f * circle.radius * (corner % 2 == 1 ? circle.notch : 1.0f);
            mesh.AddVertex({Vec3(std::sin(angle), std::cos(angle), 0.0f) * radius, -Axis::Forward,
                Pack(Color::White().WithAlpha(circle.opacity))});
        }
        for (uint32_t corner = 0; first > 0 && corner < corners; ++corner) {
            const uint32_t next = (corner + 1) % corners;
            mesh.AddQuad(first - corners + corner, first + corner, first + next, first - corners + next);
        }
    }
}

/// A solid of two staggered rings between two tips: with five corners to a ring, an icosahedron.
void AddGem(Mesh& mesh, int corners, Vec3 size)
{
    // Even steps lie on the upper ring and odd ones on the lower, half a corner further on. The
    // factors 0.447 and 0.224 put each point about 0.5 from the middle, as far as the tips are.
    // Steps past the last come round again, so the closing faces need no special case.
    const auto ring = [&](int step) {
        const float angle = Pi * static_cast<float>(step) / static_cast<float>(corners);
        return Vec3(0.447f * std::sin(angle), step % 2 == 0 ? 0.224f : -0.224f, 0.447f * std::cos(angle)) * size;
    };
    const Vec3 tip = Axis::Up * 0.5f * size;
    for (int step = 0; step < corners * 2; step += 2) {
        mesh.AddFace({tip, ring(step), ring(step + 2)}, Color::White());
        mesh.AddFace({ring(step), ring(step + 1), ring(step + 2)}, Color::White());
        mesh.AddFace({ring(step + 1), ring(step + 3), ring(step + 2)}, Color::White());
        mesh.AddFace({-tip, ring(step + 3), ring(step + 1)}, Color::White());
    }
}

/// Rounded normals keep it from looking like a stone.
void AddPuff(Mesh& mesh)
{
    AddGem(mesh, 5, Vec3(1.0f));
    for (Vertex& vertex : mesh.EditVertices()) {
        // Positions are about 0.5 long, so doubled they are outward directions of length 1, which
        // outweigh the face's own normal five to one. This counts on the gem having a size of 1.
        vertex.normal = glm::normalize(Vec3(vertex.normal) * 0.2f + vertex.position * 2.0f);
    }
}

void BuildShape(Mesh& mesh, ParticleShape shape)
{
    switch (shape) {
    case ParticleShape::Chip: return AddGem(mesh, 3, {1.2f, 0.7f, 1.0f});
    case ParticleShape::Splinter: return AddGem(mesh, 3, {0.5f, 1.8f, 0.3f});
    case ParticleShape::Puff: return AddPuff(mesh);
    case ParticleShape::Glow: return AddBands(mesh, 14, {{0.0f, 1.0f}, {0.3f, 0.62f}, {0.62f, 0.18f}, {1.0f, 0.0f}});
    case ParticleShape::Disc: return AddBands(mesh, 14, {{0.0f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}});
    case ParticleShape::Ring: return AddBands(mesh, 32, {{0.66f, 0.0f}, {0.88f, 1.0f}, {0.96f, 1.0f}, {1.0f, 0.0f}});
    // Eight corners with every second one drawn in make four points: on the middle circle the tips
    // are at 0.375 and the notches at about 0.094.
    case ParticleShape::Star: return AddBands(mesh, 8, {{0.0f, 1.0f}, {0.75f, 1.0f, 0.25f}, {1.0f, 0.0f, 0.34f}});
    case ParticleShape::Spark: return AddBands(mesh, 4, {{0.0f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}});
    // The first corner is at the top, so an unturned square stands on its corner.
    case ParticleShape::Square: return AddBands(mesh, 4, {{0.0f, 1.0f}, {1.0f, 1.0f}});
    }
}

Surface DefaultSurface(ParticleShape shape)
{
    switch (shape) {
    case ParticleShape::Chip:
    case ParticleShape::Splinter: return Surface::Opaque;
    case ParticleShape::Puff: return Surface::Transparent;
    case ParticleShape::Glow: return Surface::Additive;
    default: return Surface::Unlit;
    }
}

struct ShapeMeshes {
    std::map<ParticleShape, Ref<Mesh>> byShape;
};

const Mesh& MeshOf(ParticleShape shape)
{
    Ref<Mesh>& mesh = PerRun<ShapeMeshes>::Get().byShape[shape];
    // Looking up a shape for the first time leaves an empty entry, which is filled here and found
    // by later calls.
    if (!mesh) {
        mesh = Make<Mesh>();
        BuildShape(*mesh, shape);
    }
    return *mesh;
}

}

Surface ParticleLook::DrawnSurface() const
{
    return surface.value_or(DefaultSurface(shape));
}

ParticleShapes::ParticleShapes(Mesh& mesh, const ParticleLook& look, const Mat4& eye, size_t count)
    : _mesh(mesh)
    , _look(look)
    , _shape(MeshOf(look.shape))
    , _facing(look.isFlat ? AngleAxis(90.0f, Axis::Right) : glm::quat_cast(eye))
{
    _mesh.Clear();
    _mesh.Reserve(_shape.Vertices().size() * count, _shape.Indices().size() * count);
    _mesh.BeginPart(look.DrawnSurface());
}

void ParticleShapes::Add(const Instance& particle)
{
    // A particle of no size adds no vertices, so `count` is only an upper bound for the room
    // reserved.
    if (particle.size > 0.0f) {
        _mesh.Append(_shape, _shape.Parts().front(), TransformOf(particle), particle.color);
    }
}

Mat4 ParticleShapes::TransformOf(const Instance& particle) const
{
    const Vec3 size(particle.size);
    if (_look.IsSolid()) {
        return Compose(particle.position, AngleAxis(particle.angle, particle.spinAxis), size);
    }
    if (_look.shape != ParticleShape::Spark) {
        return Compose(particle.position, _facing * AngleAxis(particle.angle, Axis::Forward), size);
    }
    // Brings the velocity into the shape's own plane and drops the depth, so motion straight
    // toward or away from the eye neither turns nor stretches a spark.
    const Vec2 seen = glm::inverse(_facing) * particle.velocity;
    const Quat heading = AngleAxis(glm::degrees(std::atan2(seen.y, seen.x)), Axis::Forward);
    constexpr float LongestStretch = 6.0f;
    // A seen speed of 3 gives 1 + 3 * 0.6 = 2.8 widths; from about 8.3 on, the length stays at 6.
    const float stretch = std::min(1.0f + glm::length(seen) * StretchPerSpeed, LongestStretch);
    return Compose(particle.position, _facing * heading, size * Vec3(stretch, 1.0f, 1.0f));
}

}
