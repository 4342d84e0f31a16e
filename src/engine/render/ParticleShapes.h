#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// The first three are solid and lit; the others are flat, and face the camera. A `Spark` is stretched along its way.
ENGINE_ENUM(ParticleShape, Chip, Splinter, Puff, Glow, Disc, Ring, Star, Spark, Square);

struct ParticleLook {
    ParticleShape shape = ParticleShape::Puff;
    /// None: the one that suits the shape.
    std::optional<Surface> surface;
    /// A flat shape lies on the ground in place of facing the camera.
    bool isFlat = false;

    [[nodiscard]] bool IsSolid() const { return shape <= ParticleShape::Puff; }
    /// The surface that it is drawn with, given or suited to the shape.
    [[nodiscard]] Surface DrawnSurface() const;
};

/// Fills a mesh with particles, in world space.
class ParticleShapes {
public:
    struct Instance {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float angle;
        float size;
        Color color;
    };

    /// Empties the mesh, and makes room in it for that many particles.
    ParticleShapes(Mesh& mesh, const ParticleLook& look, const Mat4& eye, size_t count);

    void Add(const Instance& particle);

private:
    [[nodiscard]] Mat4 TransformOf(const Instance& particle) const;

    Mesh& _mesh;
    const ParticleLook& _look;
    const Mesh& _shape;
    Quat _facing;
};

}
