#pragma once

#include "game/items/equipment/EquipmentMerger.h"
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/items/merge/AutoMergeAnimationViewModel.h"
#include "game/ui/items/merge/MergeAnimationViewModel.h"
#include "game/ui/items/merge/MergeGridItemViewModel.h"
#include "game/ui/items/merge/MergeIngredientSlotViewModel.h"
#include "game/ui/items/merge/ValueIncreaseViewModel.h"

namespace Dustreach {
class UIModel;
}

namespace Dustreach::UI {

/// Raises one piece by hand, or all the low ones at once. One merger holds the player's choice, and a second one
/// checks whether an auto-merge would do anything.
class MergeWindowViewModel final : public ViewModel {
public:
    static constexpr std::string_view MaterialsRequiredString = "<color=#FF4C2C>Materials Required</color>:";
    static constexpr Color ItemNameColor{1.0f, 0.75f, 0.09f, 1.0f};

    explicit MergeWindowViewModel(IModelsHolder& models);

    /// The chosen piece's maximum level, now and after the merge.
    [[nodiscard]] const Ref<MergeValueIncreaseModel>& MergeLevelIncreaseViewModel() const { return _levelIncrease; }
    /// Its attack or health, now and after the merge.
    [[nodiscard]] const Ref<MergeValueIncreaseModel>& MergeStatIncreaseViewModel() const { return _statIncrease; }
    /// The slots of the chosen piece's recipe; two placeholders while nothing is chosen.
    [[nodiscard]] const IReactiveListProperty<Ref<MergeIngredientSlotViewModel>>& Ingredients() const
    {
        return _ingredients;
    }
    /// The grid, in the order shown; made anew at every change of the merge or of the pieces.
    [[nodiscard]] const IReactiveListProperty<Ref<MergeGridItemViewModel>>& ItemList() const { return _itemList; }
    /// The chosen piece.
    [[nodiscard]] const IReactiveProperty<Ref<IInventoryItemViewModel>>& Item() const { return _item; }
    /// The chosen piece at the next rarity-grade.
    [[nodiscard]] const IReactiveProperty<Ref<IInventoryItemViewModel>>& Result() const { return _result; }
    [[nodiscard]] const IReactiveProperty<bool>& CanMerge() const { return _canMerge; }
    [[nodiscard]] const IReactiveProperty<bool>& IsAutoMergeBadgeVisible() const { return _isAutoMergeBadgeVisible; }
    [[nodiscard]] const IReactiveProperty<std::string>& ItemName() const { return _itemName; }
    /// What the recipe asks for. It stays when the piece is let go, and the view hides it.
    [[nodiscard]] const IReactiveProperty<std::string>& MaterialRequirement() const { return _materialRequirement; }
    /// Set while a merge plays.
    [[nodiscard]] const IReactiveProperty<Ref<MergeAnimationViewModel>>& GetMergeAnimationViewModel() const
    {
        return _mergeAnimationViewModel;
    }
    /// Set from an auto-merge until its result window has closed.
    [[nodiscard]] const IReactiveProperty<Ref<AutoMergeAnimationViewModel>>& GetAutoMergeAnimationViewModel() const
    {
        return _autoMergeAnimationViewModel;
    }
    [[nodiscard]] const Ref<ResourcesPanelViewModel>& GetResourcesPanelViewModel() const { return _resourcesPanel; }

    void HandleAutoMergeButtonClick();
    /// Lets go of the chosen piece first, and only then closes.
    void HandleCloseButtonClick();
    /// Only starts the animation, which has the merge applied at its end.
    void HandleMergeButtonClick();
    void HandleShow();
    void HandleHide();
    void HandleItemClick(const Ref<IItem>& item);
    /// A tap on a filled slot takes its ingredient out.
    void SelectIngredient(const Ref<IItem>& item);

    /// Also lets go of the cells and slots it made.
    void Dispose() override;

private:
    using Items = std::vector<Ref<IEquipmentMaterial>>;

    void RefreshRecipe();
    void RebuildGrid();
    void RefreshBadge();
    void SetIngredientSlots(int count);
    void AddOrRemoveIngredient(const Ref<IEquipmentMaterial>& item);
    void HandleFinalizeMergeCallback();
    void HandleClaimCallback();
    [[nodiscard]] std::string RequirementText(const IEquipment& piece, const MergeRecipe& recipe) const;
    [[nodiscard]] Ref<IInventoryItemViewModel> CellOf(const Ref<IEquipment>& piece);
    [[nodiscard]] Items ItemsToBrowse() const;
    [[nodiscard]] Items ItemsToMergeWith(const IEquipment& selected) const;
    [[nodiscard]] Ref<IEquipmentMaterial> MaterialFor(EquipmentSlot slot, Rarity rarity) const;
    [[nodiscard]] EquipmentList MergeablePieces() const;

    IModelsHolder& _models;
    UIModel& _ui;
    InventoryModel& _inventory;
    const SettingsModel& _settings;
    Ref<EquipmentMerger> _merger;
    Ref<EquipmentMerger> _badgeChecker;
    Ref<MergeValueIncreaseModel> _levelIncrease;
    Ref<MergeValueIncreaseModel> _statIncrease;
    Ref<ResourcesPanelViewModel> _resourcesPanel;
    ReactiveListProperty<Ref<MergeIngredientSlotViewModel>> _ingredients;
    ReactiveListProperty<Ref<MergeGridItemViewModel>> _itemList;
    ReactiveProperty<Ref<IInventoryItemViewModel>> _item;
    ReactiveProperty<Ref<IInventoryItemViewModel>> _result;
    ReactiveProperty<bool> _canMerge;
    ReactiveProperty<bool> _isAutoMergeBadgeVisible;
    ReactiveProperty<std::string> _itemName;
    ReactiveProperty<std::string> _materialRequirement;
    ReactiveProperty<Ref<MergeAnimationViewModel>> _mergeAnimationViewModel;
    ReactiveProperty<Ref<AutoMergeAnimationViewModel>> _autoMergeAnimationViewModel;
};

}
