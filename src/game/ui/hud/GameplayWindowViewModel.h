#pragma once

#include "game/ui/crafting/hud/CraftingItemsView.h"
#include "game/ui/crafting/hud/CurrentToolView.h"
#include "game/ui/expeditions/hud/ExpeditionTaskView.h"
#include "game/ui/expeditions/hud/ExpeditionView.h"
#include "game/ui/hud/ads/GameAdButtonViewModel.h"
#include "game/ui/hud/buttons/BattlePassViewModel.h"
#include "game/ui/hud/buttons/DailyMissionsViewModel.h"
#include "game/ui/hud/buttons/InventoryButtonViewModel.h"
#include "game/ui/hud/buttons/MailmanViewModel.h"
#include "game/ui/hud/buttons/ToolDamageOfferViewModel.h"
#include "game/ui/hud/indicators/OffScreenTargetIndicatorsViewModel.h"
#include "game/ui/hud/notifications/NotificationViewModel.h"
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"
#include "game/ui/hud/tasks/TaskViewModel.h"
#include "game/ui/shop/packs/ResourcesPackViewModel.h"

namespace Dustreach::Gameplay {
class InputModel;
class GameplaySessionModel;
}

namespace Dustreach::UI {

/// Wires the HUD: it makes the view models of its pieces, decides which of them show, and hands the joystick to the
/// character.
class GameplayWindowViewModel final : public ViewModel {
public:
    /// How long a finished task is celebrated before the next one is shown.
    static constexpr float TaskChangeDelay = 2.5f;

    explicit GameplayWindowViewModel(IModelsHolder& models);

    Event<> DamageReceived;

