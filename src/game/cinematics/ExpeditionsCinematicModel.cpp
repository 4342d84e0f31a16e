/*
 * Plays the opening of an expedition: the cinematic window appears at once with the run's number,
 * while the main camera eases from a widened field of view back to its usual one. ShowIntro puts
 * the zoom into a sequence and hands that to PlayTweenCinematic. The window goes when the zoom
 * tween is killed, and a flag allows one hide for each intro.
 */
#include "game/cinematics/ExpeditionsCinematicModel.h"

#include "engine/animation/Tweens.h"
#include "engine/animation/VirtualCamera.h"
#include "game/expeditions/Expedition.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"
#include "game/gameplay/camera/GameplayCameras.h"
#include "game/models/UIModel.h"
#include "ui-core/transitions/UITransitionMovie.h"

namespace Dustreach {

CinematicWindowExpeditionsViewModel::CinematicWindowExpeditionsViewModel(const ExpeditionsModel& expeditions)
{
    const Expedition* run = expeditions.ActiveExpedition();
    // Index 0 gives "Expedition 1". Without an active expedition the header carries no number.
    _header = run ? fmt::format("Expedition {}", run->Index() + 1) : "Expedition";
}

void ExpeditionsCinematicModel::ShowIntro()
{
    const Tween sequence = Tweens::Sequence(this).Unscaled();
    VirtualCamera& camera = GameplaySceneContext::Of(Get<ScenesModel>()).Cameras()->MainVirtual();
    // Read before the widening, because the zoom has to return to this value: a camera at 60 jumps
    // to 80 and eases back to 60.
    const float target = camera.FieldOfView();
    camera.SetFieldOfView(target + ExtraFieldOfView);

    // Left true by an earlier intro, it would keep this window from being hidden.
    _isWindowHidden = false;
    Get<UIModel>().ShowWindowWithCustomAppearance<CinematicWindow, UITransitionMovieInstantAppearance>(this,
        ShowInHierarchyStrategy::HideAllCut,
        [this](CinematicWindow& window) { window.Init(CinematicWindowExpeditionsViewModel(Get<ExpeditionsModel>())); });

    // It ends with the camera, should the scene go first.
    const Handle<VirtualCamera> zoomed(&camera);
    // The zoom waits 0.2 seconds and then takes 0.9, so the widened view set above is what shows
    // during the delay.
    const Tween zoom = Tweens::Value(this, target + ExtraFieldOfView, target, ZoomSeconds,
        [zoomed](float fieldOfView) {
            if (zoomed) {
                zoomed->SetFieldOfView(fieldOfView);
            }
        })
                           .Targeting(&camera)
                           .Delayed(ZoomDelay)
                           .Eased(Ease::InOutSine)
                           .Unscaled()
                           .OnKill([this] { HideCinematicWindowOnce(); });
    sequence.Append(zoom);
    PlayTweenCinematic(sequence);
}

void ExpeditionsCinematicModel::HideCinematicWindowOnce()
{
    // Completing kills the tween too, and hides are queued: a second one would close the window under it.
    if (!std::exchange(_isWindowHidden, true) && Get<UIModel>().GetWindow<CinematicWindow>()) {
        Get<UIModel>().HideWindow<CinematicWindow>();
    }
}

}
