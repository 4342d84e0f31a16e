#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/common/cells/IInventoryItemViewModel.h"

namespace Engine {
class Image;
class RectTransform;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// An item cell of either kind.
class InventoryItemViewComponent : public Component {
public:
    /// A drag that starts on the cell scrolls `scrollView`, or else the scroll view around it.
    virtual void Init(Ref<IInventoryItemViewModel> viewModel, IReactivePropertyObserver& observer, bool isInteractable,
        ScrollView* scrollView = nullptr) = 0;
    [[nodiscard]] RectTransform& GetRectTransform() const;
};

/// ui/items/item-cell: an icon on its background, with an amount.
class InventoryItemView final : public InventoryItemViewComponent {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<IInventoryItemViewModel> viewModel, IReactivePropertyObserver& observer, bool isInteractable,
        ScrollView* scrollView = nullptr) override;

private:
    void OnCreate() override;
    void HandleClick();

    Handle<UIButton> _button;
    Handle<Image> _background;
    Handle<Image> _icon;
    Handle<SceneObject> _newItemNotification;
    Handle<Text> _amountLabel;

    bool _isInteractable = false;
    Ref<IInventoryItemViewModel> _viewModel;
};

/// ui/items/equipment-cell: the same with the slot, the grade and the level. It stays blank for a plain item.
class EquipmentItemView final : public InventoryItemViewComponent {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<IInventoryItemViewModel> viewModel, IReactivePropertyObserver& observer, bool isInteractable,
        ScrollView* scrollView = nullptr) override;
    /// What a window animates, leaving the cell's place in its grid alone.
    [[nodiscard]] RectTransform& ScalableParent() const { return *_scalableParent; }

private:
    Handle<InventoryItemView> _inventoryItemView;
    Handle<RectTransform> _scalableParent;
    Handle<Image> _slotBackground;
    Handle<Image> _slotIcon;
    Handle<Image> _gradeBackground;
    Handle<Text> _gradeValue;
    Handle<Text> _levelText;
    Handle<SceneObject> _levelUpNotification;

    Ref<IEquipmentItemViewModel> _viewModel;
};

}
