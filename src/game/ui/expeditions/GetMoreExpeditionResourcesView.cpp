/*
 * Offers a rewarded video for more of a won run's resource and, once it is watched, shows the item
 * it paid. The view model takes the amount, sprite and preview once at construction and then keeps
 * two flags live, one for a watched video and one for a video still loading. A click goes from the
 * view through the view model to the run model, and the answer comes back as the watched flag,
 * which swaps the button for the received item. The view needs Init before a click, because the
 * click handler reads the view model.
 */
#include "game/ui/expeditions/GetMoreExpeditionResourcesView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/AbstractExpeditionModel.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/shop/ItemForeverBoostButton.h"
#include "ui-core/animations/AdIcon.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float CheckmarkSeconds = 0.25f;
constexpr float CheckmarkStartScale = 4.0f;

}

GetMoreExpeditionResourcesViewModel::GetMoreExpeditionResourcesViewModel(
    StoreModel& store, const SettingsModel& settings, AbstractExpeditionModel& expeditions, PlexoraModel& plexora)
    : _expeditions(expeditions)
    , _itemsForeverBoostButton(Make<ItemForeverBoostButtonViewModel>(
          store, settings, expeditions.BonusResourceId(), expeditions.BonusResourceProductName()))
{
    // The run may already be over, and then nothing is offered.
    const Expedition* run = expeditions.ActiveExpedition();
    _isCompleted = run && run->IsCompleted();
    _wasAdWatched.SetValue(expeditions.WasAdditionalResourcesAdWatched());
    // Without a run the amount is 0 and the label reads +0; a reward of 50 reads +50.
    const int amount = run ? expeditions.GetResourceAdRewardAmount(run->Index()) : 0;
    _itemsAdReward = fmt::format("+{}", amount);
    // An item the catalogue does not have leaves the sprite empty.
    if (const ItemSettings* bonus = settings.Local().Items().Get(expeditions.BonusResourceId())) {
        _itemsAdSprite = bonus->icon.Get();
    }
    _bonusItemPreview = Make<ItemPreviewViewModel>(expeditions.BonusResourceId(), amount, settings);

    const AdPlacement placement = expeditions.MoreResourcesAdPlacement();
    // Asked once here, so that the flag is right before the first event arrives.
    _isAdLoadingVisible.SetValue(!plexora.IsRewardedVideoAvailable(placement));
    // The event names the placement it concerns, and news about another placement must not change
    // this flag.
    plexora.RewardedAdHasBecameAvailable.Subscribe(this, [this, placement](AdPlacement ready, bool isAvailable) {
        if (ready == placement) {
            _isAdLoadingVisible.SetValue(!isAvailable);
        }
    });
}

void GetMoreExpeditionResourcesViewModel::HandleWatchAdForItemsButtonClick()
{
    // The window may be gone when the video ends; the run model pays all the same.
    _expeditions.WatchRewardedVideoToGetMoreResources(this, [this](bool watched) {
        // A false answer leaves the flag alone, so the button stays up for another try.
        if (watched) {
            _wasAdWatched.SetValue(true);
        }
    });
}

void GetMoreExpeditionResourcesView::Describe(Fields& fields)
{
    fields.Add("amountLabel", _amountLabel);
    fields.Add("getMoreButton", _getMoreButton);
    fields.Add("receivedItemView", _receivedItemView);
    fields.Add("checkmarkImage", _checkmarkImage);
    fields.Add("adItemImage", _adItemImage);
    fields.Add("adIcon", _adIcon);
    fields.Add("itemsForeverBoostButton", _itemsForeverBoostButton);
}

void GetMoreExpeditionResourcesView::OnCreate()
{
    // The view model is looked up at the click and not here, so Init can come later or bind
    // another one.
    _getMoreButton->OnClick.Subscribe(this, [this] { _viewModel->HandleWatchAdForItemsButtonClick(); });
}

void GetMoreExpeditionResourcesView::Init(
    Ref<GetMoreExpeditionResourcesViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // This comes first because it sets _viewModel, which the lines below read; the parameter is
    // moved from.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The callback animates, so an immediate call would replay the checkmark on a run whose video
    // was watched before. The last line of Init sets the starting state without the animation.
    observer.SubscribeWithoutImmediateCall(
        _viewModel->WasAdWatched(), this, [this](bool wasWatched) { ShowWatched(wasWatched, true); });
    observer.Subscribe(_viewModel->IsAdLoadingVisible(), this, [this](bool isLoading) { _adIcon->Setup(isLoading); });
    _itemsForeverBoostButton->Init(_viewModel->ItemsForeverBoostButtonViewModel(), observer);
    _amountLabel->SetText(_viewModel->ItemsAdReward());
    _adItemImage->SetSprite(_viewModel->ItemsAdSprite());
    _receivedItemView->Init(_viewModel->BonusItemPreviewViewModel(), observer, false);
    ShowWatched(_viewModel->WasAdWatched().Value(), false);
}

void GetMoreExpeditionResourcesView::ShowWatched(bool wasWatched, bool animate)
{
    _getMoreButton->Host().SetActive(!wasWatched);
    _receivedItemView->Host().SetActive(wasWatched);
    _checkmarkImage->Host().SetActive(wasWatched);
    if (!wasWatched || !animate) {
        return;
    }
    // Unscaled: the game stands still behind the results.
    Tweens::Fade(this, _checkmarkImage.Get(), 1.0f, CheckmarkSeconds).From(0.0f).Unscaled();
    // The checkmark shrinks from four times its size to its own in the same 0.25 seconds as the
    // fade, so both end together.
    Tweens::Scale(this, &_checkmarkImage->Host(), 1.0f, CheckmarkSeconds)
        .From(CheckmarkStartScale)
        .Eased(Ease::InSine)
        .Unscaled();
}

}
