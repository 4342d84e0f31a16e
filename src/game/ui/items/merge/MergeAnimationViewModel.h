#pragma once

#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/items/merge/MergeIngredientSlotViewModel.h"
#include "game/ui/items/merge/ValueIncreaseViewModel.h"

namespace Dustreach::UI {

/// The panel that a merge ends with: the piece, which shows its new rarity-grade once the merge is applied, and what
/// it had before beside what it has now.
class MergeResultViewModel final : public ViewModel {
public:
    /// The rows are taken now, before the merge.
    MergeResultViewModel(const Ref<IEquipment>& piece, InventoryModel& inventory, const SettingsModel& settings);

    [[nodiscard]] const Ref<ValueIncreaseViewModel>& MergeLevelIncreaseViewModel() const { return _levelIncrease; }
    [[nodiscard]] const Ref<ValueIncreaseViewModel>& MergeStatIncreaseViewModel() const { return _statIncrease; }
    [[nodiscard]] const Ref<IInventoryItemViewModel>& Result() const { return _result; }
    [[nodiscard]] const std::string& ItemName() const { return _itemName; }

    void Dispose() override;

private:
    Ref<ValueIncreaseViewModel> _levelIncrease;
    Ref<ValueIncreaseViewModel> _statIncrease;
    Ref<IInventoryItemViewModel> _result;
    std::string _itemName;
};

/// One merge as it plays. The window's cells and slots take part as they are; the merge is applied only when the
/// animation calls `HandleFinalizeMerge`.
class MergeAnimationViewModel final : public ViewModel {
public:
    using Callback = std::function<void()>;

    MergeAnimationViewModel(Ref<IInventoryItemViewModel> selected, Ref<IInventoryItemViewModel> result,
        std::vector<Ref<MergeIngredientSlotViewModel>> ingredients, const Ref<IEquipment>& piece,
        InventoryModel& inventory, const SettingsModel& settings, Callback claimCallback, Callback finalizeCallback);

    /// The chosen piece at the next rarity-grade.
    [[nodiscard]] const Ref<IInventoryItemViewModel>& Result() const { return _result; }
    [[nodiscard]] const Ref<IInventoryItemViewModel>& Selected() const { return _selected; }
    [[nodiscard]] const Ref<MergeResultViewModel>& ResultViewModel() const { return _resultViewModel; }
    [[nodiscard]] const std::vector<Ref<MergeIngredientSlotViewModel>>& Ingredients() const { return _ingredients; }

    void HandleClaimButtonClick();
    void HandleFinalizeMerge();

    void Dispose() override;

private:
    Ref<IInventoryItemViewModel> _result;
    Ref<IInventoryItemViewModel> _selected;
    Ref<MergeResultViewModel> _resultViewModel;
    std::vector<Ref<MergeIngredientSlotViewModel>> _ingredients;
    Callback _claimCallback;
    Callback _finalizeCallback;
};

}
