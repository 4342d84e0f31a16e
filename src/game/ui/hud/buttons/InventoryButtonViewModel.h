#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class IModelsHolder;
class InventoryModel;
class SettingsModel;
}

namespace Dustreach::UI {

/// Which picture the button shows while a run keeps the inventory shut.
ENGINE_ENUM(InventoryButtonType, Default, AlienMines);

class InventoryButtonViewModel final : public ViewModel {
public:
    explicit InventoryButtonViewModel(IModelsHolder& models);

    /// False during a run, which keeps the inventory shut.
    [[nodiscard]] bool IsInventoryButtonInteractable() const { return _isInventoryButtonInteractable; }
    [[nodiscard]] InventoryButtonType InactiveButtonType() const { return _inactiveButtonType; }
    [[nodiscard]] const IReactiveProperty<bool>& IsVisible() const { return _isVisible; }
    /// There is a piece that the player has not seen, or a perk to unlock.
    [[nodiscard]] const IReactiveProperty<bool>& IsNewBadgeVisible() const { return _isNewBadgeVisible; }
    /// The player can afford to upgrade something that is worn.
    [[nodiscard]] const IReactiveProperty<bool>& IsUpgradeBadgeVisible() const { return _isUpgradeBadgeVisible; }

    void HandleInventoryButtonClick();

private:
    void UpdateVisibility();
    void UpdateBadges();
    [[nodiscard]] bool CanUpgradeWornPiece() const;
    [[nodiscard]] bool HasSomethingNew() const;

    IModelsHolder& _models;
    InventoryModel& _inventory;
    const SettingsModel& _settings;
    ReactiveProperty<bool> _isVisible;
    ReactiveProperty<bool> _isNewBadgeVisible;
    ReactiveProperty<bool> _isUpgradeBadgeVisible;
    bool _isInventoryButtonInteractable = true;
    InventoryButtonType _inactiveButtonType = InventoryButtonType::Default;
};

}
