#pragma once

#include "game/items/equipment/EquipmentMerger.h"
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/items/merge/MergeGridItemView.h"
#include "game/ui/items/merge/ValueIncreaseView.h"

namespace Dustreach {
class UIModel;
}

namespace Dustreach::UI {

/// What the recipe area shows; all of it is empty while nothing is selected.
struct MergeRecipeViewModel {
    MergeGridItemViewModel item;
    MergeGridItemViewModel result;
    std::vector<MergeGridItemViewModel> ingredients;
    std::string itemName;
    std::string materialRequirement;
    ValueIncreaseViewModel levelIncrease;
    ValueIncreaseViewModel statIncrease;
};

enum class MergePhase { Choosing, Merging, AutoMerging };

class MergeWindowViewModel final : public ViewModel {
public:
    explicit MergeWindowViewModel(IModelsHolder& models);

    [[nodiscard]] const MergeRecipeViewModel& Recipe() const { return _recipe; }
    /// Changes whenever the recipe does.
    [[nodiscard]] const IReactiveListProperty<MergeGridItemViewModel>& ItemList() const { return _itemList; }
    [[nodiscard]] const IReactiveProperty<bool>& CanMerge() const { return _canMerge; }
    [[nodiscard]] const IReactiveProperty<bool>& IsAutoMergeBadgeVisible() const { return _isAutoMergeBadgeVisible; }
    [[nodiscard]] const IReactiveProperty<MergePhase>& Phase() const { return _phase; }
    /// A few of the pieces that the last auto-merge took.
    [[nodiscard]] const ItemCellList& ItemsUsedInMerge() const { return _itemsUsedInMerge; }
    [[nodiscard]] Ref<ResourcesPanelViewModel> CreateResourcesPanel() const;

    void HandleCloseButtonClick();
    /// Only starts the animation, which calls `HandleFinalizeMerge` at its end.
    void HandleMergeButtonClick();
    /// Applies the merge, and returns the cell of the raised piece.
    Ref<IInventoryItemViewModel> HandleFinalizeMerge();
    void HandleClaimButtonClick() { _phase.SetValue(MergePhase::Choosing); }
    void HandleAutoMergeButtonClick();
    void HandleShowResults();
    void HandleShow();
    void HandleHide();

private:
    using Items = std::vector<Ref<IEquipmentMaterial>>;

    void HandleItemClick(const Ref<IEquipmentMaterial>& item);
    void Refresh();
    void RefreshBadge();
    [[nodiscard]] MergeRecipeViewModel DescribeRecipe(const Ref<IEquipment>& piece, const MergeRecipe& recipe);
    [[nodiscard]] MergeGridItemViewModel DescribeSlot(int index, const IEquipment& piece, const MergeRecipe& recipe);
    [[nodiscard]] std::string RequirementText(const IEquipment& piece, const MergeRecipe& recipe) const;
    [[nodiscard]] MergeGridItemViewModel DescribeGridCell(const Ref<IEquipmentMaterial>& item);
    [[nodiscard]] Ref<IInventoryItemViewModel> CellOf(const Ref<IEquipment>& piece) const;
    [[nodiscard]] Items ItemsToBrowse() const;
    [[nodiscard]] Items ItemsToMergeWith(const IEquipment& selected) const;
    [[nodiscard]] EquipmentList MergeablePieces() const;
    [[nodiscard]] bool CanBeMergedNow(const Ref<IEquipment>& piece);
    [[nodiscard]] int TimesAdded(const Ref<IEquipmentMaterial>& item) const;

    IModelsHolder& _models;
    UIModel& _ui;
    InventoryModel& _inventory;
    const SettingsModel& _settings;
    /// The player's choices, and a second merger that tries merges out for the badges.
    Ref<EquipmentMerger> _merger;
    Ref<EquipmentMerger> _tester;
    MergeRecipeViewModel _recipe;
    ReactiveListProperty<MergeGridItemViewModel> _itemList;
    ReactiveProperty<bool> _canMerge;
    ReactiveProperty<bool> _isAutoMergeBadgeVisible;
    ReactiveProperty<MergePhase> _phase;
    ItemCellList _itemsUsedInMerge;
    EquipmentList _autoMergeResults;
};

}
