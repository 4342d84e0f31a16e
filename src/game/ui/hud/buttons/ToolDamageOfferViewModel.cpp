/*
 * Turns the booster model's status into one of four offer states, with a countdown and an icon for
 * the view. UpdateState runs at construction, on the time model's seconds tick and when the
 * booster model reports a change. A click activates the booster directly while free uses remain,
 * and otherwise asks for a rewarded video; it sets no state itself, but leaves that to the next
 * UpdateState.
 */
#include "game/ui/hud/buttons/ToolDamageOfferViewModel.h"

#include "framework/NumberFormats.h"
#include "framework/TimeSpanExtensions.h"
#include "game/bridges/PlexoraModel.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/models/settings/BoostersRemoteSettings.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

constexpr BoosterType Booster = BoosterType::ToolDamage;
constexpr AdPlacement Video = AdPlacement::rew_GetToolBooster;

}

ToolDamageOfferViewModel::ToolDamageOfferViewModel(IModelsHolder& models)
    : _models(models)
    , _settings(models.Get<SettingsModel>())
    , _boosters(models.Get<BoostersModel>())
{
    UpdateState();
    UpdateToolIcon();
    models.Get<CharacterGatheringModel>().CurrentToolChanged.Subscribe(this, &ToolDamageOfferViewModel::UpdateToolIcon);
    // The tick keeps the countdown moving between the booster's own events. The captured handle
    // can be tested for a model that has gone, which the plain reference _boosters cannot.
    models.Get<TimeModel>().SecondsTick.Subscribe(this, [this, boosters = Handle<BoostersModel>(&_boosters)] {
        // At a change of scene the models end a moment before the HUD does.
        if (boosters) {
            UpdateState();
        }
    });
    _boosters.BoosterStateChange.Subscribe(this, &ToolDamageOfferViewModel::UpdateState);
}

std::string ToolDamageOfferViewModel::DamageMultiplierText() const
{
    const float multiplier = _settings.Remote().GetBoostersRemoteSettings().ToolBoosterMultiplier();
    return "x" + Orvo::ToTenthsString(multiplier);
}

void ToolDamageOfferViewModel::HandleBoosterActivationButton()
{
    auto& plexora = _models.Get<PlexoraModel>();
    if (IsFree()) {
        _boosters.ActivateBooster(Booster);
    } else if (plexora.IsRewardedVideoAvailable(Video)) {
        // The model is the caller, so that the video pays even when the HUD is rebuilt meanwhile.
        plexora.ShowRewardedVideo(Video, &_boosters, [&boosters = _boosters](bool wasWatched) {
            // A video that was not watched to its reward activates nothing. The callback captures
            // the model and not this view model, which may be gone by then.
            if (wasWatched) {
                boosters.ActivateBooster(Booster);
            }
        });
    }
}

bool ToolDamageOfferViewModel::IsFree() const
{
    // Strictly greater: with a free count of 1 and no activations yet, 1 > 0 makes the offer free;
    // after one activation, 1 > 1 fails and a video is asked for.
    return _settings.Remote().GetBoostersRemoteSettings().ToolBoosterFreeCount()
        > static_cast<float>(_boosters.GetActivatedCount(Booster));
}

void ToolDamageOfferViewModel::UpdateState()
{
    using enum ToolDamageOfferState;
    // Tested first, so a running booster shows its timer whatever CanActivateBooster says.
    if (_boosters.IsBoosterActive(Booster)) {
        // Before the state, so that a view switching to Active finds current numbers.
        UpdateTimer();
        _state.SetValue(Active);
    } else if (_boosters.CanActivateBooster(Booster)) {
        _state.SetValue(IsFree() ? Free : WatchAd);
    } else {
        _state.SetValue(Cooldown);
    }
}

void ToolDamageOfferViewModel::UpdateTimer()
{
    const float left = _boosters.GetBoosterTimeLeft(Booster);
    const auto duration = static_cast<float>(_boosters.GetBoosterDuration(Booster));
    // With 45 of 60 seconds left the bar stands at 0.75. A duration of zero gives a full bar
    // instead of a division by zero.
    _activeProgress.SetValue(duration > 0.0f ? Clamp01(left / duration) : 1.0f);
    // Rounded up, so that 0.2 seconds left still counts as one second and not as zero.
    _activeTimeText.SetValue(ToTimeString(std::chrono::duration<float>(std::ceil(left))));
}

void ToolDamageOfferViewModel::UpdateToolIcon()
{
    // Bare hands make a poor advertisement.
    const ItemId tool = _models.Get<CharacterGatheringModel>().GetMainTool()->Id();
    _toolIcon.SetValue(
        _settings.Local().Items().IconOf(tool == ItemId::GatheringToolT0L0 ? ItemId::GatheringToolT1L1 : tool));
}

}
