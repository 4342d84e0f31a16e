/*
 * Offers a set amount of one item in return for a watched video. The view forwards a tap, with the
 * icon's transform, to the view model, which asks its RewardedVideo to play; the items are added,
 * and their icons sent flying, in the callback that runs after a full watch.
 */
#include "game/ui/crafting/parts/ItemsForAdView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/bridges/PlexoraModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/catalogue/ItemsWithAmount.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/ui/common/flying/FlyingResourcesFacadeModel.h"
#include "ui-core/animations/AdIcon.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

// The amount and the sprite are read from the settings once, here, so the label and the later
// grant use the same number.
ItemsForAdViewModel::ItemsForAdViewModel(IModelsHolder& models, ItemId item, AdPlacement placement, std::string source)
    : _inventory(models.Get<InventoryModel>())
    , _flyingResources(models.Get<FlyingResourcesFacadeModel>())
    , _video(models.Get<PlexoraModel>(), placement)
    , _item(item)
    , _amount(models.Get<SettingsModel>().Local().ItemsGivenForAd().GetAmount(item))
    , _sprite(models.Get<SettingsModel>().Local().Items().IconOf(item))
    , _source(std::move(source))
{
}

void ItemsForAdViewModel::HandleGetResourcesButtonClick(Handle<RectTransform> origin)
{
    // The window may be gone when the video ends, so the origin is tested by then. The items are
    // added first and don't depend on it: without an origin only the flight is dropped.
    _video.Show(this, [this, origin] {
        _inventory.Add(_item, _amount, _source);
        if (origin && _flyingResources) {
            _flyingResources->StartFlightToItemsPanel(_item, _amount, origin->WorldCenter(), MaxFlyingIcons);
        }
    });
}

void ItemsForAdViewModel::Dispose()
{
    ViewModel::Dispose();
    // The video is a member held by value with a subscription of its own, so it is disposed along
    // with its owner.
    _video.Dispose();
}

void ItemsForAdView::Describe(Fields& fields)
{
    fields.Add("getItemButton", _getItemButton);
    fields.Add("itemsForAdIcon", _itemsForAdIcon);
    fields.Add("itemsForAdLabel", _itemsForAdLabel);
    fields.Add("getItemsAdIcon", _getItemsAdIcon);
}

void ItemsForAdView::OnCreate()
{
    _getItemButton->OnClick.Subscribe(
        this, [this] { _viewModel->HandleGetResourcesButtonClick(_itemsForAdIcon->Transform()); });
}

void ItemsForAdView::Init(Ref<ItemsForAdViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Fills _viewModel, which the lines below read; the parameter has been moved from by then.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(
        _viewModel->IsGetItemsAdLoadingVisible(), this, [this](bool isLoading) { _getItemsAdIcon->Setup(isLoading); });
    _itemsForAdLabel->SetText(_viewModel->ItemsForAdAmount());
    _itemsForAdIcon->SetSprite(_viewModel->ItemsForAdSprite());
}

}
