#pragma once

#include "audio/SoundEffect.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/ui/crafting/parts/CraftItemView.h"

namespace Dustreach {
class HapticModel;
class IModelsHolder;
class InventoryModel;
class SettingsModel;
struct ItemCraftSettings;
}

namespace Engine {
class RectTransform;
class Slider;
}

namespace Dustreach::UI {

/// How many of a product to make: a slider between the cost and the yield. The workshop window's idle view and the
/// crafter's rows are such a choice.
class CraftAmountViewModel : public ViewModel {
public:
    CraftAmountViewModel(IModelsHolder& models, const ItemCraftSettings& recipe);

    /// A little over half.
    [[nodiscard]] static int InitialCount(int maximum) { return std::min(maximum / 2 + 1, maximum); }

    [[nodiscard]] const IReactiveProperty<Ref<ICraftItemViewModel>>& RequiredItemViewModel() const
    {
        return _requiredItem;
    }
    [[nodiscard]] const IReactiveProperty<Ref<ICraftItemViewModel>>& ResultingItemViewModel() const
    {
        return _resultingItem;
    }
    /// 1, or the maximum when nothing can be made.
    [[nodiscard]] const IReactiveProperty<int>& MinSliderValue() const { return _minimum; }
    [[nodiscard]] const IReactiveProperty<int>& MaxSliderValue() const { return _maximum; }
    [[nodiscard]] const IReactiveProperty<int>& SliderValue() const { return _count; }
    [[nodiscard]] const IReactiveProperty<bool>& IsSliderVisible() const { return _isSliderVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& DoesHaveEnoughResources() const { return _hasEnough; }
    /// The chosen count, lowered to what the inventory pays for at this moment.
    [[nodiscard]] int SelectedItemCount() const { return std::min(std::max(_count.Value(), 1), MaxCraftable()); }

    void HandleSliderValueChanged(float value);

protected:
    void Reset() { Select(InitialCount(MaxCraftable())); }
    /// Shows a batch that is paid for.
    void ShowBatch(int count);
    [[nodiscard]] int MaxCraftable() const;

private:
    void Select(int count);
    /// Sufficiency is asked before a batch is started, and not of one that is paid for.
    void ShowCells(int count, int maximum, bool checkSufficiency);

    const SettingsModel& _settings;
    const InventoryModel& _inventory;
    HapticModel& _haptics;
    const ItemCraftSettings& _recipe;
    ReactiveProperty<Ref<ICraftItemViewModel>> _requiredItem;
    ReactiveProperty<Ref<ICraftItemViewModel>> _resultingItem;
    ReactiveProperty<int> _minimum;
    ReactiveProperty<int> _maximum;
    ReactiveProperty<int> _count;
    ReactiveProperty<bool> _isSliderVisible;
    ReactiveProperty<bool> _hasEnough;
};

class CraftAmountView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CraftAmountViewModel> viewModel, IReactivePropertyObserver& observer);
    [[nodiscard]] RectTransform& RequiredItemRect() const;
    [[nodiscard]] RectTransform& ResultingItemRect() const;

private:
    void OnCreate() override;
    void PlaceSlider();

    Handle<CraftItemView> _requiredItemView;
    Handle<CraftItemView> _resultingItemView;
    Handle<Slider> _slider;
    Asset<SoundEffect> _sliderAdjust;
    bool _isPlacingSlider = false;
    Ref<CraftAmountViewModel> _viewModel;
};

}
