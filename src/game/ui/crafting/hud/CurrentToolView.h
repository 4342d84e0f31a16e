#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/tools/GatheringTool.h"
#include "game/ui/crafting/hud/CraftStatusView.h"
#include "game/ui/crafting/workshop/ToolUpgradeRequirementView.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::UI {
class CraftStatusView;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

class CurrentToolViewModel final : public ViewModel {
public:
    explicit CurrentToolViewModel(IModelsHolder& models);

    /// Not while the character has bare hands.
    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsBoostActive() const { return _isBoostActive; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& CurrentToolIcon() const { return _icon; }
    [[nodiscard]] const IReactiveProperty<std::string>& CurrentLevelText() const { return _levelText; }
    [[nodiscard]] const Ref<CraftStatusViewModel>& Upgrade() const { return _upgrade; }
    /// The upgrade at the chimney runs, or is done and waits to be claimed.
    [[nodiscard]] const IReactiveProperty<bool>& IsUpgradingStateVisible() const
    {
        return _upgrade->IsCraftingStateVisible();
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsUpgradingCompleteStateVisible() const
    {
        return _upgrade->IsCraftingCompleteStateVisible();
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsSkipTimeVisible() const { return _upgrade->IsSkipTimeVisible(); }
    /// The widget never offers an upgrade that has not started, nor its prices: the chimney does.
    [[nodiscard]] const IReactiveProperty<bool>& IsUpgradingNotStartedStateVisible() const { return _notShown; }
    [[nodiscard]] const IReactiveProperty<bool>& IsGetResourcesButtonVisible() const { return _notShown; }
    [[nodiscard]] const IReactiveProperty<std::vector<Ref<ToolUpgradeRequirementViewModel>>>&
    UpgradeRequirementsViewModels() const
    {
        return _upgradeRequirements;
    }

    void HandleSkipTimeClick() { _upgrade->HandleSkipTimeClick(); }

private:
    void OnCurrentToolChanged(const Ref<IGatheringTool>& tool);

    ReactiveProperty<bool> _isVisible;
    ReactiveProperty<bool> _isBoostActive;
    ReactiveProperty<Asset<Sprite>> _icon;
    ReactiveProperty<std::string> _levelText;
    Ref<CraftStatusViewModel> _upgrade;
    ReactiveProperty<bool> _notShown;
    ReactiveProperty<std::vector<Ref<ToolUpgradeRequirementViewModel>>> _upgradeRequirements;
};

/// The main tool on the HUD, and how its upgrade is getting on.
class CurrentToolView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CurrentToolViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _currentToolIcon;
    Handle<Text> _currentLevelLabel;
    Handle<SceneObject> _boostGlow;
    Handle<CraftStatusView> _upgradeView;
    Ref<CurrentToolViewModel> _viewModel;
};

}
