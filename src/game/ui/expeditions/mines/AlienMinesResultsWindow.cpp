#include "game/ui/expeditions/mines/AlienMinesResultsWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/StringExtensions.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/mines/AlienMinesRemoteSettings.h"
#include "game/flow/Game.h"
#include "game/items/InventoryModel.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/shop/StoreProduct.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/expeditions/ExpeditionResultsWindow.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr std::string_view IdleIncreaseColor = "#FFC117";
/// Highest first; the rest keep the order in which they came.
constexpr std::array DisplayPriority = {ItemId::Crystal, ItemId::Poison};

int PriorityOf(ItemId id)
{
    const auto found = std::ranges::find(DisplayPriority, id);
    return found == DisplayPriority.end() ? -1 : static_cast<int>(found - DisplayPriority.begin());
}

}

AlienMinesResultsWindowViewModel::AlienMinesResultsWindowViewModel(UIModel& ui, AlienMinesModel& alienMines,
    const SettingsModel& settings, InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora,
    AlienMinesFailReason failReason)
    : _uiModel(ui)
    , _alienMinesModel(alienMines)
    , _settingsModel(settings)
    , _inventoryModel(inventory)
    , _storeModel(store)
    , _failReason(failReason)
{
    const Expedition* run = alienMines.ActiveExpedition();
    _isCompleted = run && run->IsCompleted();
    const AlienMinesConfig& config = alienMines.Config();
    if (run && AlienMinesModel::IsBossLevel(run->Settings())) {
        _isIdleRewardVisible = _isCompleted;
        _isIdleRewardNew = _isCompleted && alienMines.KilledBosses() == 1;
    }
    const int increase = _isIdleRewardNew ? config.idleStartingCrystals : config.idleCrystalIncrease;
    _idleRewardIncreaseText = AddColor(fmt::format("+{}", increase), IdleIncreaseColor) + "/h";
    // Without a run, as after it has been left, nothing counts as found.
    if (run && alienMines.Inventory()) {
        const int total = config.GetTotalCrystalsInLevel(alienMines.CalculateRequiredCombatPower(run->Index()));
        const int collected = AmountOf(alienMines.Inventory()->CollectedItems(), ItemId::Crystal);
        _showClearedView = collected > 0 && collected >= total;
    }
    _getMoreResources = Make<GetMoreExpeditionResourcesViewModel>(store, settings, alienMines, plexora);
    _wasResourceMultiplierPurchased.SetValue(store.WasNonConsumablePurchased(alienMines.BonusResourceProductName()));
    for (const ItemCategory category : EnumValues<ItemCategory>()) {
        _itemLists.emplace_back(category, ItemListOf(category));
    }
    store.PurchaseCompleted.Subscribe(this, &AlienMinesResultsWindowViewModel::OnPurchaseCompleted);
}

AlienMinesResultsWindowViewModel::~AlienMinesResultsWindowViewModel() = default;

std::vector<Ref<IInventoryItemViewModel>> AlienMinesResultsWindowViewModel::ItemListOf(ItemCategory category) const
{
    std::vector<Ref<IInventoryItemViewModel>> cells;
    const AlienMinesInventory* loot = _alienMinesModel.Inventory();
    if (!loot) {
        return cells;
    }
    if (category == ItemCategory::Equipment) {
        for (const Ref<IEquipment>& piece : loot->CollectedEquipment()) {
            cells.push_back(
                Make<EquipmentItemViewModel>(piece, _inventoryModel, _settingsModel, false, nullptr, false));
        }
        return cells;
    }
    const bool isDoubled = _storeModel.WasNonConsumablePurchased(_alienMinesModel.BonusResourceProductName());
    std::vector<ItemTypeAmountPair> items;
    for (const ItemTypeAmountPair& item : loot->CollectedItems()) {
        if (const auto owned = _inventoryModel.Get(item.id); owned && owned->Category() == category) {
            items.push_back(item);
        }
    }
    std::ranges::stable_sort(items, std::greater{}, [](const ItemTypeAmountPair& item) { return PriorityOf(item.id); });
    for (const auto& [id, amount] : items) {
        const float multiplier =
            isDoubled && id == _alienMinesModel.BonusResourceId() ? _alienMinesModel.BonusResourceMultiplier() : 1.0f;
        cells.push_back(
            Make<ItemPreviewViewModel>(id, FloorToInt(static_cast<float>(amount) * multiplier), _settingsModel));
    }
    return cells;
}

void AlienMinesResultsWindowViewModel::OnPurchaseCompleted(const StoreProduct& product)
{
    if (product.name != _alienMinesModel.BonusResourceProductName()) {
        return;
    }
    for (auto& [category, cells] : _itemLists) {
        if (category == ItemCategory::Currency) {
            cells = ItemListOf(category);
        }
    }
    _wasResourceMultiplierPurchased.SetValue(true);
}

void AlienMinesResultsWindowViewModel::HandleLeaveButtonClick()
{
    Game::Pause(false);
    _alienMinesModel.ExitExpedition();
}

