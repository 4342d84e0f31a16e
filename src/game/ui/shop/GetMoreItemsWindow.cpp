/*
 * Offers a player who lacks some item two ways to get more: watching an ad or paying gems.
 * GetMoreItemsWindowViewModel builds a view model for each way, decides which are visible, and
 * tracks progress towards the required total. Either deal adds items to the shared InventoryModel,
 * whose ItemChanged event then updates the progress and the colour of the gem price. Each deal may
 * be repeated, and closes the window itself once the inventory holds the total. The window binds
 * its own widgets first and then hands each child view its view model, with itself as observer.
 */
#include "game/ui/shop/GetMoreItemsWindow.h"

#include "game/ui/hud/UIFacadeModel.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/catalogue/ItemsWithAmount.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/shop/ShopRemoteSettings.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr Color AffordableColor{1.0f, 1.0f, 1.0f, 1.0f};
// A deep red: a bright one is as light as the amber button and hard to read on it.
constexpr Color TooDearColor{0.784f, 0.078f, 0.047f, 1.0f};

// Null when the item has no gem offer. The deal and its visibility both ask here, so they cannot
// disagree.
[[nodiscard]] const ItemForGemsSettings* GemOfferOf(const SettingsModel& settings, ItemId item)
{
    return settings.Remote().Shop().ItemsGivenForGems().Get(item);
}

}

// The label is formatted from _itemsCountGivenPerWatch, so that member has to be declared before
// _itemsCount. An amount of 5 reads "+5"; an amount of 0 still builds the object, but the parent
// hides its view.
GetItemsForAdViewModel::GetItemsForAdViewModel(ItemId item, AdPlacement placement, int totalRequirement,
    const SettingsModel& settings, UIModel& ui, PlexoraModel& plexora, InventoryModel& inventory)
    : _video(Make<RewardedVideo>(plexora, placement))
    , _inventoryModel(inventory)
    , _uiModel(ui)
    , _rewardItemId(item)
    , _totalRequirement(totalRequirement)
    , _adPlacement(placement)
    , _itemsCountGivenPerWatch(settings.Local().ItemsGivenForAd().GetAmount(item))
    , _itemsCount(fmt::format("+{}", _itemsCountGivenPerWatch))
{
}

void GetItemsForAdViewModel::HandleWatchAdButtonClick()
{
    // The reward is given from this callback and not from the click itself, so pressing the button
    // alone adds nothing.
    _video->Show(this, [this] { Reward(); });
}

// The video is disposed before the base, while this object, which its callback refers to, is still
// whole.
void GetItemsForAdViewModel::Dispose()
{
    _video->Dispose();
    ViewModel::Dispose();
}

// Adds first and then tests the total. With 10 required, 3 owned and 5 per ad, the first ad gives
// 8 and the window stays open; the second gives 13 and closes it. Hiding comes last, so nothing
// here touches the object after its window is gone.
void GetItemsForAdViewModel::Reward()
{
    _inventoryModel.Add(
        _rewardItemId, _itemsCountGivenPerWatch, ResourceMovementSource::GetMoreItemForRewardAdDealReward);
    if (_inventoryModel.HasEnough(_rewardItemId, _totalRequirement)) {
        _uiModel.HideWindow<GetMoreItemsWindow>();
    }
}

GetItemsForDiamondsViewModel::GetItemsForDiamondsViewModel(ItemId item, int totalRequirement,
    const SettingsModel& settings, UIModel& ui, InventoryModel& inventory, UIFacadeModel& facade)
    : _inventoryModel(inventory)
    , _uiModel(ui)
    , _facade(facade)
    , _rewardItemId(item)
    , _totalRequirement(totalRequirement)
{
    // Without an offer the count and price keep their defaults, and the parent hides the view.
    if (const ItemForGemsSettings* offer = GemOfferOf(settings, item)) {
        _itemsCountGivenPerPurchase = offer->count;
        _price = offer->priceInGemsPerUnit;
    }
    _itemsCount = fmt::format("+{}", _itemsCountGivenPerPurchase);
    // Built after the offer is read, so that it receives the offer's price. Pressing the price
    // button leads to Buy.
    _priceViewModel = Make<PriceViewModel>(settings, _price, ItemId::Gems, [this] { Buy(); });
    // Sets the first state by hand, since the event reports only later changes; after that only a
    // change in gems matters.
    UpdateAffordability();
    inventory.ItemChanged.Subscribe(this, [this](ItemId changed, int, const std::string&) {
        if (changed == ItemId::Gems) {
            UpdateAffordability();
        }
    });
}

void GetItemsForDiamondsViewModel::UpdateAffordability()
{
    _isAffordable.SetValue(_inventoryModel.HasEnough(ItemId::Gems, _price));
}

// The balance is tested again at the click, so the affordability flag serves only the colour. A
// player short of gems is sent to the gem shop on top of this window, which stays open, and has to
// press the button again afterwards.
void GetItemsForDiamondsViewModel::Buy()
{
    if (!_inventoryModel.HasEnough(ItemId::Gems, _price)) {
        _facade.ShowShopWindow(ShowInHierarchyStrategy::OnTop, ShopCategory::Gems);
        return;
    }
    // One purchase moves the offer's price and count once each: with a price of 5 and a count of
    // 20, it takes 5 gems and adds 20 items.
    _inventoryModel.Remove(ItemId::Gems, _price, ResourceMovementSource::GetMoreItemForGemsDealRequirement);
    _inventoryModel.Add(
        _rewardItemId, _itemsCountGivenPerPurchase, ResourceMovementSource::GetMoreItemForGemsDealReward);
    if (_inventoryModel.HasEnough(_rewardItemId, _totalRequirement)) {
        _uiModel.HideWindow<GetMoreItemsWindow>();
    }
}

