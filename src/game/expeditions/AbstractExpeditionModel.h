#pragma once

#include "game/bridges/AdPlacement.h"
#include "game/expeditions/Expedition.h"
#include "game/models/ModelBase.h"
#include "game/shop/StoreProduct.h"
#include "ui-core/windows/Strategies.h"

namespace Dustreach {

class GlobalProgressModel;
class IEquipment;
class PlexoraModel;
class SceneSwitchingModel;
class ScenesModel;
class SettingsModel;
class StoreModel;
class UIModel;

/// What the two kinds of run share: the running `Expedition`, its events, the results window that opens a little
/// after the goals are met, and the video that pays more of the run's resource.
class AbstractExpeditionModel : public ModelBase, public IUpdateListener {
public:
    using ItemTally = std::vector<std::pair<ItemId, int>>;

    AbstractExpeditionModel(UIModel& ui, SettingsModel& settings, InventoryModel& inventory,
        SceneSwitchingModel& sceneSwitching, ScenesModel& scenes, GlobalProgressModel& globalProgress,
        PlexoraModel& plexora, StoreModel& store);

    /// With the member name of the run's scene.
    Event<const std::string&> ExpeditionsStarted;
    Event<> ExpeditionsFailed;
    Event<> ExpeditionsCompleted;

    [[nodiscard]] bool IsExpeditionActive() const { return _activeExpedition != nullptr; }
    /// Null without a run.
    [[nodiscard]] Expedition* ActiveExpedition() const { return _activeExpedition.Get(); }

    [[nodiscard]] virtual bool WasAdditionalResourcesAdWatched() const = 0;
    [[nodiscard]] virtual ItemId BonusResourceId() const = 0;
    [[nodiscard]] virtual StoreProductName BonusResourceProductName() const = 0;
    [[nodiscard]] virtual float BonusResourceMultiplier() const = 0;
    [[nodiscard]] virtual AdPlacement MoreResourcesAdPlacement() const = 0;
    [[nodiscard]] virtual Asset<Sprite> GetIcon() const = 0;
    [[nodiscard]] virtual int GetResourceAdRewardAmount(int level) const = 0;
    [[nodiscard]] virtual std::vector<Ref<IEquipment>> GetCollectedEquipments() const = 0;
    [[nodiscard]] virtual ItemTally GetCollectedItems() const = 0;
    /// With animations it fades in and out; without, it appears and goes at once.
    virtual void ShowExpeditionResultWindow(ShowInHierarchyStrategy strategy, bool withAnimations) = 0;
    /// Whether the HUD shows the resources panel during the run.
    [[nodiscard]] virtual bool CanShowResourcePanel() const { return true; }

    /// The more-resources button of the results windows. The caller hears whether the video was watched, unless it is
    /// gone by then; the reward, fixed now, is paid either way.
    void WatchRewardedVideoToGetMoreResources(Object* caller, std::function<void(bool)> callback);

    void Update() override;
    void Dispose() override;
    void ReloadData() override;

protected:
    /// When the results window is due, on the session clock.
    static constexpr float Never = std::numeric_limits<float>::max();
    /// Once the window has opened, it is never due again.
    static constexpr float AlreadyShown = 2147483648.0f;
    static constexpr float ResultsWindowDelay = 3.0f;

    virtual void OnGetMoreResourcesAdWatched(int rewardAmount) = 0;
    virtual void OnExpeditionStarted(Scene scene);
    virtual void OnExpeditionCompleted();
    virtual void OnExpeditionFailed();
    [[nodiscard]] virtual bool IsReadyToShowExpeditionResults() const;
    virtual void OnTimerEnded();
    virtual void OnPurchaseCompleted(const StoreProduct& product) = 0;

    /// The run becomes the active one; its owner listens to it.
    void SetActiveExpedition(Ref<Expedition> expedition) { _activeExpedition = std::move(expedition); }
    /// Disposes the run and forgets it.
    void ClearActiveExpedition();
    /// The results window opens at the first frame of play, this long after now, at which nothing covers the HUD.
    void ScheduleResultsWindow() { _timeToShowExpeditionsResultWindow = SessionNow() + ResultsWindowDelay; }
    void MarkResultsWindowShown() { _timeToShowExpeditionsResultWindow = AlreadyShown; }
    [[nodiscard]] static float SessionNow();

    UIModel& _uiModel;
    SettingsModel& _settingsModel;
    InventoryModel& _inventoryModel;
    SceneSwitchingModel& _sceneSwitchingModel;
    ScenesModel& _scenesModel;
    GlobalProgressModel& _globalProgressModel;
    PlexoraModel& _plexoraModel;
    StoreModel& _storeModel;

private:
    void ListenToStore();

    float _timeToShowExpeditionsResultWindow = Never;
    Ref<Expedition> _activeExpedition;
    int _adRewardAmount = 0;
};

}
