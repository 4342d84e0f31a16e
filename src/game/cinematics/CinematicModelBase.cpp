/*
 * Runs a cinematic from start to end: gameplay goes off, the player's double is dressed, the
 * window is queued and the timeline plays. When the timeline reports that it stopped,
 * OnCinematicStopped releases it, turns gameplay on and runs the step stored in _afterStop.
 * Dispose takes a shorter way out that skips this step. The Switch methods each serve both
 * directions, so whatever they turn off is turned on by the same code.
 */
#include "game/cinematics/CinematicModelBase.h"

#include "audio/Sounds.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/bridges/PlexoraModel.h"
#include "game/cinematics/windows/CinematicWindow.h"
#include "game/cinematics/windows/LocationNamePanel.h"
#include "game/cinematics/windows/LocationNamePanelViewModel.h"
#include "game/flow/GlobalProgressModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/GameplaySessionModel.h"
#include "game/gameplay/camera/GameplayCameraModel.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/gameplay/character/Character.h"
#include "game/gameplay/character/CharacterAnimationModel.h"
#include "game/gameplay/character/CharacterMovementModel.h"
#include "game/gameplay/character/CharacterVisual.h"
#include "game/gameplay/combat/CharacterCombatModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/graphics/RenderFeatureHelper.h"
#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"
#include "game/ui/hud/GameplayWindow.h"
#include "game/ui/hud/GameplayWindowViewModel.h"
#include "game/world/enemies/EnemiesSpawnModel.h"

