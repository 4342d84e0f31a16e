/*
 * Lets the player choose how many items to craft, limited by what the inventory can pay for. A
 * slider move reaches the view model, which recomputes the maximum, fits the count into it and
 * rebuilds the cost and yield cells. The changed range and count then come back to the view, which
 * places the slider without treating that as a new move. Derived view models can show a paid batch
 * in the same cells instead.
 */
#include "game/ui/crafting/parts/CraftAmountView.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "framework/OrvoLogger.h"
#include "game/items/InventoryModel.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/device/HapticModel.h"
#include "game/ui/PartBinder.h"

namespace Dustreach::UI {

CraftAmountViewModel::CraftAmountViewModel(IModelsHolder& models, const ItemCraftSettings& recipe)
    : _settings(models.Get<SettingsModel>())
    , _inventory(models.Get<InventoryModel>())
    , _haptics(models.Get<HapticModel>())
    , _recipe(recipe)
{
    // Logged but not fatal: the maximum still respects every input, while the cost cell shows the
    // first one.
    if (recipe.requirements.AllItems().size() != 1) {
        OrvoLogger::LogError("Only single resource requirement is supported for crafting UI.");
    }
    // Starts a little over half: a maximum of 10 gives 10 / 2 + 1 = 6, a maximum of 1 gives 1, and
    // 0 stays 0.
    Reset();
}

void CraftAmountViewModel::HandleSliderValueChanged(float value)
{
    _haptics.PlayWithCooldown(HapticPreset::MediumImpact);
    // The cast drops the fraction, so 3.7 selects 3.
    Select(static_cast<int>(value));
}

void CraftAmountViewModel::ShowBatch(int count)
{
    // The slider's range and count stay as they were; only the cells show the batch's count.
    _isSliderVisible.SetValue(false);
    _hasEnough.SetValue(true);
    ShowCells(count, MaxCraftable(), false);
}

int CraftAmountViewModel::MaxCraftable() const
{
    const auto& inputs = _recipe.requirements.AllItems();
    // The large start value is lowered by the first input. A recipe without inputs starts at 0 and
    // so cannot be made.
    int maximum = inputs.empty() ? 0 : std::numeric_limits<int>::max();
    for (const ItemCraftRequirement& input : inputs) {
        // Integer division counts whole batches: 17 in stock at 5 each allow 3, and a second input
        // that allows 2 lowers the result to 2. An amount of zero or less yields 0, which also
        // avoids dividing by zero.
        maximum = std::min(maximum, input.amount > 0 ? _inventory.AmountOf(input.id) / input.amount : 0);
    }
    return maximum;
}

void CraftAmountViewModel::Select(int count)
{
    const int maximum = MaxCraftable();
    // The minimum has no subscription in the view, so it is set before the maximum, whose change
    // makes the view read both.
    _minimum.SetValue(std::min(maximum, 1));
    _maximum.SetValue(maximum);
    // The upper limit is applied last and wins: with a maximum of 7, a count of 9 becomes 7, and
    // with a maximum of 0 every count becomes 0.
    _count.SetValue(std::min(std::max(count, 1), maximum));
    // A maximum of 0 or 1 leaves nothing to choose, so the slider hides.
    _isSliderVisible.SetValue(_minimum.Value() < maximum);
    _hasEnough.SetValue(maximum > 0);
    ShowCells(_count.Value(), maximum, true);
}

void CraftAmountViewModel::ShowCells(int count, int maximum, bool checkSufficiency)
{
    _resultingItem.SetValue(Make<CraftResultingItemViewModel>(_settings, _recipe.id, maximum, count, checkSufficiency));
    if (const auto& inputs = _recipe.requirements.AllItems(); !inputs.empty()) {
        _requiredItem.SetValue(
            Make<ItemRequiredForCraftViewModel>(_settings, _inventory, inputs.front(), count, checkSufficiency));
    }
}

void CraftAmountView::Describe(Fields& fields)
{
    fields.Add("requiredItemView", _requiredItemView);
    fields.Add("resultingItemView", _resultingItemView);
    fields.Add("slider", _slider);
    fields.Optional("sliderAdjust", _sliderAdjust);
}

void CraftAmountView::OnCreate()
{
    _slider->ValueChanged.Subscribe(this, [this](float value) {
        // Ignores changes that come before Init or from PlaceSlider itself, which would otherwise
        // select, vibrate and sound as if the player had moved the slider.
        if (_viewModel && !_isPlacingSlider) {
            _viewModel->HandleSliderValueChanged(value);
            VarnekAudio::Play(_sliderAdjust);
        }
    });
}

void CraftAmountView::Init(Ref<CraftAmountViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.SubView(_viewModel->RequiredItemViewModel(), *_requiredItemView);
    bind.SubView(_viewModel->ResultingItemViewModel(), *_resultingItemView);
    bind.Active(_viewModel->IsSliderVisible(), _slider->Host());
    observer.Subscribe(_viewModel->MaxSliderValue(), this, [this](int) { PlaceSlider(); });
    observer.Subscribe(_viewModel->SliderValue(), this, [this](int) { PlaceSlider(); });
}

RectTransform& CraftAmountView::RequiredItemRect() const
{
    return _requiredItemView->Host().Get<RectTransform>();
}

RectTransform& CraftAmountView::ResultingItemRect() const
{
    return _resultingItemView->Host().Get<RectTransform>();
}

void CraftAmountView::PlaceSlider()
{
    // A new range may move the slider, which is no move of the player's.
    _isPlacingSlider = true;
    const auto maximum = static_cast<float>(_viewModel->MaxSliderValue().Value());
    // The range is set before the value, so that the value is placed within the new limits.
    _slider->SetRange(static_cast<float>(_viewModel->MinSliderValue().Value()), maximum);
    _slider->SetValueSilently(static_cast<float>(_viewModel->SliderValue().Value()));
    _isPlacingSlider = false;
}

}
