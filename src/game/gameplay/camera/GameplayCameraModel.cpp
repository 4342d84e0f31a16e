/*
 * Runs two virtual cameras: the main one stays on the character, and the focus one is switched on
 * for a visit and off again afterwards. A visit exists for as long as `_objectsToFocus` holds
 * something. `Update` carries it through its stages: it waits for the drawing camera to arrive,
 * sets the end time, highlights the objects and finally clears the state. `SetEnabled(false)`
 * takes the same way out through `EndFocusing`.
 */
#include "game/gameplay/camera/GameplayCameraModel.h"

#include "audio/Sounds.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/SessionClock.h"
#include "game/gameplay/camera/GameplayCameraSettings.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/graphics/ShaderBlink.h"
#include "game/graphics/ShaderFlash.h"
#include "game/models/SettingsModel.h"
#include "game/world/destructibles/ShaderConstantBlink.h"

namespace Dustreach::Gameplay {

namespace {

constexpr int BlinkCycles = 4;
constexpr Color FlashColor{1.0f, 1.0f, 1.0f, 1.0f};

}

// The distance is read through `_cameras`, so that member has to stay declared before
// `_defaultCameraDistance`. Reading it here, before combat mode can change it, keeps the value to
// return to.
GameplayCameraModel::GameplayCameraModel(SettingsModel& settings, ScenesModel& scenes)
    : _settings(settings.Local().GameplayCamera())
    , _cameras(GameplaySceneContext::Of(scenes).Cameras())
    , _defaultCameraDistance(GetCameraDistance(_cameras->MainVirtual()))
{
    _cameras->FocusObjectVirtual().Host().SetActive(false);
}

void GameplayCameraModel::FollowTarget(SceneObject& target)
{
    _targetToFollow = target;
    VirtualCamera& camera = _cameras->MainVirtual();
    camera.Place(target.Position() + _settings.character.positionOffset, FromEuler(_settings.character.rotation));
    camera.Follow(&target);

    // A brain that has just been switched on cuts rather than blends.
    _cameras->Brain().SetEnabled(false);
    _cameras->Brain().SetEnabled(true);
}

void GameplayCameraModel::FocusObject(std::vector<Handle<SceneObject>> objects)
{
    // Just the first handle is checked, because it alone is dereferenced below. Later ones may be
    // null, and `HighlightObjects` tests each as it comes to it.
    if (IsFocusing() || objects.empty() || !objects.front()) {
        return;
    }
    _objectsToFocus = std::move(objects);

    SceneObject& target = *_objectsToFocus.front();
    VirtualCamera& camera = _cameras->FocusObjectVirtual();
    // The rotation comes from the main virtual camera, so the view moves to the object without
    // turning.
    camera.Place(
        target.Position() + _settings.currentTaskTarget.positionOffset, _cameras->MainVirtual().Host().Rotation());
    camera.Follow(&target);
    camera.Host().SetActive(true);
    if (Sounds* sounds = Sounds::Current()) {
        sounds->CameraFocus();
    }
}

void GameplayCameraModel::EnableCombatMode(bool isOn)
{
    _cameras->MainVirtual().SetDistance(isOn ? CombatCameraDistance : _defaultCameraDistance);
}

float GameplayCameraModel::GetCameraDistance(const VirtualCamera& camera)
{
    return camera.Distance();
}

void GameplayCameraModel::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    if (!isEnabled) {
        EndFocusing();
    }
}

void GameplayCameraModel::Update()
{
    if (!_isEnabled || !IsFocusing()) {
        return;
    }
    const SceneObject* target = _objectsToFocus.front().Get();
    // The empty timer makes this happen once per visit. Arriving at 12.0 sets the end to 13.0, and
    // the first update at or after that ends the visit.
    if (target && !_timeToEndFocusing && HasArrivedAt(*target)) {
        _timeToEndFocusing = SessionClock::Now() + FocusObjectDuration;
        HighlightObjects();
    }
    const bool isTimeUp = _timeToEndFocusing && *_timeToEndFocusing <= SessionClock::Now();
    // A target that was destroyed or switched off ends the visit even if the camera never reached
    // it.
    if (isTimeUp || !target || !target->IsActive()) {
        EndFocusing();
    }
}

bool GameplayCameraModel::HasArrivedAt(const SceneObject& target) const
{
    const Vec3 viewpoint = target.Position() + _settings.currentTaskTarget.positionOffset;
    // Measured on the drawing camera, which may still be on its way. The limit is squared: a gap
    // of (1, 1, 0) gives 2 and counts as arrived, while (1.5, 1, 0) gives 3.25 and does not.
    return LengthSquared(viewpoint - _cameras->Main().Host().Position()) <= TargetFocusTolerance;
}

void GameplayCameraModel::HighlightObjects() const
{
    for (const Handle<SceneObject>& object : _objectsToFocus) {
        if (!object) {
            Log::Error("Keep calm, just show it to devs: objectToFocus is null");
            Log::Error("_mainObjectToFocus == {}", _objectsToFocus.front()->Name());
        } else if (object->Find<ShaderConstantBlink>()) {
            return;
        } else if (auto* blink = object->Find<ShaderBlink>()) {
            blink->Blink(BlinkCycles);
        } else if (auto* flash = object->Find<ShaderFlash>()) {
            flash->Flash(FlashColor);
        }
    }
}

void GameplayCameraModel::EndFocusing()
{
    _cameras->FocusObjectVirtual().Host().SetActive(false);
    _objectsToFocus.clear();
    _timeToEndFocusing.reset();
    if (Sounds* sounds = Sounds::Current()) {
        sounds->CameraUnfocus();
    }
}

}
