#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/RendererBlocks.h"

namespace Engine {

namespace {

constexpr size_t MostParticles = 512;
constexpr float PrewarmStep = 0.1f;
/// Out of view, particles move in steps this long: they still age and end, for a fraction of the work.
constexpr float UnseenStep = 0.5f;
/// What is left of a particle's speed along the ground, and of its spin, after a bounce.
constexpr float GroundFriction = 0.6f;

}

void ParticleSystem::Describe(Fields& fields)
{
    fields.Optional("shape", _look.shape);
    fields.Optional("surface", _look.surface);
    fields.Optional("isFlat", _look.isFlat);
    fields.Optional("color", _colors);
    fields.Optional("colorOverLife", _colorOverLife);
    fields.Optional("size", _size);
    fields.Optional("sizeOverLife", _sizeOverLife);
    fields.Optional("burst", _burst).AtLeast(0).AtMost(MostParticles);
    fields.Optional("rate", _rate).AtLeast(0);
    fields.Optional("delay", _delay).AtLeast(0);
    fields.Optional("duration", _duration);
    fields.Optional("life", _life);
    fields.Optional("speed", _speed);
    fields.Optional("direction", _direction);
    fields.Optional("spread", _spread);
    fields.Optional("radius", _radius).AtLeast(0);
    fields.Optional("box", _box);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag).AtLeast(0);
    fields.Optional("wind", _wind);
    fields.Optional("spin", _spin);
    fields.Optional("bounce", _bounce);
    fields.Optional("followsObject", _followsObject);
    fields.Optional("playsOnEnable", _playsOnEnable);
    fields.Optional("isPrewarmed", _isPrewarmed);
    fields.Optional("isUnscaled", _isUnscaled);
    Renderer::Describe(fields);
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Host().FindAllInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : Host().FindAllInChildren<ParticleSystem>()) {
        system->LeaveBlock();
        system->_isEmitting = false;
    }
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Host().FindAllInChildren<ParticleSystem>()) {
        system->LeaveBlock();
        system->_particles.clear();
        system->_particleBounds = {};
        system->_worldBounds.reset();
    }
}

// It is asked when the particles are stepped and again when they are drawn, so the box is kept until they or the object
// move.
Bounds ParticleSystem::WorldBounds() const
{
    // Room for a particle that grows, or is stretched by its speed.
    constexpr float SizesOfMargin = 3.0f;
    if (const std::uint32_t pose = Host().PoseVersion(); !_worldBounds || pose != _poseOfWorldBounds) {
        _worldBounds = _particleBounds.Transformed(SpaceMatrix()).Grown(_size.max * SizesOfMargin * SizeScale());
        _poseOfWorldBounds = pose;
    }
    return *_worldBounds;
}

void ParticleSystem::Submit(IMeshSink& sink)
{
    // A look ahead at what a scene will draw wants to know only what its particles are drawn with: building them for
    // it would cost every emitter of the scene at once.
    if (!sink.Wants(WorldBounds())) {
        sink.AddUnbuilt(_look.DrawnSurface());
        return;
    }
    if (!_mesh) {
        _mesh = Make<Mesh>();
    }
    ParticleShapes shapes(*_mesh, _look, sink.EyeMatrix(), _particles.size());
    const Mat4 space = SpaceMatrix();
    const float scale = SizeScale();
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.life;
        shapes.Add({.position = space * Vec4(particle.position, 1.0f),
            .velocity = Vec3(space * Vec4(particle.velocity, 0.0f)) / scale,
            .spinAxis = particle.spinAxis,
            .angle = particle.angle,
            .size = particle.size * _sizeOverLife.Evaluate(share) * scale,
            .color = particle.color * _colorOverLife.Evaluate(share)});
    }
    sink.Add(*_mesh, Mat4());
}

