#pragma once

#include "game/ui/world/UpgradeObjectGoWindow.h"

namespace Dustreach {
class UIFacadeModel;
}

namespace Dustreach::UI {

/// The window over something that blocks the way and can be cleared with items: as over any building, and with a way
/// down to the alien mines for what is missing.
class ApplyItemsGoWindowViewModel final : public ViewModel {
public:
    ApplyItemsGoWindowViewModel(Ref<UpgradeObjectGoWindowViewModel> upgradeObject, UIFacadeModel& uiFacade,
        Gameplay::UpgradableObjectsModel& upgradables);

    [[nodiscard]] const Ref<UpgradeObjectGoWindowViewModel>& UpgradeObjectViewModel() const { return _upgradeObject; }
    /// While items are still being brought.
    [[nodiscard]] const IReactiveProperty<bool>& IsGetMoreItemsButtonVisible() const { return _isGetMoreItemsVisible; }

    void HandleGetMoreItemsButtonClick();

private:
    void Refresh();

    Ref<UpgradeObjectGoWindowViewModel> _upgradeObject;
    UIFacadeModel& _uiFacade;
    const Gameplay::UpgradableObjectData& _data;
    ReactiveProperty<bool> _isGetMoreItemsVisible;
};

class ApplyItemsGoWindow final : public UpgradeObjectGoWindow {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<ApplyItemsGoWindowViewModel> viewModel);

private:
    void OnCreate() override;

    Handle<UIButton> _getMoreItemsButton;
    Ref<ApplyItemsGoWindowViewModel> _viewModel;
};

}
