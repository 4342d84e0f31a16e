#pragma once

#include "game/items/equipment/Equipment.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
}

namespace Dustreach::UI {

/// A cell that follows an item which the player holds, until it is disposed.
class InventoryItemViewModel : public IInventoryItemViewModel {
public:
    using ClickAction = std::function<void(const Ref<IItem>&)>;

    InventoryItemViewModel(Ref<IItem> item, InventoryModel& inventory, const SettingsModel& settings, bool initAmount,
        ClickAction onClick, bool showIsNew);

    /// An action that marks the item as seen also clears its marker.
    void HandleClick() override;

protected:
    virtual void OnResourceChanged(ItemId id);

    InventoryModel& _inventory;
    const SettingsModel& _settings;

private:
    void UpdateAmount();

    Ref<IItem> _item;
    ClickAction _onClick;
    bool _showIsNew;
};

/// A cell that follows one of the player's pieces.
class EquipmentItemViewModel final : public InventoryItemViewModel, public IEquipmentItemViewModel {
public:
    EquipmentItemViewModel(Ref<IEquipment> piece, InventoryModel& inventory, const SettingsModel& settings,
        bool canDrawLevelUp, ClickAction onClick, bool showIsNew);

private:
    void OnResourceChanged(ItemId id) override;
    void Refresh();
    void CheckUpgrade();

    Ref<IEquipment> _piece;
    ItemId _draft;
    bool _canDrawLevelUp;
};

}
