/*
 * Draws one loot panel and passes its button's clicks to the view model. Init fills in the fixed
 * parts, then subscribes to the reactive properties, whose handlers change the slider, texts,
 * button and animations. Loot cells are drawn apart from that by UpdateGraphics, at the end of
 * Init and again when the view model asks, from two lists that share one grid. OnDisable kills the
 * magnifying glass animation that Init creates.
 */
#include "game/ui/scavenge/ScavengeLootView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/ui/common/ItemAmountComponent.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "ui-core/animations/MagnifyingGlassAnimationComponent.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void ScavengeLootView::Describe(Fields& fields)
{
    fields.Add("magnifyingGlassAnimationComponent", _magnifyingGlassAnimationComponent);
    fields.Add("itemAmountComponent", _itemAmountComponent);
    fields.Add("collectButton", _collectButton);
    fields.Add("progressTimeSlider", _progressTimeSlider);
    fields.Add("inventoryItemViewTemplate", _inventoryItemViewTemplate);
    fields.Add("header", _header);
    fields.Add("progressTime", _progressTime);
    fields.Add("buttonText", _buttonText);
    fields.Add("headerIcon", _headerIcon);
    fields.Add("buttonBackground", _buttonBackground);
    fields.Add("sliderAnimationRawImage", _sliderAnimationRawImage);
    fields.Add("enabledButtonBackground", _enabledButtonBackground);
    fields.Add("disabledButtonBackground", _disabledButtonBackground);
    fields.Add("idleLootHeaderIcon", _idleLootHeaderIcon);
    fields.Add("scavengeLootHeaderIcon", _scavengeLootHeaderIcon);
    fields.Add("lootGridRect", _lootGridRect);
    fields.Add("sliderAnimationRawImageRect", _sliderAnimationRawImageRect);
    fields.Add("collectExclamationRect", _collectExclamationRect);
    fields.Add("sliderRoot", _sliderRoot);
}

void ScavengeLootView::OnCreate()
{
    // Subscribed at creation, so a click can come before Init has given a view model; the check
    // makes it do nothing.
    _collectButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleCollectLoot();
        }
    });
}

void ScavengeLootView::OnDisable()
{
    _magnifyingGlassAnimationComponent->Kill();
}

// Reads the fixed values from the parameter first, since it is moved away when the source is
// registered and must not be used after that; from there on the code goes through _viewModel.
void ScavengeLootView::Init(Ref<IScavengeLootViewModel> viewModel, IReactivePropertyObserver& observer)
{
    _magnifyingGlassAnimationComponent->CreateStylizedAnimation();
    // Redraw hands this observer to each cell, so it must be set before UpdateGraphics.
    _observer = &observer;
    _header->SetText(viewModel->Header());
    _headerIcon->SetSprite(viewModel->UseIdleLootHeaderSprite() ? _idleLootHeaderIcon : _scavengeLootHeaderIcon);
    _progressTimeSlider->SetRange(0.0f, static_cast<float>(viewModel->MaxSliderTime()));
    _itemAmountComponent->Init(viewModel->ItemAmountLabel(), viewModel->ItemAmountIcon(), false);

    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->ProgressBarAnimationToggle(), this,
        [this](bool isShown) { _sliderAnimationRawImageRect->Host().SetActive(isShown); });
    observer.Subscribe(
        _viewModel->ProgressTime(), this, [this](const std::string& text) { _progressTime->SetText(text); });
    // Passed seconds go in unscaled, as the range above runs from 0 to MaxSliderTime, also in
    // seconds: 1800 of 7200 puts the slider at a quarter.
    observer.Subscribe(_viewModel->SliderProgress(), this,
        [this](std::int64_t seconds) { _progressTimeSlider->SetValueSilently(static_cast<float>(seconds)); });
    observer.Subscribe(_viewModel->ButtonText(), this, [this](const std::string& text) { _buttonText->SetText(text); });
    observer.Subscribe(_viewModel->CanCollectLoot(), this, [this](bool) { UpdateButtonBackground(); });
    observer.Subscribe(_viewModel->CanStartLoot(), this, [this](bool) { UpdateButtonBackground(); });
    observer.Subscribe(_viewModel->IsProgressing(), this, &ScavengeLootView::ShowProgressing);
    observer.Subscribe(_viewModel->IsFullyCompleted(), this,
        [this](bool isComplete) { _collectExclamationRect->Host().SetActive(isComplete); });
    observer.Subscribe(_viewModel->ToggleItemAmountComponent(), this,
        [this](bool isShown) { _itemAmountComponent->Host().SetActive(isShown); });
    observer.SubscribeWithoutImmediateCall(
        _viewModel->ShouldGraphicsUpdateAfterStorePurchase(), this, [this](bool shouldRedraw) {
            if (shouldRedraw) {
                UpdateGraphics();
            }
        });
    UpdateGraphics();
}

void ScavengeLootView::UpdateGraphics()
{
    Redraw(_viewModel->InventoryItems(), _inventoryCells);
    Redraw(_viewModel->EquipmentAndDraftItems(), _equipmentAndDraftCells);
}

void ScavengeLootView::ShowProgressing(bool isProgressing)
{
    _magnifyingGlassAnimationComponent->Host().SetActive(isProgressing);
    _sliderRoot->Host().SetActive(isProgressing);
    // The button's x is kept and only its y changes, to 31 while the slider shows and 72 when it
    // is hidden.
    auto& button = _collectButton->Host().Get<RectTransform>();
    button.SetAnchoredPosition({button.AnchoredPosition().x,
        isProgressing ? ButtonProgressingYAnchoredPosition : ButtonIdleYAnchoredPosition});
    // A stop only pauses the glass animation; killing it is left to OnDisable. The bar's tiles are
    // halted by a zero speed and set going again with the stored one.
    if (isProgressing) {
        _magnifyingGlassAnimationComponent->Play();
        _sliderAnimationRawImage->SetTileSpeed(_defaultSliderScrollSpeed);
    } else {
        _magnifyingGlassAnimationComponent->Pause();
        _sliderAnimationRawImage->SetTileSpeed({0.0f, 0.0f});
    }
}

// Runs when either flag changes, and reads both because one is enough. A hunt under way with
// nothing ready has both false and shows the disabled sprite; only the look changes, and clicks
// still reach the view model.
void ScavengeLootView::UpdateButtonBackground()
{
    const bool isEnabled = _viewModel->CanCollectLoot().Value() || _viewModel->CanStartLoot().Value();
    _buttonBackground->SetSprite(isEnabled ? _enabledButtonBackground : _disabledButtonBackground);
}

// Reuses cells by index and never destroys them. With three cells and two entries, the first two
// are initialised again and the third is hidden; if four entries come later, one more is
// instantiated.
void ScavengeLootView::Redraw(
    const std::vector<Ref<IInventoryItemViewModel>>& entries, std::vector<Handle<InventoryItemView>>& cells)
{
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index == cells.size()) {
            cells.emplace_back(_inventoryItemViewTemplate->Instantiate<InventoryItemView>(&_lootGridRect->Host()));
        }
        InventoryItemView& cell = *cells[index];
        // A reused cell may have been hidden by the loop below, so it is switched on again.
        cell.Init(entries[index], *_observer, false);
        cell.Host().SetActive(true);
    }
    for (std::size_t index = entries.size(); index < cells.size(); ++index) {
        cells[index]->Host().SetActive(false);
    }
}

}
