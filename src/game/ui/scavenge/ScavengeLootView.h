/*
 * Lays out a loot panel whose texts, progress and cells come from the IScavengeLootViewModel given
 * to Init. Widgets and sprites are bound through Describe; the remaining fields are state that
 * Init and the redraws keep.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/scavenge/ScavengeLootViewModel.h"

namespace Engine {
class Image;
class RectTransform;
class Slider;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class InventoryItemView;
class ItemAmountComponent;
class MagnifyingGlassAnimationComponent;

/// ui/scavenge/loot: one panel of the scavenge window.
class ScavengeLootView final : public Component {
public:
    static constexpr float ButtonProgressingYAnchoredPosition = 31.0f;
    static constexpr float ButtonIdleYAnchoredPosition = 72.0f;

    void Describe(Fields& fields) override;
    // Must come before UpdateGraphics, which uses both the view model and the observer stored
    // here.
    void Init(Ref<IScavengeLootViewModel> viewModel, IReactivePropertyObserver& observer);
    void UpdateGraphics();

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowProgressing(bool isProgressing);
    void UpdateButtonBackground();
    void Redraw(
        const std::vector<Ref<IInventoryItemViewModel>>& entries, std::vector<Handle<InventoryItemView>>& cells);

    Handle<MagnifyingGlassAnimationComponent> _magnifyingGlassAnimationComponent;
    Handle<ItemAmountComponent> _itemAmountComponent;
    Handle<UIButton> _collectButton;
    Handle<Slider> _progressTimeSlider;
    Asset<Template> _inventoryItemViewTemplate;
    Handle<Text> _header;
    Handle<Text> _progressTime;
    Handle<Text> _buttonText;
    Handle<Image> _headerIcon;
    Handle<Image> _buttonBackground;
    Handle<Image> _sliderAnimationRawImage;
    Asset<Sprite> _enabledButtonBackground;
    Asset<Sprite> _disabledButtonBackground;
    Asset<Sprite> _idleLootHeaderIcon;
    Asset<Sprite> _scavengeLootHeaderIcon;
    Handle<RectTransform> _lootGridRect;
    Handle<RectTransform> _sliderAnimationRawImageRect;
    Handle<RectTransform> _collectExclamationRect;
    Handle<RectTransform> _sliderRoot;

    Ref<IScavengeLootViewModel> _viewModel;
    // Borrowed, and null until Init; it has to outlive the redraws, which pass it to the cells.
    IReactivePropertyObserver* _observer = nullptr;
    // Only grows: spare cells are hidden and reused, so the size is the most entries shown at once
    // so far.
    std::vector<Handle<InventoryItemView>> _inventoryCells;
    std::vector<Handle<InventoryItemView>> _equipmentAndDraftCells;
    // Tile speed while loot is in progress; a stop sets zero on the image and leaves this as it
    // is.
    Vec2 _defaultSliderScrollSpeed{-0.7f, 0.0f};
};

}
