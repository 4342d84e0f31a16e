/*
 * Splits a one-time purchase button into a view model that talks to the store and a view that
 * shows the result. Price, name and default picture are fixed at construction, and IsBought is the
 * one value the view has to follow. The view does nothing useful until Init, which may later be
 * called again with another view model.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/ItemId.h"
#include "game/shop/StoreProduct.h"

namespace Dustreach {
class SettingsModel;
class StoreModel;
}

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// Sells a product that doubles an item for good.
class ItemForeverBoostButtonViewModel final : public ViewModel {
public:
    ItemForeverBoostButtonViewModel(
        StoreModel& store, const SettingsModel& settings, ItemId item, StoreProductName product);

    [[nodiscard]] const std::string& Price() const { return _price; }
    [[nodiscard]] const std::string& ItemName() const { return _itemName; }
    [[nodiscard]] const Asset<Sprite>& DefaultItemSprite() const { return _defaultItemSprite; }
    [[nodiscard]] const IReactiveProperty<bool>& IsBought() const { return _isBought; }

    // Does not test IsBought itself; the view does that before calling. The flag changes only when
    // the store's callback reports completion, not on return from this call.
    void HandleBuyButtonClick();

private:
    StoreModel& _storeModel;
    StoreProductName _storeProductName;
    ReactiveProperty<bool> _isBought;
    std::string _price;
    // Stays empty, like the sprite below, when the item has no settings.
    std::string _itemName;
    Asset<Sprite> _defaultItemSprite;
};

/// ui/shop/forever-boost: the item and the price, and once bought a tag that takes no more taps.
class ItemForeverBoostButtonView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ItemForeverBoostButtonViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    void ShowBought(bool isBought);

    Handle<UIButton> _button;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Text> _priceText;
    Handle<Text> _itemNameText;
    Handle<SceneObject> _boughtTag;
    Handle<SceneObject> _priceTag;
    Asset<Sprite> _boughtSprite;
    Asset<Sprite> _normalSprite;
    Handle<Image> _buttonImg;
    Handle<Image> _itemImage;
    /// The template's own picture, which wins over the item's icon.
    Asset<Sprite> _templateItemSprite;
    // Needed beside the sprite, because an empty sprite may mean either that the template has no
    // picture or that it has not been read yet.
    bool _isTemplateSpriteRead = false;
    Ref<ItemForeverBoostButtonViewModel> _viewModel;
};

}