// Only opaque particles cast shadows; the others need not be built for a sun's view that alone reaches them.
void ParticleSystem::OnCreate()
{
    if (_look.DrawnSurface() != Surface::Opaque) {
        SetCastsShadow(false);
    }
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (_playsOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    _isEmitting = false;
    _particles.clear();
    _particleBounds = {};
    _worldBounds.reset();
}

// Nothing is emitted before this, so an effect may be enabled first and placed afterwards.
void ParticleSystem::LateUpdate()
{
    if (std::exchange(_isPrewarmDue, false)) {
        Prewarm();
    }
    if (!IsPlaying()) {
        return;
    }
    // A block keeps none that is on a screen canvas.
    const bool isOnScreenCanvas = !Block() && IsOnScreenCanvas();
    const float seconds = _isUnscaled || isOnScreenCanvas ? Time::UnscaledDelta() : Time::Delta();
    if (!isOnScreenCanvas && !IsSeenInWorld()) {
        _unseenSeconds += seconds;
        if (IsSteadyStream() && !CastsShadow()) {
            // It is grown afresh when it comes back into view, and nothing of it shows before, so it is not stepped:
            // what it has in the air stays as it is, and keeps the room that it takes when it is asked whether it is
            // seen. Should it stop meanwhile, the time is made up in one step. Till then it waits in a block, whose
            // box the views test before they look at it.
            _hasBeenUnseen = true;
            if (!Block()) {
                const SceneObject* mover = &Host();
                KeepInBlock(SeenBounds(), std::span(&mover, 1));
            }
            return;
        }
        if (_unseenSeconds >= UnseenStep) {
            Step(std::exchange(_unseenSeconds, 0.0f));
            _hasBeenUnseen = true;
        }
        return;
    }
    if (std::exchange(_hasBeenUnseen, false) && _isEmitting && !_duration) {
        // Coarse steps bunch what they emit, so a steady stream that comes back into view is grown afresh, which also
        // stands for the time that it was out of view.
        _particles.clear();
        _particleBounds = {};
        _worldBounds.reset();
        _unseenSeconds = 0.0f;
        Prewarm();
    }
    Step(seconds + std::exchange(_unseenSeconds, 0.0f));
}

void ParticleSystem::Prewarm()
{
    for (float time = 0.0f; time < _life.max; time += PrewarmStep) {
        Step(PrewarmStep);
    }
}

bool ParticleSystem::IsSeenInWorld() const
{
    // One that waits in a block that no view reaches is not seen either, and the block answers that for all of its
    // emitters at once.
    if (const std::optional<int> block = Block(); block && !PerRun<RendererBlocks>::Get().MainStackMaySee(*block)) {
        return false;
    }
    // With no camera at all there is no view to be out of.
    const Camera* main = Camera::Main();
    return !main || main->StackSees(SeenBounds(), Host().GetLayer());
}

Bounds ParticleSystem::SeenBounds() const
{
    Bounds bounds = WorldBounds();
    bounds.Include(Bounds::Around(Host().Position(), Vec3(_radius + _size.max)));
    return bounds;
}

void ParticleSystem::Restart()
{
    LeaveBlock();
    _time = -_delay;
    _particlesOwed = _burst > 0 ? 0.0f : 1.0f;
    _isEmitting = true;
    _isBurstDue = true;
    _isPrewarmDue = _isPrewarmed;
    _unseenSeconds = 0.0f;
    _hasBeenUnseen = false;
}

void ParticleSystem::Step(float seconds)
{
    LeaveBlock();
    const float scale = Scale();
    for (Particle& particle : _particles) {
        Move(particle, seconds, scale);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_isEmitting) {
        EmitDue(seconds);
    }
    _particleBounds = {};
    for (const Particle& particle : _particles) {
        _particleBounds.Include(particle.position);
    }
    _worldBounds.reset();
}

void ParticleSystem::EmitDue(float seconds)
{
    _time += seconds;
    if (_time < 0.0f) {
        return;
    }
    if (std::exchange(_isBurstDue, false)) {
        _particlesOwed += static_cast<float>(_burst);
    }
    for (_particlesOwed += _rate * seconds; _particlesOwed >= 1.0f; _particlesOwed -= 1.0f) {
        Emit();
    }
    _isEmitting = _rate > 0.0f && (!_duration || _time < *_duration);
}

void ParticleSystem::Emit()
{
    RandomStream& random = Random::Cosmetic();
    const float life = _life.Pick(random);
    if (_particles.size() == MostParticles || life <= 0.0f) {
        return;
    }
    const Vec3 inBox{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const Vec3 offset = random.InsideUnitSphere() * _radius + inBox * _box;
    const Vec3 direction = PickDirection();
    const Vec3 velocity = direction * _speed.Pick(random);
    const Mat4 toSpace = IsLocal() ? Mat4() : Host().WorldMatrix();
    _particles.push_back({.position = toSpace * Vec4(offset, 1.0f),
        .velocity = toSpace * Vec4(velocity, 0.0f),
        .spinAxis = random.OnUnitSphere(),
        .color = _colors.Pick(random.Value()),
        .size = _size.Pick(random),
        .angle = _spin != 0.0f || _look.IsSolid() ? random.Range(0.0f, 360.0f) : 0.0f,
        .spin = _spin * random.Range(0.5f, 1.0f) * (random.Value() < 0.5f ? -1.0f : 1.0f),
        .life = life,
        .age = 0.0f});
}

void ParticleSystem::Move(Particle& particle, float seconds, float scale) const
{
    particle.velocity.y -= _gravity * scale * seconds;
    particle.velocity /= 1.0f + _drag * seconds;
    particle.position += (particle.velocity + _wind * scale) * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;

    const float restHeight = particle.size * scale * 0.25f;
    if (_bounce && particle.position.y < restHeight && particle.velocity.y < 0.0f) {
        particle.position.y = restHeight;
        particle.velocity *= Vec3(GroundFriction, -*_bounce, GroundFriction);
        particle.spin *= GroundFriction;
    }
}

Vec3 ParticleSystem::PickDirection() const
{
    RandomStream& random = Random::Cosmetic();
    // One number is a filled cone; two are its inner and outer angle. Picking the cosine covers it evenly.
    const float inner = _spread.min == _spread.max ? 0.0f : _spread.min;
    const float along = random.Range(std::cos(glm::radians(_spread.max)), std::cos(glm::radians(inner)));
    const float around = random.Range(0.0f, 2.0f * Pi);
    const float aside = std::sqrt(std::max(1.0f - along * along, 0.0f));
    return Quat(Axis::Up, Normalized(_direction)) * Vec3(aside * std::cos(around), along, aside * std::sin(around));
}

bool ParticleSystem::IsSteadyStream() const
{
    return _isEmitting && !_duration && _rate > 0.0f && _time >= 0.0f && !_isBurstDue;
}

bool ParticleSystem::IsLocal() const
{
    return _followsObject || IsOnScreenCanvas();
}

float ParticleSystem::Scale() const
{
    return IsLocal() ? 1.0f : glm::length(Host().WorldMatrix()[0]);
}

float ParticleSystem::SizeScale() const
{
    return std::abs(Host().WorldScale().x);
}

Mat4 ParticleSystem::SpaceMatrix() const
{
    return IsLocal() ? Host().WorldMatrix() : Mat4();
}

}
