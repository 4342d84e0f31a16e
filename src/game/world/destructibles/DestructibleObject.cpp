/*
 * Turns damage into lost health, visual states and drops. ApplyDamage lowers the health, runs Die
 * when none is left, derives the new state from the share that remains and returns the drops of
 * the states passed. Init sends saved health down the same path, so loading and playing agree on
 * state and death. The state index and the dead flag are kept here, while the health itself lives
 * in the Health component.
 */
#include "game/world/destructibles/DestructibleObject.h"

#include "audio/Sounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "game/flow/scenes/SceneObjectsRegistry.h"
#include "game/gameplay/world-ui/HealthProgressBarView.h"
#include "game/gameplay/world-ui/WorldSpaceUIOwner.h"
#include "game/graphics/ShaderFlash.h"
#include "ui-core/windows/UIOwner.h"

namespace Dustreach::Gameplay {

namespace {
// Longer than the bar's time below, so the bar runs out before the object that carries it is
// switched off.
constexpr float DeathDelay = 1.0f;
constexpr float AfterDeathUIVisibilityDuration = 0.7f;
}

DestructibleObject::DestructibleObject() = default;
DestructibleObject::~DestructibleObject() = default;

void DestructibleObject::Describe(Fields& fields)
{
    GuidOwner::Describe(fields);
    fields.Optional("level", _level).AtLeast(0);
    fields.Optional("taskId", _taskId);
    fields.Optional("requiredGatheringTool", _requiredGatheringTool);
    fields.Optional("objectsMustBeDestroyedFirst", _objectsMustBeDestroyedFirst);
    fields.Optional("statesHealth", _statesHealth);
    fields.Add("visualRoot", _visualRoot);
    fields.Add("canvasPrototype", _canvasPrototype);
    fields.Optional("canvasOffset", _canvasOffset);
    fields.Optional("canvasOffsetToTheCamera", _canvasOffsetToTheCamera);
    fields.Optional("damageSound", _damageSound);
    fields.Optional("destroySound", _destroySound);
    fields.Optional("playBaseHit", _playBaseHit);
}

void DestructibleObject::OnCreate()
{
    GuidOwner::OnCreate();
    // Shows state 0 for now; ApplyDamage switches it once Init has brought in the saved health.
    ShowState();
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::IncludeTaskObject(_taskId, *this);
    }
    SceneObjectsRegistry::IncludeGuidOwner(Guid(), *this);
}

void DestructibleObject::OnDestroy()
{
    if (_taskId != TaskObjectId::None) {
        SceneObjectsRegistry::ExcludeTaskObject<DestructibleObject>(_taskId);
    }
    SceneObjectsRegistry::ExcludeGuidOwner<DestructibleObject>(Guid());
}

bool DestructibleObject::HasNotDestroyedDependencies() const
{
    return std::ranges::any_of(
        _objectsMustBeDestroyedFirst, [](const auto& first) { return first && first->IsAlive(); });
}

VisualEffectType DestructibleObject::DestructionVFX() const
{
    const auto* strategy = Host().Find<DestructibleVfxStrategy>();
    return strategy ? strategy->GetDeathEffect() : VisualEffectType::None;
}

UIOwner* DestructibleObject::GetUIOwner() const
{
    return Host().FindInChildren<UIOwner>(Inactive::Include);
}

WorldSpaceUIOwner& DestructibleObject::GetWorldSpaceUIOwner()
{
    if (!_worldSpaceUIOwner) {
        _canvas = _canvasPrototype->Instantiate(&Host());
        // Cancels the scale inherited from the object: a canvas of scale 1 under an object of
        // world scale 2 gets 0.5.
        _canvas->SetLocalScale(_canvas->LocalScale() / Host().WorldScale());
        _worldSpaceUIOwner = Make<WorldSpaceUIOwner>(*_canvas->FindInChildren<Canvas>());
    }
    return *_worldSpaceUIOwner;
}

// The getter is called for its side effect: _canvas is empty until it has run.
void DestructibleObject::UpdateCanvasOffset(const Camera& mainCamera)
{
    (void)GetWorldSpaceUIOwner();
    const Vec3 resting = Host().Position() + _canvasOffset;
    _canvas->SetPosition(resting + Normalized(mainCamera.Host().Position() - resting) * _canvasOffsetToTheCamera);
}