    [[nodiscard]] const IReactiveProperty<bool>& IsTaskViewVisible() const { return _isTaskViewVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& ShowInputTutorial() const { return _showInputTutorial; }
    [[nodiscard]] const IReactiveProperty<bool>& IsToolDamageOfferVisible() const { return _isToolDamageOfferVisible; }
    /// While the hero stands at a building whose pack is still for sale.
    [[nodiscard]] const IReactiveProperty<bool>& IsResourcesPackViewVisible() const
    {
        return _isResourcesPackViewVisible;
    }
    /// Empty while no pack is offered.
    [[nodiscard]] const Ref<ResourcesPackViewModel>& ResourcesPack() const { return _resourcesPack; }
    /// Fixed by the remote switch.
    [[nodiscard]] const IReactiveProperty<bool>& IsResourcesPacksButtonVisible() const
    {
        return _isResourcesPacksButtonVisible;
    }
    /// Once the no-ads offer has popped up, until it is bought.
    [[nodiscard]] const IReactiveProperty<bool>& IsNoAdsPurchaseAvailable() const { return _isNoAdsPurchaseAvailable; }
    [[nodiscard]] const IReactiveProperty<bool>& IsGameAdButtonVisible() const { return _isGameAdButtonVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsShopAvailable() const { return _isShopAvailable; }
    /// Something in the shop is free or can be opened now.
    [[nodiscard]] const IReactiveProperty<bool>& IsShopExclamationMarkAvailable() const
    {
        return _isShopExclamationMarkAvailable;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsScavengeButtonVisible() const { return _isScavengeButtonVisible; }
    [[nodiscard]] const IReactiveProperty<bool>& IsScavengeExclamationMarkAvailable() const
    {
        return _isScavengeExclamationMarkAvailable;
    }
    [[nodiscard]] const IReactiveProperty<bool>& IsAnyScavengeLootInProgress() const
    {
        return _isAnyScavengeLootInProgress;
    }
    /// From its task on, and never in a run.
    [[nodiscard]] const IReactiveProperty<bool>& AreDailyMissionsVisible() const { return _areDailyMissionsVisible; }
    /// From its task on, and never in a run.
    [[nodiscard]] const IReactiveProperty<bool>& IsBattlePassVisible() const { return _isBattlePassVisible; }
    [[nodiscard]] const IReactiveProperty<Ref<TaskViewModel>>& CurrentTask() const { return _currentTask; }
    /// Empty in the alien mines.
    [[nodiscard]] const Ref<ResourcesPanelViewModel>& ResourcesPanel() const { return _resourcesPanel; }
    [[nodiscard]] const Ref<InventoryButtonViewModel>& InventoryButton() const { return _inventoryButton; }
    [[nodiscard]] const Ref<MailmanViewModel>& Mailman() const { return _mailman; }
    /// Empty while the missions are off.
    [[nodiscard]] const Ref<DailyMissionsViewModel>& DailyMissionsButton() const { return _dailyMissions; }
    /// Empty while the pass is off.
    [[nodiscard]] const Ref<BattlePassViewModel>& BattlePassButton() const { return _battlePass; }
    [[nodiscard]] const Ref<ToolDamageOfferViewModel>& ToolDamageOffer() const { return _toolDamageOffer; }
    [[nodiscard]] const Ref<GameAdButtonViewModel>& GameAdButton() const { return _gameAdButton; }
    [[nodiscard]] const Ref<CraftingItemsViewModel>& CraftingItems() const { return _craftingItems; }
    [[nodiscard]] const Ref<CurrentToolViewModel>& CurrentTool() const { return _currentTool; }
    /// Empty outside the story's locations.
    [[nodiscard]] const Ref<NotificationViewModel>& Notifications() const { return _notifications; }
    [[nodiscard]] const Ref<ExpeditionViewModel>& Expedition() const { return _expedition; }
    /// Empty unless a run is on.
    [[nodiscard]] const Ref<ExpeditionTaskViewModel>& ExpeditionTask() const { return _expeditionTask; }
    [[nodiscard]] const Ref<OffScreenTargetIndicatorsViewModel>& OffScreenTargetIndicators() const
    {
        return _offScreenTargetIndicators;
    }

    /// Also ends its pieces, whether or not a view took them.
    void Dispose() override;

    void HandleInput(Vec2 direction);
    void HandlePauseButtonClick();
    void HandleScavengeButtonClick();
    void HandleShopButtonClick();
    void HandleNoAdsButtonClick();
    void HandleResourcesPacksButtonClick();
    /// The windows over world objects keep off these parts of the HUD while they show.
    void KeepWorldWindowsClearOf(std::vector<Handle<RectTransform>> panels);

private:
    void HandleTaskChanged();
    void ShowTaskIfDue();
    void UpdateTutorial();
    void UpdateOffers();
    void UpdateNoAds();
    void SubscribeToBuildings();
    void UpdateResourcesPackOffer(Gameplay::UpgradableObjectId id, bool isInteracting);
    void UpdateScavenge();
    void UpdateShopMark();

    IModelsHolder& _models;
    Gameplay::GameplaySessionModel& _session;
    Handle<Gameplay::InputModel> _input;
    Ref<ResourcesPanelViewModel> _resourcesPanel;
    Ref<InventoryButtonViewModel> _inventoryButton;
    Ref<ToolDamageOfferViewModel> _toolDamageOffer;
    Ref<MailmanViewModel> _mailman;
    Ref<DailyMissionsViewModel> _dailyMissions;
    Ref<BattlePassViewModel> _battlePass;
    Ref<GameAdButtonViewModel> _gameAdButton;
    Ref<CraftingItemsViewModel> _craftingItems;
    Ref<CurrentToolViewModel> _currentTool;
    Ref<NotificationViewModel> _notifications;
    Ref<ExpeditionViewModel> _expedition;
    Ref<ExpeditionTaskViewModel> _expeditionTask;
    Ref<OffScreenTargetIndicatorsViewModel> _offScreenTargetIndicators;
    ReactiveProperty<Ref<TaskViewModel>> _currentTask;
    ReactiveProperty<bool> _isTaskViewVisible;
    ReactiveProperty<bool> _showInputTutorial;
    ReactiveProperty<bool> _isToolDamageOfferVisible;
    ReactiveProperty<bool> _isNoAdsPurchaseAvailable;
    Ref<ResourcesPackViewModel> _resourcesPack;
    ReactiveProperty<bool> _isResourcesPackViewVisible;
    ReactiveProperty<bool> _isResourcesPacksButtonVisible;
    ReactiveProperty<bool> _isGameAdButtonVisible;
    ReactiveProperty<bool> _isShopAvailable;
    ReactiveProperty<bool> _isShopExclamationMarkAvailable;
    ReactiveProperty<bool> _isScavengeButtonVisible;
    ReactiveProperty<bool> _areDailyMissionsVisible;
    ReactiveProperty<bool> _isBattlePassVisible;
    ReactiveProperty<bool> _isScavengeExclamationMarkAvailable;
    ReactiveProperty<bool> _isAnyScavengeLootInProgress;
    /// On the session clock; empty while the panel is up to date.
    std::optional<float> _timeToShowTask = 0.0f;
};

}