namespace Dustreach {

using namespace Gameplay;

Timeline* CinematicModelBase::PlayingCinematic() const
{
    return _playingCinematic.Get();
}

void CinematicModelBase::Dispose()
{
    // First, so that stopping the timeline starts nothing in a state that is ending.
    EndSubscriptions();
    if (Timeline* timeline = PlayingCinematic()) {
        // Unsubscribed before the stop, so that OnCinematicStopped is not called and the following
        // step does not run. The local pointer is needed because this call clears the handle.
        ReleaseTimeline();
        timeline->Stop();
    }
    _afterStop = {};
    // The scene's models and the character are left off, since their scene is ending; the
    // surroundings outlive it and must come back.
    if (!_isGamePlayEnabled) {
        SwitchSurroundings(true);
        SwitchWorldMarkers(true);
    }
}

void CinematicModelBase::PlayCinematic(const CinematicConfig& config, Step afterStop)
{
    // Comes before the new step is stored, so that the old cinematic ends with its own step and
    // not with the new one.
    if (_playingCinematic) {
        _playingCinematic->Stop();
    }
    DisableGameplay();
    TryUpdateCharacterVisual(config.characterVisual.Get());
    _afterStop = std::move(afterStop);
    if (!config.timeline) {
        OrvoLogger::LogWarning("A cinematic of {} has no timeline.", Get<ScenesModel>().CurrentScene());
        // Gameplay is already off at this point, so the step cannot be called directly: this turns
        // gameplay on first. No window has been queued yet.
        OnCinematicStopped();
        return;
    }
    ShowCinematicWindow();
    _playingCinematic = config.timeline;
    _playingCinematic->Play();
    if (Sounds* sounds = Sounds::Current()) {
        sounds->CinematicStart();
    }
    _playingCinematic->Stopped.Subscribe(this, [this](Timeline&) { OnCinematicStopped(); });
}

void CinematicModelBase::PlayCinematic(const CinematicConfig& config)
{
    PlayCinematic(config, [this] { CloseCinematicWindow(); });
}

void CinematicModelBase::PlayTweenCinematic(const Tween& tween)
{
    // Neither _playingCinematic nor _afterStop is used, so PlayingCinematic stays null meanwhile
    // and only IsGamePlayEnabled tells that a cinematic is running.
    tween.OnStart([this] { DisableGameplay(); }).OnComplete([this] { EnableGameplay(); }).Play();
}

void CinematicModelBase::OnCinematicStopped()
{
    // What follows may start the next cinematic or end the scene, so this one is put away before it.
    ReleaseTimeline();
    EnableGameplay();
    // The step is taken out before it runs, because it may call PlayCinematic and store a new one,
    // which clearing the field afterwards would erase. It must not be empty: calling an empty
    // std::function throws.
    std::exchange(_afterStop, {})();
}

void CinematicModelBase::ReleaseTimeline()
{
    // Does nothing when no timeline is held, as after a config without one.
    if (const Handle<Timeline> timeline = std::exchange(_playingCinematic, {})) {
        timeline->Stopped.Unsubscribe(this);
    }
}

void CinematicModelBase::TryUpdateCharacterVisual(CharacterVisual* visual) const
{
    if (!visual) {
        return;
    }
    visual->Host().SetActive(true);
    for (const EquipmentSlot slot : EquipmentSlotHelper::GetOutfitSlots()) {
        visual->WearEquipped(slot, Get<InventoryModel>(), Get<SettingsModel>().Local().Character(), true);
    }
    visual->ShowTool(false, true);
}

void CinematicModelBase::ReturnToGameplay()
{
    // Used as a following step, this takes the cinematic window's place, so CloseCinematicWindow
    // is not needed as well.
    Get<UIModel>().ShowWindow<UI::GameplayWindow>(this, ShowInHierarchyStrategy::ReleaseAll,
        [this](UI::GameplayWindow& window) { window.Init(Make<UI::GameplayWindowViewModel>(_models)); });
}

void CinematicModelBase::NameTheLocation()
{
    auto& ui = Get<UIModel>();
    ui.ShowOverlayingPanel<LocationNamePanel>().Init(
        Make<LocationNamePanelViewModel>(Get<SettingsModel>(), Get<GlobalProgressModel>(), ui, Get<TimeModel>()));
}

void CinematicModelBase::ShowCinematicWindow()
{
    // A window that is still in the queue can't be closed, so a cinematic that takes over at once inherits it.
    if (!std::exchange(_isWindowQueued, true)) {
        Get<UIModel>().ShowWindow<CinematicWindow>(
            this, ShowInHierarchyStrategy::HideAllCut, [this](CinematicWindow&) { _isWindowQueued = false; });
    }
}

void CinematicModelBase::CloseCinematicWindow()
{
    Get<UIModel>().HideWindow<CinematicWindow>();
}

void CinematicModelBase::DisableGameplay()
{
    SwitchSceneModels(false);
    SwitchSurroundings(false);
    SwitchWorldMarkers(false);
    SwitchCharacter(false);
    Get<FlyingResourcesModel>().ForceFinishFlight();
    _isGamePlayEnabled = false;
}

void CinematicModelBase::EnableGameplay()
{
    SwitchSceneModels(true);
    SwitchSurroundings(true);
    SwitchWorldMarkers(true);
    SwitchCharacter(true);
    _isGamePlayEnabled = true;
}

// Dispose does not come through here, so anything that outlives the scene belongs in
// SwitchSurroundings instead.
void CinematicModelBase::SwitchSceneModels(bool isOn)
{
    Get<GameplaySessionModel>().EnableAutoShowTaskTarget(isOn);
    Get<GameplayCameraModel>().SetEnabled(isOn);
    Get<CharacterMovementModel>().SetEnabled(isOn);
    Get<CharacterGatheringModel>().SetEnabled(isOn);
    Get<CharacterCombatModel>().SetEnabled(isOn);
    Get<EnemiesSpawnModel>().SetEnabled(isOn);
}

void CinematicModelBase::SwitchSurroundings(bool isOn)
{
    auto& plexora = Get<PlexoraModel>();
    plexora.SetInterstitialsEnabled(isOn);
    plexora.EnableAdBannerAutoRefresh(isOn);
    Get<UIModel>().ActivateWorldObjectsUI(isOn);
    RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(isOn);
    // The matching CinematicStart is called in PlayCinematic once a timeline plays. The end is
    // called here so that Dispose reaches it too.
    if (Sounds* sounds = Sounds::Current(); sounds && isOn) {
        sounds->CinematicEnd();
    }
}

void CinematicModelBase::SwitchWorldMarkers(bool isOn)
{
    const auto* context = Get<ScenesModel>().TryGetActiveSceneContext<GameplaySceneContext>();
    // A scene without a gameplay context or cameras has no markers to switch.
    if (!context || !context->Cameras()) {
        return;
    }
    Camera& camera = context->Cameras()->Main();
    const LayerMask markers = LayerMask::Of({"Marker"});
    // Only the marker bit changes. With layers 0111 and markers 0100, off gives 0011 and on gives
    // 0111 again, so other changes to the camera's layers are kept.
    camera.SetLayers(isOn ? camera.Layers() | markers : camera.Layers() & ~markers);
}

void CinematicModelBase::SwitchCharacter(bool isOn)
{
    const auto* context = Get<ScenesModel>().TryGetActiveSceneContext<GameplaySceneContext>();
    if (!context || !context->GetCharacter()) {
        return;
    }
    // Only the way out of gameplay is reported to the animation model, before the controller is
    // disabled.
    if (!isOn) {
        Get<CharacterAnimationModel>().OnGameplayDisabledByCinematic();
    }
    if (auto* controller = context->GetCharacter()->Host().Find<CharacterController>()) {
        controller->SetEnabled(isOn);
    }
}

}