void DestructibleObject::Init(float health, float maxHealth)
{
    GetHealth().Init(maxHealth);
    // Saved 30 of 100 becomes a hit of 70; a saved value above the maximum gives 0 and a negative
    // one the full 100. The returned drops are ignored, so loading pays nothing out. Listeners of
    // DamageReceived are called here too, before IsInitialized turns true.
    ApplyDamage(std::clamp(GetHealth().Max() - health, 0.0f, GetHealth().Max()), true, false);
    _isInitialized = true;
    Initialized.Raise();
}

ItemsDropConfig DestructibleObject::ApplyDamage(float damage, bool instantDeath, bool makeDirty)
{
    if (_isDead) {
        return {};
    }
    GetHealth().ApplyDamage(damage, makeDirty);
    if (!IsAlive()) {
        Die(instantDeath);
    }
    const int oldState = std::exchange(_state, StateFromHealth());
    ItemsDropConfig drops = DropsBetween(oldState, _state);
    if (_state != oldState && IsAlive()) {
        ShowState();
    }
    DamageReceived.Raise();
    if (!instantDeath) {
        Sounds::Play(&Sounds::hitDebris);
        PlayHitSounds(_damageSound);
    }
    return drops;
}

int DestructibleObject::StateFromHealth() const
{
    const float share = GetHealth().CurrentPercent();
    // With thresholds 0.3 and 0.6, a share of 0.5 stops at 0.6, one from the end: state 1. A share
    // of 0.2 gives 2, while 1.0 finds none and gives 0. The search relies on the ascending order.
    const auto reached = std::ranges::find_if(_statesHealth, [share](float threshold) { return threshold >= share; });
    return static_cast<int>(_statesHealth.end() - reached);
}

ItemsDropConfig DestructibleObject::DropsBetween(int fromState, int toState) const
{
    const std::vector<ItemsDropConfig>& config = DropConfig();
    ItemsDropConfig drops;
    // Going from state 0 to 2 collects entries 0 and 1. A rise in health collects nothing. Entries
    // are appended without summing, so one item can appear twice.
    for (int state = fromState; state < toState && !config.empty(); ++state) {
        if (state >= std::ssize(config)) {
            OrvoLogger::LogError("Drop config for {} has wrong number of elements ({}. State index is {}.",
                Host().Name(), config.size(), toState - 1);
            break;
        }
        drops.insert(drops.end(), config[state].begin(), config[state].end());
    }
    return drops;
}

void DestructibleObject::ShowState()
{
    if (auto* states = Host().Find<StatesMechanism>()) {
        states->SwitchState(_state);
    }
}

void DestructibleObject::Die(bool isInstant)
{
    // Set before Destroyed is raised, so damage dealt by a listener returns at once.
    _isDead = true;
    _visualRoot->SetActive(false);
    for (Collider* collider : Host().FindAll<Collider>()) {
        collider->SetEnabled(false);
    }
    if (isInstant) {
        Host().SetActive(false);
    } else {
        CallAfter(this, DeathDelay, [this] { Host().SetActive(false); });
        Sounds::Play(&Sounds::destroy);
        PlayHitSounds(_destroySound);
    }
    // Uses the field and not the getter, so that death doesn't build a canvas for an object
    // without one. The min only shortens: at time 10 a bar due at 13 ends at 10.7, one due at 10.2
    // keeps its time.
    if (auto* bar = _worldSpaceUIOwner ? _worldSpaceUIOwner->GetView<HealthProgressBarView>() : nullptr) {
        bar->SetLifetimeEnd(std::min(bar->LifetimeEnd(), Time::Now() + AfterDeathUIVisibilityDuration));
    }
    Destroyed.Raise(*this);
}

void DestructibleObject::PlayHitSounds(const Asset<SoundEffect>& own) const
{
    Play3D(own, Host().Position());
    if (_playBaseHit) {
        Sounds::Play(&Sounds::hitBase);
    }
}

void DestructibleObject::Flash(bool canDamage)
{
    Host().GetOrAdd<ShaderFlash>().Flash(canDamage ? Color::White() : Color::Red());
}

void DestructibleObject::PlayAnimation(DestructibleObjectAnimation::Type type)
{
    if (auto* animation = Host().Find<DestructibleObjectAnimation>()) {
        animation->Play(type);
    }
}

}
