#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/ParticleShapes.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Emits particles of one kind; an effect is an object with a few of these below it. It starts afresh whenever it is
/// enabled, and its object's scale scales it all. docs/rendering.md explains the fields.
class ParticleSystem final : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Starts emitting from the beginning. Like `Stop` and `Clear`, it also reaches the systems below this one.
    void Play();
    /// Stops emitting; what is in the air lives on.
    void Stop();
    void Clear();
    /// True while it emits or has particles.
    [[nodiscard]] bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(IMeshSink& sink) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        Color color;
        float size;
        float angle;
        float spin;
        float life;
        float age;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Restart();
    void Prewarm();
    /// Whether a camera may see any of its particles, or where they come from, for one that is not on a screen canvas.
    [[nodiscard]] bool IsSeenInWorld() const;
    /// What `IsSeenInWorld` tests: its particles, and where they come from.
    [[nodiscard]] Bounds SeenBounds() const;
    void Step(float seconds);
    void EmitDue(float seconds);
    void Emit();
    /// `scale` is `Scale()`, which stays the same for the whole step.
    void Move(Particle& particle, float seconds, float scale) const;
    [[nodiscard]] Vec3 PickDirection() const;
    /// Whether it emits at its rate with no end, past its delay and its burst.
    [[nodiscard]] bool IsSteadyStream() const;
    /// Whether the particles live in the space of the object, rather than in the world.
    [[nodiscard]] bool IsLocal() const;
    /// The size of one of its units in the space that the particles live in.
    [[nodiscard]] float Scale() const;
    /// How many times as large as their size its particles are drawn: its object's scale, mirrored or not.
    [[nodiscard]] float SizeScale() const;
    /// From the space that the particles live in to the world.
    [[nodiscard]] Mat4 SpaceMatrix() const;

    ParticleLook _look;
    Gradient _colors;
    Gradient _colorOverLife;
    FloatRange _size{0.2f, 0.2f};
    Curve _sizeOverLife = Curve::Constant(1.0f);
    int _burst = 0;
    float _rate = 0.0f;
    float _delay = 0.0f;
    /// None: it emits at its rate until it is stopped.
    std::optional<float> _duration;
    FloatRange _life{1.0f, 1.0f};
    FloatRange _speed;
    FloatRange _spread;
    Vec3 _direction = Axis::Up;
    float _radius = 0.0f;
    Vec3 _box{0.0f};
    float _gravity = 0.0f;
    float _drag = 0.0f;
    Vec3 _wind{0.0f};
    float _spin = 0.0f;
    std::optional<float> _bounce;
    bool _followsObject = false;
    bool _playsOnEnable = true;
    bool _isPrewarmed = false;
    /// Around the particles, in the space that they live in, as of the last step.
    Bounds _particleBounds;
    /// `WorldBounds`, as of the object's pose that it was worked out in.
    mutable std::optional<Bounds> _worldBounds;
    mutable std::uint32_t _poseOfWorldBounds = 0;
    float _unseenSeconds = 0.0f;
    bool _hasBeenUnseen = false;
    bool _isUnscaled = false;

    std::vector<Particle> _particles;
    float _time = 0.0f;
    float _particlesOwed = 0.0f;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _isPrewarmDue = false;
    Ref<Mesh> _mesh;
};

}
