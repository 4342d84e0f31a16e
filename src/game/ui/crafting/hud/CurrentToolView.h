/*
 * Declares the HUD widget for the main tool as a view model and a view. Three independent sources
 * feed the model: the tool in hand, the damage booster and the upgrade batch, and each has its own
 * handler that writes its own properties. The view sees these as const references to the reading
 * interface and sends back the skip click. Dispose has to be called on the model when its owner is
 * done with it, since it also ends the models it holds.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/gameplay/gathering/BoostersModel.h"
#include "game/items/ItemId.h"
#include "game/items/tools/GatheringTool.h"
#include "game/ui/crafting/workshop/ToolUpgradeRequirementView.h"

namespace Dustreach {
// A declaration is enough for the Ref below; the source file includes the full type before it
// calls the batch.
class ICraftingItem;
class IModelsHolder;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// The main tool, its booster, and the upgrade at the forge while it runs or waits to be claimed.
class CurrentToolViewModel final : public ViewModel {
public:
    explicit CurrentToolViewModel(IModelsHolder& models);

    /// Not while the character has bare hands.
    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    /// The widget never offers an upgrade that has not started, nor its prices: the forge's window does.
    [[nodiscard]] const IReactiveProperty<bool>& IsUpgradingNotStartedStateVisible() const
    {
        return _isUpgradingNotStartedStateVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsUpgradingStateVisible() const { return _isUpgradingStateVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsUpgradingCompleteStateVisible() const
    {
        return _isUpgradingCompleteStateVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsGetResourcesButtonVisible() const
    {
        return _isGetResourcesButtonVisible;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsBoostActive() const { return _isBoostActive; }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipTimeVisible() const { return _isSkipTimeVisible; }
    [[nodiscard]] const IReactiveProperty<std::string>& TimeLeft() const { return _timeLeft; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& CurrentToolIcon() const { return _currentToolIcon; }
    [[nodiscard]] const IReactiveProperty<std::string>& CurrentLevelText() const { return _currentLevelText; }
    // Feeds the fill of the progress image, and changes only while an upgrade runs.
    [[nodiscard]] const IReactiveProperty<float>& UpgradeProgress() const { return _upgradeProgress; }
    [[nodiscard]] const IReactiveProperty<std::vector<Ref<ToolUpgradeRequirementViewModel>>>&
    UpgradeRequirementsViewModels() const
    {
        return _upgradeRequirementsViewModels;
    }

    void HandleSkipTimeClick();
    void Dispose() override;

private:
    // Reads the batch afresh and picks the state to show; it does not touch the time left.
    void UpdateCraftingState();
    // Must be called only while the upgrading state is visible, because it dereferences
    // _craftingTool.
    void UpdateProgress();
    // Serves as the event handler and also as the constructor's first fill, so both take the same
    // path. The tool must not be null.
    void OnCurrentToolChanged(const Ref<IGatheringTool>& tool);
    // Receives every booster type and lets through only ToolDamage.
    void OnBoosterStateChanged(Gameplay::BoosterType type, bool isActive);
    void OnInventoryItemChanged();
    void DisposeRequirements();

    // Held by reference, so the models must outlive this object.
    IModelsHolder& _models;
    ReactiveProperty<bool> _isVisible;
    // Does double duty: it shows the running state and lets the frame handler update the progress.
    ReactiveProperty<bool> _isUpgradingStateVisible;
    ReactiveProperty<bool> _isUpgradingNotStartedStateVisible;
    ReactiveProperty<bool> _isUpgradingCompleteStateVisible;
    ReactiveProperty<bool> _isGetResourcesButtonVisible;
    // Keeps its last text once the upgrade ends, since nothing clears it; the state flags decide
    // whether an upgrade is shown.
    ReactiveProperty<std::string> _timeLeft;
    ReactiveProperty<float> _upgradeProgress;
    ReactiveProperty<Asset<Sprite>> _currentToolIcon;
    ReactiveProperty<std::string> _currentLevelText;
    ReactiveProperty<bool> _isBoostActive;
    // Refreshed together with the time left, so the offer to skip can change while the upgrade
    // runs.
    ReactiveProperty<bool> _isSkipTimeVisible;
    ReactiveProperty<std::vector<Ref<ToolUpgradeRequirementViewModel>>> _upgradeRequirementsViewModels;
    /// The forge's batch.
    Ref<ICraftingItem> _craftingTool;
};

/// The main tool on the HUD, and how its upgrade is getting on.
class CurrentToolView final : public Component {
public:
    void Describe(Fields& fields) override;

    // Takes over the model and binds all widgets to it; the widget handles must be filled by then.
    void Init(Ref<CurrentToolViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<UIButton> _skipButton;
    Handle<SceneObject> _upgradingState;
    Handle<SceneObject> _upgradingCompleteState;
    Handle<Image> _currentToolIcon;
    Handle<Text> _currentLevelLabel;
    Handle<Text> _timeLeftLabel;
    Handle<Image> _timeLeftProgressImage;
    Handle<SceneObject> _boostGlow;
    Handle<SceneObject> _skipTimeDescription;
    Ref<CurrentToolViewModel> _viewModel;
};

}