void AlienMinesResultsWindowViewModel::HandleCloseButtonClick()
{
    Game::Pause(false);
    _uiModel.HideWindow<AlienMinesResultsWindow>(HideInHierarchyStrategy::ActivateAllPreviousCut);
}

void AlienMinesResultsWindowViewModel::HandleReviveButtonClick()
{
    // The mines model pays even if this window is gone by the end of the video.
    _alienMinesModel.WatchRewardedVideoForRevive(&_alienMinesModel, [&alienMines = _alienMinesModel, &ui = _uiModel] {
        alienMines.ReviveCharacter();
        ui.HideWindow<AlienMinesResultsWindow>(HideInHierarchyStrategy::Default);
    });
}

void AlienMinesResultsWindowViewModel::HandleShowingCompleted()
{
    Game::Pause(true);
}

void AlienMinesResultsWindowViewModel::HandleHidingStarted()
{
    Game::Pause(false);
}

void AlienMinesResultsWindowViewModel::Dispose()
{
    _storeModel.PurchaseCompleted.Unsubscribe(this);
}

void AlienMinesResultsWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButton", _closeButton);
    fields.Add("leaveButton", _leaveButton);
    fields.Add("commonItemPrototype", _commonItemPrototype);
    fields.Add("equipmentItemPrototype", _equipmentItemPrototype);
    fields.Add("completedPanel", _completedPanel);
    fields.Add("commonLootHolder", _commonLootHolder);
    fields.Add("resourcesLootHolder", _resourcesLootHolder);
    fields.Add("clearedView", _clearedView);
    fields.Add("getMoreView", _getMoreView);
    fields.Add("leaveButtonImage", _leaveButtonImage);
    fields.Add("failedStateSprite", _failedStateSprite);
    fields.Add("completedStateSprite", _completedStateSprite);
    fields.Add("reviveButton", _reviveButton);
    fields.Add("loseProgressOnLeaveNotice", _loseProgressOnLeaveNotice);
    fields.Add("idleRewardObject", _idleRewardObject);
    fields.Add("idleNewTag", _idleNewTag);
    fields.Add("idlePerHourLabel", _idlePerHourLabel);
}

void AlienMinesResultsWindow::OnCreate()
{
    UIEntity::OnCreate();
    _closeButton->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
    _leaveButton->OnClick.Subscribe(this, [this] { _viewModel->HandleLeaveButtonClick(); });
    _reviveButton->OnClick.Subscribe(this, [this] { _viewModel->HandleReviveButtonClick(); });
}

void AlienMinesResultsWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    if (_viewModel) {
        _viewModel->HandleShowingCompleted();
    }
}

void AlienMinesResultsWindow::OnHidingStarted()
{
    UIEntity::OnHidingStarted();
    if (_viewModel) {
        _viewModel->HandleHidingStarted();
    }
}

void AlienMinesResultsWindow::Init(Ref<AlienMinesResultsWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    SubscribeWithoutImmediateCall(_viewModel->WasResourceMultiplierPurchased(), this, [this](bool wasPurchased) {
        if (wasPurchased) {
            Redraw();
        }
    });
    const bool isCompleted = _viewModel->IsCompleted();
    _completedPanel->SetActive(isCompleted);
    _idleRewardObject->SetActive(_viewModel->IsIdleRewardVisible());
    _idleNewTag->SetActive(_viewModel->IsIdleRewardNew());
    _idlePerHourLabel->SetText(_viewModel->IdleRewardIncreaseText());
    Redraw();
    _getMoreView->Host().SetActive(isCompleted);
    if (isCompleted) {
        _getMoreView->Init(_viewModel->GetMoreResourcesViewModel(), *this);
    }
    _leaveButtonImage->SetSprite(isCompleted ? _completedStateSprite : _failedStateSprite);
    _loseProgressOnLeaveNotice->SetActive(!isCompleted);
    _reviveButton->Host().SetActive(_viewModel->FailReason() == AlienMinesFailReason::CharacterDeath);
    _closeButton->Host().SetActive(_viewModel->FailReason() == AlienMinesFailReason::None);
    _clearedView->SetActive(_viewModel->ShowClearedView());
}

void AlienMinesResultsWindow::Redraw()
{
    for (const auto& [category, items] : _viewModel->ItemLists()) {
        Draw(category, items);
    }
}

void AlienMinesResultsWindow::Draw(ItemCategory category, const std::vector<Ref<IInventoryItemViewModel>>& items)
{
    const Template& prototype = category == ItemCategory::Equipment ? *_equipmentItemPrototype : *_commonItemPrototype;
    const bool isResource = category == ItemCategory::Currency || category == ItemCategory::Resource;
    SceneObject& holder = isResource ? *_resourcesLootHolder : *_commonLootHolder;
    _instantiatedViews[category].Show(
        items, prototype, holder, [this](InventoryItemViewComponent& view, const Ref<IInventoryItemViewModel>& cell) {
            view.Init(cell, *this, false);
        });
}

}
