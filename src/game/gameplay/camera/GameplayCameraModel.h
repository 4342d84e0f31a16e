#pragma once

#include "game/models/ModelBase.h"
#include "game/models/ModelListeners.h"

namespace Engine {
class VirtualCamera;
}

namespace Dustreach {
struct GameplayCameraSettings;
class ScenesModel;
class SettingsModel;
}

namespace Dustreach::Gameplay {

class GameplayCameras;

/// Keeps the character in view, and now and then visits something else for a second.
class GameplayCameraModel final : public ModelBase, public IUpdateListener {
public:
    static constexpr float CombatCameraDistance = 28.5f;
    static constexpr float FocusObjectDuration = 1.0f;
    /// Compared with a squared distance.
    static constexpr float TargetFocusTolerance = 2.73f;

    GameplayCameraModel(SettingsModel& settings, ScenesModel& scenes);

    /// Cuts to the target, and follows it from then on.
    void FollowTarget(SceneObject& target);
    [[nodiscard]] SceneObject* TargetToFollow() const { return _targetToFollow.Get(); }

    /// Visits the first object, and makes them all blink on arrival. Ignored while another visit runs.
    void FocusObject(std::vector<Handle<SceneObject>> objects);
    void FocusObject(SceneObject& object) { FocusObject(std::vector{Handle<SceneObject>(&object)}); }
    [[nodiscard]] bool IsFocusing() const { return !_objectsToFocus.empty(); }

    void EnableCombatMode(bool isOn);
    [[nodiscard]] static float GetCameraDistance(const VirtualCamera& camera);

    [[nodiscard]] bool Enabled() const { return _isEnabled; }
    /// Switching off ends a visit. One that starts meanwhile waits.
    void SetEnabled(bool isEnabled);

    void Update() override;

private:
    [[nodiscard]] bool HasArrivedAt(const SceneObject& target) const;
    void HighlightObjects() const;
    void EndFocusing();

    const GameplayCameraSettings& _settings;
    Handle<GameplayCameras> _cameras;
    float _defaultCameraDistance;
    Handle<SceneObject> _targetToFollow;
    std::vector<Handle<SceneObject>> _objectsToFocus;
    /// On the session clock; empty until the camera has arrived.
    std::optional<float> _timeToEndFocusing;
    bool _isEnabled = true;
};

}
