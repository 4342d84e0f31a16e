/*
 * Feeds the two loot panels of the scavenge window, one for idle loot and one for hunts. Managers
 * raise events, the handlers here turn them into reactive properties and cell amounts, and a
 * button click goes back to the manager. Both constructors keep the same order: subscribe, create
 * the cells, then ask the manager for an instant update. A separate listener narrows the UI
 * model's events to the scavenge window and switches the bar's animation on and off with it.
 */
#include "game/ui/scavenge/ScavengeLootViewModel.h"

#include "framework/TimeSpanExtensions.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/scavenge/ScavengeModel.h"
#include "game/expeditions/scavenge/ScavengeRemoteSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/ui/scavenge/ScavengeWindow.h"

namespace Dustreach::UI {

using namespace std::chrono_literals;

namespace {

[[nodiscard]] const ScavengeLootConversionStats& StatsOf(const SettingsModel& settings)
{
    return settings.Remote().Scavenge().LootConversionStats();
}

}

ScavengeUIModelEventListener::ScavengeUIModelEventListener(UIModel& ui)
{
    // These events carry a UIEntity of whatever kind, so the casts let through just a
    // ScavengeWindow.
    ui.Events().UIEntityShowingCompleted.Subscribe(this, [this](UIEntity& entity) {
        if (dynamic_cast<ScavengeWindow*>(&entity)) {
            ShowingCompleted.Raise();
        }
    });
    ui.Events().UIEntityHidingStarted.Subscribe(this, [this](UIEntity& entity) {
        if (dynamic_cast<ScavengeWindow*>(&entity)) {
            HidingStarted.Raise();
        }
    });
}

IScavengeLootViewModel::IScavengeLootViewModel(UIModel& ui)
    : _listener(Make<ScavengeUIModelEventListener>(ui))
{
    _listener->ShowingCompleted.Subscribe(this, [this] { _progressBarAnimation.SetValue(true); });
    _listener->HidingStarted.Subscribe(this, [this] { _progressBarAnimation.SetValue(false); });
}

// The pairs are kept in a vector, so cells come out in the order in which they were created. The
// returned list is new but its cells are shared, and amounts updated later show in them too.
std::vector<Ref<IInventoryItemViewModel>> IScavengeLootViewModel::InventoryItems() const
{
    std::vector<Ref<IInventoryItemViewModel>> cells;
    for (const auto& [id, cell] : _items) {
        cells.emplace_back(cell);
    }
    return cells;
}

std::vector<Ref<IInventoryItemViewModel>> IScavengeLootViewModel::EquipmentAndDraftItems() const
{
    std::vector<Ref<IInventoryItemViewModel>> cells;
    for (const auto& [category, cell] : _categories) {
        cells.emplace_back(cell);
    }
    return cells;
}

void IScavengeLootViewModel::Dispose()
{
    _listener->Dispose();
    ViewModel::Dispose();
}

ScavengeIdleLootViewModel::ScavengeIdleLootViewModel(
    const SettingsModel& settings, UIModel& ui, ScavengeModel& scavenge, const ExpeditionsFacadeModel& expeditions)
    : IScavengeLootViewModel(ui)
    , _settings(settings)
    , _scavenge(scavenge)
    , _manager(*scavenge.IdleLootManager())
    , _expeditionsFacadeModel(expeditions)
{
    _buttonText.SetValue(ButtonLabel);
    _showCost.SetValue(false);
    _manager.IdleLootPassedMinCollectTime.Subscribe(
        this, [this](bool canClaim) { _canCollectLoot.SetValue(canClaim); });
    _manager.IdleLootTimeProgressed.Subscribe(this, &ScavengeIdleLootViewModel::HandleProgress);
    _manager.IdleCoinCountChanged.Subscribe(this, [this](int amount) { UpdateCell(ItemId::Coins, amount); });
    _manager.IdleCrystalsCountChanged.Subscribe(this, [this](int amount) { UpdateCell(ItemId::Crystal, amount); });
    _manager.IdleDraftCountChanged.Subscribe(this, [this](int amount) { UpdateCell(ItemCategory::Draft, amount); });
    _manager.IdleEquipmentCountChanged.Subscribe(
        this, [this](int amount) { UpdateCell(ItemCategory::Equipment, amount); });
    // The cells start at 0 and change through the count events alone. An amount that arrived
    // before its cell existed would be dropped by UpdateCell, so the instant update comes last.
    CreateItemsViewModels();
    _manager.InstantUpdateIdleLootCounters();
}

int ScavengeIdleLootViewModel::MaxSliderTime() const
{
    return _manager.GetMaxIdleCollectTimeInSeconds();
}

// A click before the minimum time shows how long is left and claims nothing. Otherwise both
// manager calls are made in turn, whatever the first one returns.
void ScavengeIdleLootViewModel::HandleCollectLoot()
{
    if (!_canCollectLoot.Value()) {
        _scavenge.ShowFloatingText(
            "CLAIM IN: " + ToTimeString(_manager.GetIdleLootRemainingTimeUntilMinRequiredMinutes()));
        return;
    }
    _manager.TryClaimFirstTimeIdleLoot();
    _manager.TryStartIdleLoot(true);
}

void ScavengeIdleLootViewModel::CreateItemsViewModels()
{
    _items.clear();
    _categories.clear();
    // The boss count is read once, at construction. With none killed there is no crystal cell, and
    // UpdateCell ignores crystal amounts; else the cell stands before the coins.
    if (_expeditionsFacadeModel.AlienMinesModel().KilledBosses() > 0) {
        _items.emplace_back(ItemId::Crystal, Make<ItemPreviewViewModel>(ItemId::Crystal, 0, _settings));
    }
    _items.emplace_back(ItemId::Coins, Make<ItemPreviewViewModel>(ItemId::Coins, 0, _settings));
    for (const ItemCategory category : {ItemCategory::Draft, ItemCategory::Equipment}) {
        _categories.emplace_back(category, Make<ItemPreviewViewModel>(category, 0, _settings, Rarity::Common));
    }
}

void ScavengeIdleLootViewModel::UpdateCell(ItemId id, int amount)
{
    if (const auto found = std::ranges::find(_items, id, &decltype(_items)::value_type::first); found != _items.end()) {
        found->second->UpdateAmount(amount);
    }
}

void ScavengeIdleLootViewModel::UpdateCell(ItemCategory category, int amount)
{
    const auto found = std::ranges::find(_categories, category, &decltype(_categories)::value_type::first);
    if (found != _categories.end()) {
        found->second->UpdateAmount(amount);
    }
}

// With 90 seconds remaining the panel is in progress and not complete; at 0 or below the two flags
// swap. Here they are set as opposites, unlike in the hunt panel.
void ScavengeIdleLootViewModel::HandleProgress(TimeSpan remaining, std::int64_t passedSeconds)
{
    _progressTime.SetValue(ToTimeString(remaining));
    _sliderProgress.SetValue(passedSeconds);
    _isProgressing.SetValue(remaining > 0s);
    _isFullyCompleted.SetValue(remaining <= 0s);
}

ScavengeHuntLootViewModel::ScavengeHuntLootViewModel(
    const SettingsModel& settings, UIModel& ui, ScavengeModel& scavenge)
    : IScavengeLootViewModel(ui)
    , _settings(settings)
    , _manager(*scavenge.HuntLootManager())
{
    _showCost.SetValue(true);
    _manager.HuntLootTimeProgressed.Subscribe(this, &ScavengeHuntLootViewModel::HandleProgress);
    _manager.HuntLootReadyToCollect.Subscribe(this, &ScavengeHuntLootViewModel::HandleReady);
    _manager.HuntLootInProgress.Subscribe(this, &ScavengeHuntLootViewModel::HandleInProgress);
    CreateItemsViewModels();
    _manager.InstantUpdateHuntLootCounters();
}

int ScavengeHuntLootViewModel::ItemAmountLabel() const
{
    return StatsOf(_settings).huntRequiredEnergyToStart;
}

Asset<Sprite> ScavengeHuntLootViewModel::ItemAmountIcon() const
{
    return _settings.Local().Items().IconOf(ItemId::Energy);
}

int ScavengeHuntLootViewModel::MaxSliderTime() const
{
    return _manager.GetMaxHuntCollectTimeInSeconds();
}

// Amounts are calculated when a cell is made, so the cells are rebuilt, and before the flag is
// set, because the view fetches them when it hears of it.
void ScavengeHuntLootViewModel::UpdateGraphicsAfterRewardMultiplierPurchase()
{
    CreateItemsViewModels();
    _shouldRedraw.SetValue(true);
}

// One button does two jobs, and collecting is tested first: loot that is ready but not yet
// collected leaves _canStartLoot true as well once the hunt is no longer in progress.
void ScavengeHuntLootViewModel::HandleCollectLoot()
{
    if (_canCollectLoot.Value()) {
        _manager.TryCollectHuntLoot();
    } else {
        _manager.TryStartHuntLoot();
    }
}

// Coins come first, then the location's resources in the manager's order. Unlike the idle cells,
// these get their amounts at once, and no handler here changes them afterwards.
void ScavengeHuntLootViewModel::CreateItemsViewModels()
{
    _items.clear();
    _categories.clear();
    _items.emplace_back(
        ItemId::Coins, Make<ItemPreviewViewModel>(ItemId::Coins, _manager.CalculateHuntCoins(), _settings));
    for (const ItemId id : _manager.GetParsedLocationResources()) {
        _items.emplace_back(
            id, Make<ItemPreviewViewModel>(id, _manager.CalculateHuntResourceRewardOfLocation(id), _settings));
    }
    _categories.emplace_back(ItemCategory::Draft,
        Make<ItemPreviewViewModel>(ItemCategory::Draft, _manager.CalculateHuntDraftCount(), _settings, Rarity::Common));
    _categories.emplace_back(ItemCategory::Equipment,
        Make<ItemPreviewViewModel>(
            ItemCategory::Equipment, _manager.CalculateHuntEquipmentCount(), _settings, Rarity::Common));
}

void ScavengeHuntLootViewModel::HandleReady(bool isReady)
{
    _canCollectLoot.SetValue(isReady);
    _isFullyCompleted.SetValue(isReady);
}

void ScavengeHuntLootViewModel::HandleProgress(TimeSpan remaining, std::int64_t passedSeconds)
{
    // The text keeps its last positive time at the end of a hunt, while the slider and flag still
    // move on. Completion is left to HandleReady.
    if (remaining > 0s) {
        _progressTime.SetValue(ToTimeString(remaining));
    }
    _sliderProgress.SetValue(passedSeconds);
    _isProgressing.SetValue(remaining > 0s);
}

// Gives three states. Running: Collect, no cost, no start. Stopped with loot ready: Collect, no
// cost. Stopped with none ready: Start, with the cost shown. It reads the flag that HandleReady
// sets, so the ready state must be reported before this for the label to match.
void ScavengeHuntLootViewModel::HandleInProgress(bool isInProgress)
{
    _isProgressing.SetValue(isInProgress);
    _canStartLoot.SetValue(!isInProgress);
    const bool showsCollect = isInProgress || _canCollectLoot.Value();
    _buttonText.SetValue(showsCollect ? ButtonCollect : ButtonStart);
    _showCost.SetValue(!showsCollect);
}

}
