/*
 * Runs each effect through two queues on the session clock. Play works out both times and puts the
 * effect in the scheduled queue, Update moves it to the spawned queue once its delay is over, and
 * its view goes back to the pool when its life ends or Stop picks it. Both queues are kept sorted,
 * so Update looks no further than the first entry that is not due.
 */
#include "game/gameplay/effects/VisualEffectsModel.h"

#include "engine/render/LineRenderer.h"
#include "framework/pools/NamedObjectsPool.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/effects/VisualEffectView.h"
#include "game/gameplay/effects/VisualEffectsSettings.h"
#include "game/models/SettingsModel.h"

namespace Dustreach::Gameplay {

VisualEffectsModel::VisualEffectsModel(ScenesModel& scenes, SettingsModel& settings)
    : _settings(settings.Local().VisualEffects())
    , _pool(GameplaySceneContext::Of(scenes).VisualEffectsPool())
{
}

void VisualEffectsModel::LoadAssets()
{
    std::map<std::string, int> prewarmCounts;
    for (const auto& [type, effect] : _settings.effects) {
        // Types may share a template, and the count of the lowest type then stands: with 5 and 8,
        // 5 are prewarmed.
        prewarmCounts.try_emplace(effect.name, effect.prewarmCount);
    }
    if (_pool) {
        _pool->Init(prewarmCounts);
    }
}

void VisualEffectsModel::Play(const VisualEffectInfo& info)
{
    if (info.type == VisualEffectType::None) {
        return;
    }
    const auto entry = _settings.effects.find(info.type);
    if (entry == _settings.effects.end()) {
        OrvoLogger::LogError("There are no settings for the visual effect {}.", info.type);
        return;
    }
    const float spawnTime = SessionClock::Now() + entry->second.delay;
    // Life counts from the appearance: played at 10 with a delay of 0.5 and a life of 1, it spawns
    // at 10.5 and ends at 11.5.
    _scheduled.insert(std::ranges::lower_bound(_scheduled, spawnTime, {}, &Effect::spawnTime),
        Effect{info, &entry->second, spawnTime, spawnTime + entry->second.lifeTime});
}

void VisualEffectsModel::Stop(VisualEffectType type, int ownerId)
{
    const auto found = std::ranges::find_if(
        _spawned, [&](const Effect& effect) { return effect.info.type == type && effect.info.ownerId == ownerId; });
    if (found != _spawned.end()) {
        Release(*found);
        _spawned.erase(found);
    }
}

void VisualEffectsModel::Update()
{
    // Spawning comes first, so an effect whose whole life fell between two updates is still
    // released in this one.
    for (; !_scheduled.empty() && _scheduled.front().spawnTime <= SessionClock::Now(); _scheduled.pop_front()) {
        Spawn(_scheduled.front());
    }
    for (; !_spawned.empty() && _spawned.front().despawnTime <= SessionClock::Now(); _spawned.pop_front()) {
        Release(_spawned.front());
    }
}

void VisualEffectsModel::Spawn(Effect effect)
{
    const VisualEffectInfo& info = effect.info;
    // A parent that was given but has since been destroyed differs from one never given. The first
    // drops the effect, the second leaves it free in the world.
    const bool hasLostParent = !info.parent && !(info.parent == Handle<SceneObject>());
    effect.view = hasLostParent || !_pool ? nullptr : _pool->TryGet<VisualEffectView>(effect.settings->name);
    if (!effect.view) {
        return;
    }
    SceneObject& object = effect.view->Host();
    const Vec3 position = info.position + effect.settings->offset;
    // The parent comes before the position, which is meant in world space. Resetting the local
    // position afterwards discards both the position and the offset.
    object.SetParent(info.parent.Get());
    object.SetPosition(position);
    if (info.resetLocalPosition) {
        object.SetLocalPosition({});
    }
    if (object.Find<ProjectileVisualEffect>()) {
        object.Get<LineRenderer>().SetPoints(
            std::array{position, info.secondaryPosition + effect.settings->secondaryOffset});
    }
    _spawned.insert(
        std::ranges::lower_bound(_spawned, effect.despawnTime, {}, &Effect::despawnTime), std::move(effect));
}

void VisualEffectsModel::Release(const Effect& effect)
{
    if (_pool && effect.view) {
        _pool->Release(*effect.view);
    }
}

}