// Both deals are built even when one has nothing to offer, so the window can always initialise
// both views; visibility alone decides what the player sees.
GetMoreItemsWindowViewModel::GetMoreItemsWindowViewModel(ItemId item, int totalRequirement, AdPlacement placement,
    const SettingsModel& settings, InventoryModel& inventory, UIModel& ui, PlexoraModel& plexora, UIFacadeModel& facade)
    : _rewardItemId(item)
    , _totalRequirement(totalRequirement)
    , _inventoryModel(inventory)
    , _uiModel(ui)
    , _itemsIcon(settings.Local().Items().IconOf(item))
    , _forAd(Make<GetItemsForAdViewModel>(item, placement, totalRequirement, settings, ui, plexora, inventory))
    , _forGems(Make<GetItemsForDiamondsViewModel>(item, totalRequirement, settings, ui, inventory, facade))
{
    _isGiveForGemsViewVisible.SetValue(GemOfferOf(settings, item) != nullptr);
    _isGiveForAdViewVisible.SetValue(settings.Local().ItemsGivenForAd().GetAmount(item) > 0);
    UpdateProgress();
    inventory.ItemChanged.Subscribe(this, [this](ItemId changed, int, const std::string&) {
        // Other items do not affect the bar, so their changes are skipped.
        if (changed == _rewardItemId) {
            UpdateProgress();
        }
    });
}

void GetMoreItemsWindowViewModel::HandleCloseButtonClick()
{
    _uiModel.HideWindow<GetMoreItemsWindow>();
}

// This object made both deals, so it disposes them, and does so before its own base.
void GetMoreItemsWindowViewModel::Dispose()
{
    _forAd->Dispose();
    _forGems->Dispose();
    ViewModel::Dispose();
}

// Owning 3 of 12 gives the text "3/12" and a fill of 0.25. The casts matter, as integer division
// would give 0 until the total is reached. A total of zero or less counts as full, which also
// avoids dividing by zero.
void GetMoreItemsWindowViewModel::UpdateProgress()
{
    const int owned = _inventoryModel.AmountOf(_rewardItemId);
    _progressText.SetValue(fmt::format("{}/{}", owned, _totalRequirement));
    _progress.SetValue(
        _totalRequirement > 0 ? static_cast<float>(owned) / static_cast<float>(_totalRequirement) : 1.0f);
}

void GetItemsForAdView::Describe(Fields& fields)
{
    fields.Add("watchAdButton", _watchAdButton);
    fields.Add("itemsCountLabel", _itemsCountLabel);
    fields.Add("adLoadingRoot", _adLoadingRoot);
    fields.Add("adReadyRoot", _adReadyRoot);
}

// Subscribed before Init, so a click without a view model is ignored.
void GetItemsForAdView::OnCreate()
{
    _watchAdButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleWatchAdButtonClick();
        }
    });
}

// The view is no observer itself: its registration and subscription go through the one passed in,
// which is the window. The loading and ready roots are opposites, so one of them is always
// switched off.
void GetItemsForAdView::Init(Ref<GetItemsForAdViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsAdLoadingVisible(), this, [this](bool isLoading) {
        _adLoadingRoot->SetActive(isLoading);
        _adReadyRoot->SetActive(!isLoading);
    });
    _itemsCountLabel->SetText(_viewModel->ItemsCount());
}

void GetItemsForDiamondsView::Describe(Fields& fields)
{
    fields.Add("priceView", _priceView);
    fields.Add("itemsCountLabel", _itemsCountLabel);
}

void GetItemsForDiamondsView::Init(Ref<GetItemsForDiamondsViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _itemsCountLabel->SetText(_viewModel->ItemsCount());
    // The price view is set up first; the colour of its label is then governed from here.
    _priceView->Init(_viewModel->GetPriceViewModel());
    observer.Subscribe(_viewModel->IsAffordable(), this, [this](bool isAffordable) {
        _priceView->PriceLabel().SetColor(isAffordable ? AffordableColor : TooDearColor);
    });
}

void GetMoreItemsWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButton", _closeButton);
    fields.Add("progressImage", _progressImage);
    fields.Add("progressLabel", _progressLabel);
    fields.Add("getItemsForAdView", _getItemsForAdView);
    fields.Add("getItemsForDiamondsView", _getItemsForDiamondsView);
    fields.Add("itemIcons", _itemIcons);
}

void GetMoreItemsWindow::OnCreate()
{
    UIEntity::OnCreate();
    Forward(_closeButton, &GetMoreItemsWindowViewModel::HandleCloseButtonClick);
}

// Needs _viewModel to be set already, as every line reads it. Visibility is applied to each
// child's host object, and both children are initialised even when hidden.
void GetMoreItemsWindow::OnBound()
{
    for (const Handle<Image>& icon : _itemIcons) {
        icon->SetSprite(_viewModel->ItemsIcon());
    }
    Subscribe(_viewModel->IsGiveForAdViewVisible(), this,
        [this](bool isVisible) { _getItemsForAdView->Host().SetActive(isVisible); });
    Subscribe(_viewModel->IsGiveForGemsViewVisible(), this,
        [this](bool isVisible) { _getItemsForDiamondsView->Host().SetActive(isVisible); });
    Subscribe(_viewModel->Progress(), this, [this](float progress) { _progressImage->SetFillAmount(progress); });
    Subscribe(_viewModel->ProgressText(), this, [this](const std::string& text) { _progressLabel->SetText(text); });
    _getItemsForAdView->Init(_viewModel->GetItemsForAd(), *this);
    _getItemsForDiamondsView->Init(_viewModel->GetItemsForDiamonds(), *this);
}

}
