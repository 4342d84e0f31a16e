#include "game/ui/expeditions/ExpeditionResultsWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/bridges/PlexoraModel.h"
#include "game/expeditions/AbstractExpeditionModel.h"
#include "game/expeditions/Expedition.h"
#include "game/expeditions/ExpeditionsModel.h"
#include "game/flow/Game.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/ScriptableSettingsCollection.h"
#include "game/shop/StoreModel.h"
#include "game/shop/StoreProduct.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/shop/ItemForeverBoostButton.h"
#include "ui-core/animations/AdIcon.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

namespace {

constexpr float CheckmarkSeconds = 0.25f;
constexpr float CheckmarkStartScale = 4.0f;

/// The index of a run that may already be over.
int ActiveIndexOf(const AbstractExpeditionModel& expeditions)
{
    const Expedition* run = expeditions.ActiveExpedition();
    return run ? run->Index() : -1;
}

}

GetMoreExpeditionResourcesViewModel::GetMoreExpeditionResourcesViewModel(
    StoreModel& store, const SettingsModel& settings, AbstractExpeditionModel& expeditions, PlexoraModel& plexora)
    : _expeditions(expeditions)
    , _itemsForeverBoostButton(Make<ItemForeverBoostButtonViewModel>(
          store, settings, expeditions.BonusResourceId(), expeditions.BonusResourceProductName()))
{
    const Expedition* run = expeditions.ActiveExpedition();
    _isCompleted = run && run->IsCompleted();
    _wasAdWatched.SetValue(expeditions.WasAdditionalResourcesAdWatched());
    const int amount = run ? expeditions.GetResourceAdRewardAmount(ActiveIndexOf(expeditions)) : 0;
    _itemsAdReward = fmt::format("+{}", amount);
    if (const ItemSettings* bonus = settings.Local().Items().Get(expeditions.BonusResourceId())) {
        _itemsAdSprite = bonus->icon.Get();
    }
    _bonusItemPreview = Make<ItemPreviewViewModel>(expeditions.BonusResourceId(), amount, settings);

    const AdPlacement placement = expeditions.MoreResourcesAdPlacement();
    _isAdLoadingVisible.SetValue(!plexora.IsRewardedVideoAvailable(placement));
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
    _getMoreButton->OnClick.Subscribe(this, [this] { _viewModel->HandleWatchAdForItemsButtonClick(); });
}

void GetMoreExpeditionResourcesView::Init(
    Ref<GetMoreExpeditionResourcesViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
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
    Tweens::Scale(this, &_checkmarkImage->Host(), 1.0f, CheckmarkSeconds)
        .From(CheckmarkStartScale)
        .Eased(Ease::InSine)
        .Unscaled();
}

ExpeditionResultsWindowViewModel::ExpeditionResultsWindowViewModel(UIModel& ui, const SettingsModel& settings,
    ExpeditionsModel& expeditions, InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora)
    : _uiModel(ui)
    , _settingsModel(settings)
    , _expeditionsModel(expeditions)
    , _inventoryModel(inventory)
    , _storeModel(store)
{
    const Expedition* run = expeditions.ActiveExpedition();
    _isCompleted = run && run->IsCompleted();
    _wasResourceMultiplierPurchased.SetValue(store.WasNonConsumablePurchased(expeditions.BonusResourceProductName()));
    _getMoreResources = Make<GetMoreExpeditionResourcesViewModel>(store, settings, expeditions, plexora);
    for (const ItemCategory category : EnumValues<ItemCategory>()) {
        _itemLists.emplace_back(category, ItemListOf(category));
    }
    store.PurchaseCompleted.Subscribe(this, &ExpeditionResultsWindowViewModel::OnPurchaseCompleted);
}

std::vector<Ref<IInventoryItemViewModel>> ExpeditionResultsWindowViewModel::ItemListOf(ItemCategory category) const
{
    const auto& expeditions = _expeditionsModel;
    auto& inventory = _inventoryModel;
    const auto& settings = _settingsModel;
    std::vector<Ref<IInventoryItemViewModel>> cells;
    if (!expeditions.IsExpeditionActive()) {
        return cells;
    }
    if (category == ItemCategory::Equipment) {
        for (const Ref<IEquipment>& piece : expeditions.GetCollectedEquipments()) {
            cells.push_back(Make<EquipmentItemViewModel>(piece, inventory, settings, false, nullptr, false));
        }
        return cells;
    }
    for (const auto& [id, amount] : expeditions.GetCollectedItems()) {
        if (const auto item = inventory.Get(id); item && item->Category() == category) {
            cells.push_back(Make<ItemPreviewViewModel>(id, amount, settings));
        }
    }
    return cells;
}

