/*
 * Defines what item cells can show, as reactive properties that views subscribe to and derived
 * view models fill in. The equipment part is a separate base and no `ViewModel` itself, so a class
 * can derive from both without having two `ViewModel` bases. A view given the item part finds the
 * equipment part by a cast.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/ItemId.h"
#include "game/items/equipment/EquipmentSlot.h"
#include "game/items/equipment/RarityGrade.h"

namespace Dustreach {
class ItemBackgroundSettings;
}

namespace Dustreach::UI {

/// What every item cell shows.
class IInventoryItemViewModel : public ViewModel {
public:
    [[nodiscard]] const IReactiveProperty<bool>& IsNew() const { return _isNew; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& Background() const { return _background; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& Icon() const { return _icon; }
    [[nodiscard]] const IReactiveProperty<std::string>& Amount() const { return _amount; }
    /// `Undefined` for a cell that stands for no item in particular.
    [[nodiscard]] ItemId PreviewItemId() const { return _itemId; }
    // The number behind the cell, for code that has to count; `Amount` is just the text on it. It
    // is not reactive, so a view is not told when it changes.
    [[nodiscard]] int ItemCount() const { return _itemCount; }
    // Does nothing unless overridden, which suits cells that are only looked at.
    virtual void HandleClick() {}

protected:
    // Protected, so each derived class sets these directly and has to keep `_amount` and
    // `_itemCount` in step itself.
    ReactiveProperty<bool> _isNew;
    ReactiveProperty<Asset<Sprite>> _background;
    ReactiveProperty<Asset<Sprite>> _icon;
    ReactiveProperty<std::string> _amount;
    ItemId _itemId = ItemId::Undefined;
    int _itemCount = 0;
};

/// What a cell of equipment shows on top of that.
class IEquipmentItemViewModel {
public:
    // Virtual because an object may be held and destroyed through this base alone.
    virtual ~IEquipmentItemViewModel() = default;

    [[nodiscard]] const IReactiveProperty<bool>& SlotAvailable() const { return _slotAvailable; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& SlotBackground() const { return _slotBackground; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& SlotIcon() const { return _slotIcon; }
    [[nodiscard]] const IReactiveProperty<bool>& GradeAvailable() const { return _gradeAvailable; }
    [[nodiscard]] const IReactiveProperty<Asset<Sprite>>& GradeBackground() const { return _gradeBackground; }
    [[nodiscard]] const IReactiveProperty<std::string>& GradeLevel() const { return _gradeLevel; }
    [[nodiscard]] const IReactiveProperty<std::string>& Level() const { return _level; }
    [[nodiscard]] const IReactiveProperty<bool>& CanLevelUp() const { return _canLevelUp; }

protected:
    // Sets all the slot and grade properties together and makes the slot visible. The grade's
    // badge shows only above `GradeI`.
    void ShowSlotAndGrade(const ItemBackgroundSettings& pictures, EquipmentSlot slot, RarityGrade rarityGrade);
    // Level 7 reads "Lv. 7".
    void ShowLevel(int level) { _level.SetValue(fmt::format("Lv. {}", level)); }
    void ShowCanLevelUp(bool canLevelUp) { _canLevelUp.SetValue(canLevelUp); }

private:
    // Private, so derived classes go through the `Show` methods above. Until `ShowSlotAndGrade` is
    // called, the slot and grade properties keep their defaults.
    ReactiveProperty<bool> _slotAvailable;
    ReactiveProperty<Asset<Sprite>> _slotBackground;
    ReactiveProperty<Asset<Sprite>> _slotIcon;
    ReactiveProperty<bool> _gradeAvailable;
    ReactiveProperty<Asset<Sprite>> _gradeBackground;
    ReactiveProperty<std::string> _gradeLevel;
    ReactiveProperty<std::string> _level;
    ReactiveProperty<bool> _canLevelUp;
};

using ItemCellList = std::vector<Ref<IInventoryItemViewModel>>;

}
