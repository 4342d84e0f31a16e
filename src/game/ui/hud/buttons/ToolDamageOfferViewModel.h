/*
 * Exposes the booster offer to its view as reactive values, which the private updates write and
 * the view only reads. The multiplier text is the exception: it is built from the settings on each
 * call.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/gameplay/gathering/BoostersModel.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::UI {

// In Free and WatchAd the booster can be activated, and they differ in the price; in Active it is
// running; in Cooldown it is neither running nor available.
enum class ToolDamageOfferState { Free, WatchAd, Active, Cooldown };

/// Offers the tool booster: for nothing at first, and then for a video.
class ToolDamageOfferViewModel final : public ViewModel {
public:
    explicit ToolDamageOfferViewModel(IModelsHolder& models);

    [[nodiscard]] std::string DamageMultiplierText() const;
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& ToolIcon() const { return _toolIcon; }
    [[nodiscard]] const IReactiveProperty<std::string>& ActiveTimeText() const { return _activeTimeText; }
    [[nodiscard]] const IReactiveProperty<float>& ActiveProgress() const { return _activeProgress; }
    [[nodiscard]] const IReactiveProperty<ToolDamageOfferState>& State() const { return _state; }

    void HandleBoosterActivationButton();

private:
    [[nodiscard]] bool IsFree() const;
    void UpdateState();
    void UpdateTimer();
    void UpdateToolIcon();

    IModelsHolder& _models;
    const SettingsModel& _settings;
    Gameplay::BoostersModel& _boosters;
    ReactiveProperty<ToolDamageOfferState> _state;
    // The time text and the progress are refreshed only while the booster is active, and keep
    // their last values afterwards.
    ReactiveProperty<std::string> _activeTimeText;
    ReactiveProperty<float> _activeProgress;
    ReactiveProperty<Asset<Sprite>> _toolIcon;
};

}