void ExpeditionResultsWindowViewModel::OnPurchaseCompleted(const StoreProduct& product)
{
    if (product.name != _expeditionsModel.BonusResourceProductName()) {
        return;
    }
    for (auto& [category, cells] : _itemLists) {
        if (category == ItemCategory::Currency) {
            cells = ItemListOf(category);
        }
    }
    _wasResourceMultiplierPurchased.SetValue(true);
}

void ExpeditionResultsWindowViewModel::HandleLeaveButtonClick()
{
    Game::Pause(false);
    _expeditionsModel.ExitExpedition();
}

void ExpeditionResultsWindowViewModel::HandleCloseButtonClick()
{
    Game::Pause(false);
    _uiModel.HideWindow<ExpeditionResultsWindow>(HideInHierarchyStrategy::ActivateAllPreviousCut);
}

void ExpeditionResultsWindowViewModel::HandleShowingCompleted()
{
    Game::Pause(true);
}

void ExpeditionResultsWindowViewModel::HandleHidingStarted()
{
    Game::Pause(false);
}

void ExpeditionResultsWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButton", _closeButton);
    fields.Add("leaveButton", _leaveButton);
    fields.Add("commonItemPrototype", _commonItemPrototype);
    fields.Add("equipmentItemPrototype", _equipmentItemPrototype);
    fields.Add("completedPanel", _completedPanel);
    fields.Add("commonLootHolder", _commonLootHolder);
    fields.Add("uniqueItemsLootHolder", _uniqueItemsLootHolder);
    fields.Add("resourcesLootHolder", _resourcesLootHolder);
    fields.Add("emptyLoot", _emptyLoot);
    fields.Add("getMoreView", _getMoreView);
}

void ExpeditionResultsWindow::OnCreate()
{
    UIEntity::OnCreate();
    _closeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    _leaveButton->OnClick.Subscribe(this, [this] { _viewModel->HandleLeaveButtonClick(); });
}

void ExpeditionResultsWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    if (_viewModel) {
        _viewModel->HandleShowingCompleted();
    }
}

void ExpeditionResultsWindow::OnHidingStarted()
{
    UIEntity::OnHidingStarted();
    if (_viewModel) {
        _viewModel->HandleHidingStarted();
    }
}

void ExpeditionResultsWindow::Init(Ref<ExpeditionResultsWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    SubscribeWithoutImmediateCall(_viewModel->WasResourceMultiplierPurchased(), this, [this](bool wasPurchased) {
        if (wasPurchased) {
            Redraw();
        }
    });
    _completedPanel->SetActive(_viewModel->IsCompleted());
    _getMoreView->Host().SetActive(_viewModel->IsCompleted());
    if (_viewModel->IsCompleted()) {
        _getMoreView->Init(_viewModel->GetMoreResourcesViewModel(), *this);
    }
    Redraw();
}

void ExpeditionResultsWindow::Redraw()
{
    const auto& lists = _viewModel->ItemLists();
    // Coins and gems lead the resources.
    for (const auto& [category, items] : lists) {
        if (category == ItemCategory::Currency) {
            Draw(category, items);
        }
    }
    bool hasLoot = false;
    for (const auto& [category, items] : lists) {
        hasLoot = hasLoot || !items.empty();
        if (category != ItemCategory::Currency) {
            Draw(category, items);
        }
    }
    _emptyLoot->SetActive(!hasLoot);
}

void ExpeditionResultsWindow::Draw(ItemCategory category, const std::vector<Ref<IInventoryItemViewModel>>& items)
{
    const Template& prototype = category == ItemCategory::Equipment ? *_equipmentItemPrototype : *_commonItemPrototype;
    SceneObject& holder = category == ItemCategory::UniqueResource                 ? *_uniqueItemsLootHolder
        : category == ItemCategory::Resource || category == ItemCategory::Currency ? *_resourcesLootHolder
                                                                                   : *_commonLootHolder;
    _instantiatedItemViews[category].Show(
        items, prototype, holder, [this](InventoryItemViewComponent& view, const Ref<IInventoryItemViewModel>& cell) {
            view.Init(cell, *this, false);
        });
}

}
