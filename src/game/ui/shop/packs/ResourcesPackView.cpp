/*
 * Draws a pack's card from its view model and remembers where each item's picture sits, so that
 * bought items can fly from there. Init stores the view model, sets the price and draws the cells;
 * every cell gives up the rect of its image, which is filed under the item's id and its category.
 * A click on the buy button hands those rects to the view model, which starts the purchase. The
 * pop-in runs apart from this, whenever the card is enabled.
 */
#include "game/ui/shop/packs/ResourcesPackView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float AppearanceSeconds = 0.35f;

}

void ResourcesPackItemView::BackgroundSpriteTypePair::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("sprite", sprite);
}

void ResourcesPackItemView::Describe(Fields& fields)
{
    fields.Add("itemImage", _itemImage);
    fields.Add("amountLabel", _amountLabel);
    fields.Add("backgroundImage", _backgroundImage);
    fields.Optional("backgrounds", _backgrounds);
}

void ResourcesPackItemView::Init(const ResourcesPackItemViewModel& viewModel)
{
    _itemImage->SetSprite(viewModel.Icon());
    _amountLabel->SetText(viewModel.Amount());
    // The first pair with the type wins. With no pair for it, the image keeps whatever sprite it
    // already has.
    const auto found = std::ranges::find(_backgrounds, viewModel.GetBackgroundType(), &BackgroundSpriteTypePair::type);
    if (found != _backgrounds.end()) {
        _backgroundImage->SetSprite(found->sprite.Get());
    }
}

RectTransform& ResourcesPackItemView::ImageRect() const
{
    return _itemImage->Host().Get<RectTransform>();
}

void ResourcesPackView::Describe(Fields& fields)
{
    fields.Add("priceLabel", _priceLabel);
    fields.Add("buyButton", _buyButton);
    fields.Add("itemPrototype", _itemPrototype);
    fields.Add("itemsHolder", _itemsHolder);
}

void ResourcesPackView::OnCreate()
{
    _buyButton->OnClick.Subscribe(this, [this] {
        // The subscription is made on creation, before Init has to have run, so a click can find
        // no view model yet.
        if (_viewModel) {
            _viewModel->HandleBuyButtonClick(_flightOrigins);
        }
    });
}

void ResourcesPackView::OnEnable()
{
    // Every enable starts again from zero scale. The earlier tween is killed before the new one is
    // made, so that two don't drive the same scale.
    Host().SetLocalScale(0.0f);
    _appearanceAnimation.Kill();
    _appearanceAnimation = Tweens::Scale(this, Host(), 1.0f, AppearanceSeconds).Eased(Ease::OutBack);
}

void ResourcesPackView::OnDisable()
{
    _appearanceAnimation.Kill();
}

void ResourcesPackView::Init(Ref<ResourcesPackViewModel> viewModel, ScrollView* scrollView)
{
    _viewModel = std::move(viewModel);
    _priceLabel->SetText(_viewModel->Price());
    _buyButton->SetParentScrollRect(scrollView);
    DrawItems();
}

void ResourcesPackView::DrawItems()
{
    // An item's own cell is where it flies from; items of a category without one fly from the category's.
    _flightOrigins.byItemId.clear();
    _instantiatedItems.Show(_viewModel->ItemViewModels(), *_itemPrototype, *_itemsHolder,
        [this](ResourcesPackItemView& view, const Ref<ResourcesPackItemViewModel>& item) {
            view.Init(*item);
            // try_emplace keeps the first cell of an id, so a second entry with that id leaves the
            // origin where it was.
            _flightOrigins.byItemId.try_emplace(item->GetItemId(), view.ImageRect());
            _flightOrigins.byItemCategory.try_emplace(item->GetItemCategory(), view.ImageRect());
        });
}

}
