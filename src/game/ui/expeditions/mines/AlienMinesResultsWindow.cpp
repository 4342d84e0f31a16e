/*
 * Works out what the results window of a mines run shows, and puts it on screen. The view model's
 * constructor takes its figures from the mines model while the run is still at hand, then has the
 * base class build the item lists through ItemListOf. AlienMinesResultsWindow copies those
 * finished values to its widgets in OnResultsBound, so they do not change while the window is
 * open. Buttons lead back to the mines model, to leave the run or to revive the character.
 */
#include "game/ui/expeditions/mines/AlienMinesResultsWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/StringExtensions.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/mines/AlienMinesRemoteSettings.h"
#include "game/items/InventoryModel.h"
#include "game/models/UIModel.h"
#include "game/shop/StoreModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "ui-core/buttons/UIButton.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach::UI {

namespace {

constexpr std::string_view IdleIncreaseColor = "#FFC117";
/// Highest first; the rest keep the order in which they came.
constexpr std::array DisplayPriority = {ItemId::Crystal, ItemId::Poison};

// Gives Crystal 0, Poison 1 and everything else -1. ItemListOf sorts from high to low, so poison
// comes before crystals and the unlisted items follow.
int PriorityOf(ItemId id)
{
    const auto found = std::ranges::find(DisplayPriority, id);
    return found == DisplayPriority.end() ? -1 : static_cast<int>(found - DisplayPriority.begin());
}

}

AlienMinesResultsWindowViewModel::AlienMinesResultsWindowViewModel(UIModel& ui, AlienMinesModel& alienMines,
    const SettingsModel& settings, InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora,
    AlienMinesFailReason failReason)
    : RunResultsWindowViewModel(ui, settings, alienMines, inventory, store, plexora)
    , _alienMinesModel(alienMines)
    , _failReason(failReason)
{
    const Expedition* run = alienMines.ActiveExpedition();
    const AlienMinesConfig& config = alienMines.Config();
    // Only a boss level touches the idle reward; on other levels, or without a run, both flags
    // keep their default of false.
    if (run && AlienMinesModel::IsBossLevel(run->Settings())) {
        _isIdleRewardVisible = IsCompleted();
        // A boss count of exactly one marks the first boss, whose win starts the hourly income
        // instead of raising it.
        _isIdleRewardNew = IsCompleted() && alienMines.KilledBosses() == 1;
    }
    // The text is made even when the reward stays hidden. A first boss with idleStartingCrystals
    // at 10 gives "+10" in the highlight colour, followed by a plain "/h".
    const int increase = _isIdleRewardNew ? config.idleStartingCrystals : config.idleCrystalIncrease;
    _idleRewardIncreaseText = AddColor(fmt::format("+{}", increase), IdleIncreaseColor) + "/h";
    // Without a run, as after it has been left, nothing counts as found.
    if (run && alienMines.Inventory()) {
        const int total = config.GetTotalCrystalsInLevel(alienMines.CalculateRequiredCombatPower(run->Index()));
        const int collected = AmountOf(alienMines.Inventory()->CollectedItems(), ItemId::Crystal);
        // Asking for more than zero keeps a level with no crystals from passing as cleared. With a
        // total of 40, 40 collected is cleared and 39 is not.
        _showClearedView = collected > 0 && collected >= total;
    }
    // Called from this constructor because, while the base is being constructed, a virtual call
    // would not reach the ItemListOf below, nor would _alienMinesModel be bound yet.
    BuildItemLists();
}

std::vector<Ref<IInventoryItemViewModel>> AlienMinesResultsWindowViewModel::ItemListOf(ItemCategory category) const
{
    const AlienMinesInventory* loot = _alienMinesModel.Inventory();
    if (!loot) {
        return {};
    }
    if (category == ItemCategory::Equipment) {
        return EquipmentCells(loot->CollectedEquipment());
    }
    const bool isDoubled = _storeModel.WasNonConsumablePurchased(_alienMinesModel.BonusResourceProductName());
    std::vector<ItemTypeAmountPair> items;
    for (const ItemTypeAmountPair& item : loot->CollectedItems()) {
        // The category comes from the player's inventory, so loot that it has no entry for is left
        // out of the list.
        if (const auto owned = _inventoryModel.Get(item.id); owned && owned->Category() == category) {
            items.push_back(item);
        }
    }
    // A stable sort is needed: all unlisted items share -1, and an ordinary sort could shuffle
    // them.
    std::ranges::stable_sort(items, std::greater{}, [](const ItemTypeAmountPair& item) { return PriorityOf(item.id); });
    std::vector<Ref<IInventoryItemViewModel>> cells;
    for (const auto& [id, amount] : items) {
        const float multiplier =
            isDoubled && id == _alienMinesModel.BonusResourceId() ? _alienMinesModel.BonusResourceMultiplier() : 1.0f;
        // The multiplier touches only the bonus resource, and only once its product has been
        // bought. Fractions are dropped: 7 at a multiplier of 1.5 shows as 10.
        cells.push_back(
            Make<ItemPreviewViewModel>(id, FloorToInt(static_cast<float>(amount) * multiplier), _settingsModel));
    }
    return cells;
}

void AlienMinesResultsWindowViewModel::Leave()
{
    _alienMinesModel.ExitExpedition();
}

void AlienMinesResultsWindowViewModel::Hide()
{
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

void AlienMinesResultsWindow::Describe(Fields& fields)
{
    RunResultsWindow::Describe(fields);
    fields.Add("clearedView", _clearedView);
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
    RunResultsWindow::OnCreate();
    _reviveButton->OnClick.Subscribe(this, [this] {
        // A click can come before Init has bound a view model, and Results() dereferences it
        // unchecked.
        if (_viewModel) {
            Results().HandleReviveButtonClick();
        }
    });
}

void AlienMinesResultsWindow::OnResultsBound()
{
    const AlienMinesResultsWindowViewModel& results = Results();
    const bool isCompleted = results.IsCompleted();
    _idleRewardObject->SetActive(results.IsIdleRewardVisible());
    _idleNewTag->SetActive(results.IsIdleRewardNew());
    _idlePerHourLabel->SetText(results.IdleRewardIncreaseText());
    _leaveButtonImage->SetSprite(isCompleted ? _completedStateSprite : _failedStateSprite);
    _loseProgressOnLeaveNotice->SetActive(!isCompleted);
    // Revive is offered after a death alone, and close only when there is no fail reason, so the
    // two buttons never show together.
    _reviveButton->Host().SetActive(results.FailReason() == AlienMinesFailReason::CharacterDeath);
    _closeButton->Host().SetActive(results.FailReason() == AlienMinesFailReason::None);
    _clearedView->SetActive(results.ShowClearedView());
}

}
