#pragma once

#include "game/ui/hud/resources/RegenerationTimerViewModel.h"

namespace Dustreach {
class FlyingResourcesModel;
class InventoryModel;
}

namespace Dustreach::UI {

/// One counter. It shows what has landed: the amount held, less what is still flying to it.
class ResourcesPanelItemViewModel final : public ViewModel {
public:
    ResourcesPanelItemViewModel(const ItemSettings& item, bool hideIfZero, IModelsHolder& models);

    Event<> ItemGained;

    [[nodiscard]] ItemId Id() const { return _item.id; }
    [[nodiscard]] Asset<Sprite> Icon() const { return _item.icon.Get(); }
    [[nodiscard]] Color EffectColor() const { return _item.effectColor; }
    [[nodiscard]] const IReactiveProperty<std::string>& Amount() const { return _amount; }
    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    /// Empty unless the item is a renewable currency.
    [[nodiscard]] const Ref<RegenerationTimerViewModel>& RegenerationTimer() const { return _regenerationTimer; }

    /// A currency's counter opens the shop, once the story has come to it.
    void HandleClick();
    void Dispose() override;

private:
    [[nodiscard]] int Landed() const;
    void UpdateAmount();
    void CheckGain();

    IModelsHolder& _models;
    const ItemSettings& _item;
    bool _hideIfZero;
    InventoryModel& _inventory;
    FlyingResourcesModel& _flyingResources;
    int _previousLanded;
    Ref<RegenerationTimerViewModel> _regenerationTimer;
    ReactiveProperty<std::string> _amount;
    ReactiveProperty<bool> _isVisible;
};

}
