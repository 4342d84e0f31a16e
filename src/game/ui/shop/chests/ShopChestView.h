/*
 * Holds the widgets of one chest card together with the view model whose state they present. The
 * widgets are handles declared through Describe, while the view model, the scroll view and the
 * observer are handed in through Init.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/shop/chests/ShopChestViewModel.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// A chest card: what it can hold in their colours, a button that pays, and one for its video.
class ShopChestView final : public Component {
public:
    void Describe(Fields& fields) override;
    // The observer is a reference and so has to exist, while the scroll view is a plain pointer.
    void Init(Ref<ShopChestViewModel> viewModel, ScrollView* scrollView, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;

    Handle<UIButton> _watchAdButton;
    Handle<UIButton> _purchaseButton;
    Handle<Text> _headerText;
    Handle<Text> _informationText;
    Handle<Text> _priceText;
    Handle<Text> _nextAdRemainingText;
    Handle<Image> _chestBackground;
    Handle<Image> _chestIcon;
    Handle<Image> _decorationRight;
    Handle<Image> _decorationLeft;
    Handle<Image> _headerOverlay;
    Handle<Image> _infoOverlay;
    Handle<Image> _priceIcon;
    Handle<SceneObject> _watchAdTimerBackground;
    Handle<SceneObject> _keyAvailableNotificationRect;

    // A shared reference: the card keeps its view model alive for as long as it holds it.
    Ref<ShopChestViewModel> _shopChestViewModel;
};

}
