/*
 * Plays out a death in the mines: the camera's field of view is held, the cinematic window opens,
 * and the mines model is told when the death animation has ended. Getting up is a separate step
 * that waits for the facade's respawn request, which runs the callback given to the constructor.
 */
#include "game/expeditions/mines/AlienMinesCharacterDeathProcessor.h"

#include "engine/animation/Tweens.h"
#include "game/cinematics/windows/CinematicWindow.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterAnimation.h"
#include "game/models/UIModel.h"

namespace Dustreach {

using Gameplay::CharacterAnimationEventType;

namespace {
constexpr float CameraHoldDelay = 0.2f;
constexpr float CameraHoldSeconds = 0.9f;
}

AlienMinesCharacterDeathProcessor::AlienMinesCharacterDeathProcessor(UIModel& ui, ExpeditionsFacadeModel& facade,
    Gameplay::Character& character, GameplaySceneContext& context, std::function<void()> respawn)
    : _uiModel(ui)
    , _expeditionsFacadeModel(facade)
    , _character(character)
    , _alienMinesSceneContext(context)
    , _onRespawn(std::move(respawn))
{
    _expeditionsFacadeModel.RequestCharacterRespawn.Subscribe(this, [this] { _onRespawn(); });
    _character->Animation().AnimationEventReceived.Subscribe(this, [this](CharacterAnimationEventType type) {
        if (type == CharacterAnimationEventType::DeathAnimationEnded) {
            // Cuts the hold short if the animation ends before it has run out.
            _cameraAnimation.Kill();
            _expeditionsFacadeModel.AlienMinesModel().OnCharacterDeathAnimationEnded();
        }
    });
}

void AlienMinesCharacterDeathProcessor::HandleDeath(Gameplay::Character&)
{
    VirtualCamera& camera = _alienMinesSceneContext.Cameras()->MainVirtual();
    const float fieldOfView = camera.FieldOfView();
    // Start and end are the same value, so the tween keeps writing back the field of view read at
    // death, from 0.2 to 1.1 seconds after it. The handle covers a camera that is destroyed in the
    // meantime.
    _cameraAnimation = Tweens::Value(this, fieldOfView, fieldOfView, CameraHoldSeconds,
        [camera = Handle<VirtualCamera>(camera)](float value) {
            if (camera) {
                camera->SetFieldOfView(value);
            }
        })
                           .Delayed(CameraHoldDelay)
                           .Eased(Ease::InOutSine)
                           .Unscaled();
    _uiModel.ShowWindow<CinematicWindow>(this, ShowInHierarchyStrategy::HideAllCut);
}

void AlienMinesCharacterDeathProcessor::Dispose()
{
    // Both subscriptions capture this object, so they must end before it is destroyed.
    EndSubscriptions();
    _cameraAnimation.Kill();
}

}
