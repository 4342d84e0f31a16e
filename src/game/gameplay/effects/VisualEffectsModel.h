#pragma once

#include "game/gameplay/effects/VisualEffectType.h"
#include "game/models/ModelBase.h"

namespace Orvo {
class NamedObjectsPool;
}

namespace Dustreach {
class ScenesModel;
class SettingsModel;
struct VisualEffectSettings;
struct VisualEffectsSettings;
}

namespace Dustreach::Gameplay {

class VisualEffectView;

struct VisualEffectInfo {
    /// The `Id` of the owner's scene object. Only `Stop` depends on it.
    int ownerId = 0;
    VisualEffectType type = VisualEffectType::None;
    Vec3 position{0.0f};
    /// What it follows.
    Handle<SceneObject> parent{};
    /// Sits exactly on its parent.
    bool resetLocalPosition = false;
    Vec3 secondaryPosition{0.0f};
};

/// Plays every particle effect of a scene from its pool, on the session clock.
class VisualEffectsModel final : public ModelBase, public IUpdateListener {
public:
    VisualEffectsModel(ScenesModel& scenes, SettingsModel& settings);

    /// It appears at this model's next step after its delay. `None` plays nothing.
    void Play(const VisualEffectInfo& info);
    /// Ends the owner's effect of that type that would end first. One that has not appeared yet still will.
    void Stop(VisualEffectType type, int ownerId);

    void Update() override;

private:
    struct Effect {
        VisualEffectInfo info;
        const VisualEffectSettings* settings;
        float spawnTime;
        float despawnTime;
        Handle<VisualEffectView> view{};
    };

    void LoadAssets() override;
    void Spawn(Effect effect);
    void Release(const Effect& effect);

    const VisualEffectsSettings& _settings;
    Handle<NamedObjectsPool> _pool;
    /// By rising spawn time, and by rising end.
    std::deque<Effect> _scheduled;
    std::deque<Effect> _spawned;
};

}
